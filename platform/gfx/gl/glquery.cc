//------------------------------------------------------------------------------
//  gfx/gl/glquery.cc
//------------------------------------------------------------------------------
#include "gfx/gl/glquery.h"
#include "gfx/gl/glheaders.h"

#include <cstring>

namespace Gfx
{
//------------------------------------------------------------------------------
GLQuery::GLQuery(Device* device, QueryType type) :
    Query(device, type),
    name(0),
    fence(nullptr),
    begun(false),
    ended(false)
{
    // Other query types keep name 0, which the destructor uses to skip the delete.
    if (QueryOcclusion == type)
    {
        glGenQueries(1, &this->name);
    }
}

//------------------------------------------------------------------------------
GLQuery::~GLQuery()
{
    // A query destroyed between begin and end is closed first, which frees the GL_SAMPLES_PASSED
    // target for the next glBeginQuery.
    if (this->begun)
    {
        glEndQuery(GL_SAMPLES_PASSED);
    }
    if (this->fence)
    {
        glDeleteSync((GLsync)this->fence);
    }
    if (this->name)
    {
        glDeleteQueries(1, &this->name);
    }
}

//------------------------------------------------------------------------------
Result
GLQuery::Issue(uint32_t flags)
{
    if (QueryEvent == this->GetType())
    {
        // An event has only an end: IssueEnd alone passes, while 0, IssueBegin or both flags fail
        // and leave the old fence in place.
        if (!(flags & IssueEnd) || (flags & IssueBegin))
        {
            return InvalidCall;
        }
        if (this->fence)
        {
            glDeleteSync((GLsync)this->fence);
        }
        this->fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        this->ended = true;
        return Ok;
    }
    // GL allows one active query on this target, so a begin while this one is open is ignored.
    // Clearing ended makes GetData return InvalidCall until the next end.
    if ((flags & IssueBegin) && !this->begun)
    {
        glBeginQuery(GL_SAMPLES_PASSED, this->name);
        this->begun = true;
        this->ended = false;
    }
    // With both flags the begin above has already run, so one call opens and closes an empty
    // query. An end without a begin changes nothing and returns Ok.
    if ((flags & IssueEnd) && this->begun)
    {
        glEndQuery(GL_SAMPLES_PASSED);
        this->begun = false;
        this->ended = true;
    }
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLQuery::GetData(void* data, uint32_t size, uint32_t flags)
{
    if (!this->ended || ((size != 0) && (size < this->GetDataSize())))
    {
        return InvalidCall;
    }
    return QueryEvent == this->GetType() ? this->PollFence(flags) : this->PollSamples(data, flags);
}

//------------------------------------------------------------------------------
Result
GLQuery::PollFence(uint32_t flags)
{
    // The timeout of 0 makes this a poll that does not block. The flush bit sends a still queued
    // fence to the GPU, without which it might never signal.
    GLenum r = glClientWaitSync((GLsync)this->fence, (flags & GetDataFlush) ? GL_SYNC_FLUSH_COMMANDS_BIT : 0, 0);
    if ((GL_ALREADY_SIGNALED == r) || (GL_CONDITION_SATISFIED == r))
    {
        return Ok;
    }
    // An expired timeout only means the GPU is not there yet; the remaining value, GL_WAIT_FAILED,
    // becomes DeviceLost.
    return GL_TIMEOUT_EXPIRED == r ? False : DeviceLost;
}

//------------------------------------------------------------------------------
Result
GLQuery::PollSamples(void* data, uint32_t flags)
{
    GLuint available = 0;
    // Reading GL_QUERY_RESULT blocks until the GPU is done, so availability is asked first.
    glGetQueryObjectuiv(this->name, GL_QUERY_RESULT_AVAILABLE, &available);
    if (!available)
    {
        if (flags & GetDataFlush)
        {
            glFlush();
        }
        return False;
    }
    GLuint samples = 0;
    glGetQueryObjectuiv(this->name, GL_QUERY_RESULT, &samples);
    if (data)
    {
        uint32_t pixels = samples;
        std::memcpy(data, &pixels, sizeof(pixels));
    }
    return Ok;
}
} // namespace Gfx
