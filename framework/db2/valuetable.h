#pragma once
//------------------------------------------------------------------------------
//  Db2::ValueTable
//
//  The attribute table that carries rows between the database and its users.
//------------------------------------------------------------------------------
#include "attr/attributetable.h"

namespace Db2
{
class ValueTable : public Attr::AttributeTable
{
    FrameworkDeclareClass(ValueTable);
};
} // namespace Db2
