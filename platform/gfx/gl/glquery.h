#pragma once
//------------------------------------------------------------------------------
//  Gfx::GLQuery
//
//  An event query as a GL fence, an occlusion query as a GL_SAMPLES_PASSED
//  query object.
//------------------------------------------------------------------------------
#include "gfx/query.h"

namespace Gfx
{
class GLQuery : public Query
{
public:
    GLQuery(Device* device, QueryType type);
    ~GLQuery() override;

    Result Issue(uint32_t flags) override;
    Result GetData(void* data, uint32_t size, uint32_t flags) override;

private:
    /// poll the fence
    Result PollFence(uint32_t flags);
    /// poll the occlusion result
    Result PollSamples(void* data, uint32_t flags);

    uint32_t name;
    void* fence;
    bool begun;
    bool ended;
};
} // namespace Gfx
