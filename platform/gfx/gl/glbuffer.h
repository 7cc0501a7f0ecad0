#pragma once
//------------------------------------------------------------------------------
//  Gfx::GLBuffer
//
//  A vertex or index buffer in a GL buffer object. Managed and system-memory
//  buffers lock a copy in main memory that Unlock uploads; the copy of a
//  buffer that is not dynamic goes after its first upload and is read back
//  from GL at the next lock, so loaded meshes are not held twice. A buffer
//  written again after that keeps its copy from then on, so a buffer that
//  is rewritten now and then reads back from GL only once. Default-pool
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
    /// true while a copy is in main memory (always for dynamic buffers of the copying pools)
    bool HasCopy() const;

private:
    /// true for the pools whose locks give a copy in main memory
    bool LocksCopy() const;
    /// true when the copy stays between locks: for dynamic buffers, and for those written more than once
    bool KeepsCopy() const;
    /// the copy, made when missing: read back from GL unless the lock discards
    uint8_t* MakeCopy(bool readBack);

    uint32_t name;
    std::vector<uint8_t> copy;
    bool locked;
    bool mapped;
    uint32_t lockOffset;
    uint32_t lockSize;
    uint32_t lockFlags;
    uint32_t uploads;
};
} // namespace Gfx
