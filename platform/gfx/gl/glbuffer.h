#pragma once
//------------------------------------------------------------------------------
//  Gfx::GLBuffer
//
//  A vertex or index buffer in a GL buffer object. Managed and system-memory
//  buffers lock a copy in main memory that Unlock uploads; default-pool
//  buffers map the object (LockDiscard invalidates it, LockNoOverwrite maps
//  without waiting for the GPU).
//------------------------------------------------------------------------------
#include "gfx/buffer.h"

#include <vector>

namespace Gfx
{
class GLBuffer : public Buffer
{
public:
    GLBuffer(Device* device, uint32_t length, uint32_t usage, Format format, Pool pool);
    ~GLBuffer() override;

    Result Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags) override;
    Result Unlock() override;

    /// the GL buffer object
    uint32_t GetName() const;

private:
    uint32_t name;
    std::vector<uint8_t> copy;
    bool locked;
    bool mapped;
    uint32_t lockOffset;
    uint32_t lockSize;
    uint32_t lockFlags;
};
} // namespace Gfx
