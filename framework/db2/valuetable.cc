//------------------------------------------------------------------------------
//  db2/valuetable.cc
//------------------------------------------------------------------------------
#include "db2/valuetable.h"

namespace Db2
{
FrameworkImplementClass(Db2::ValueTable, Attr::AttributeTable);
} // namespace Db2
