#pragma once
//------------------------------------------------------------------------------
//  Db2::Relation
//
//  A link between two tables, each with a 32-bit value; it carries no
//  behaviour.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"

#include <cstdint>

namespace Db2
{
class Table;

class Relation : public Foundation::RefCounted
{
    FrameworkDeclareClass(Relation);

public:
    /// empty tables, zero values
    Relation();

protected:
    /// destructor
    virtual ~Relation();

    Ptr<Table> fromTable;
    int32_t fromValue;
    Ptr<Table> toTable;
    int32_t toValue;
};
} // namespace Db2
