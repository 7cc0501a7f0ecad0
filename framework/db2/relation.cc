//------------------------------------------------------------------------------
//  db2/relation.cc
//------------------------------------------------------------------------------
#include "db2/relation.h"
#include "db2/table.h"

namespace Db2
{
// Registers the class with the framework and starts both values at zero; the table pointers begin
// empty.
FrameworkImplementClass(Db2::Relation, Foundation::RefCounted);

Relation::Relation() :
    fromValue(0),
    toValue(0)
{
}

Relation::~Relation()
{
}
} // namespace Db2
