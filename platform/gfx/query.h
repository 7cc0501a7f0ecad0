#pragma once
//------------------------------------------------------------------------------
//  Gfx::Query
//
//  An event query (done once the work issued before its end is finished) or
//  an occlusion query (the number of samples that passed between its begin
//  and its end, as a uint32). GetData returns False while not ready.
//------------------------------------------------------------------------------
#include "gfx/resource.h"

namespace Gfx
{
class Query : public Resource
{
public:
    /// QueryEvent or QueryOcclusion
    QueryType GetType() const;
    /// bytes of the result: 4 for occlusion, 0 for events
    uint32_t GetDataSize() const;

    /// IssueBegin (occlusion only) or IssueEnd
    virtual Result Issue(uint32_t flags) = 0;
    /// Ok with the result, False while not ready; GetDataFlush pushes the work to the device
    virtual Result GetData(void* data, uint32_t size, uint32_t flags) = 0;

protected:
    Query(Device* device, QueryType type);

private:
    QueryType type;
};
} // namespace Gfx
