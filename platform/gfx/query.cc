//------------------------------------------------------------------------------
//  gfx/query.cc
//------------------------------------------------------------------------------
#include "gfx/query.h"

namespace Gfx
{
//------------------------------------------------------------------------------
Query::Query(Device* device, QueryType type) :
    Resource(device, PoolDefault),
    type(type)
{
}

//------------------------------------------------------------------------------
QueryType
Query::GetType() const
{
    // Keeps the query type given at construction and derives the result size from it, while
    // issuing and reading are left to derived classes.
    return this->type;
}

//------------------------------------------------------------------------------
uint32_t
Query::GetDataSize() const
{
    // An event has no data to fetch; its completion shows in the return value of GetData.
    return QueryOcclusion == this->type ? 4 : 0;
}
} // namespace Gfx
