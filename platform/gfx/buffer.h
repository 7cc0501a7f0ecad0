#pragma once
//------------------------------------------------------------------------------
//  Gfx::Buffer
//
//  A vertex buffer or an index buffer (format FmtIndex16 or FmtIndex32).
//  Managed and system-memory buffers keep a copy in main memory; locks of
//  default-pool buffers map the device's memory, where LockDiscard gives
//  undefined contents and LockNoOverwrite promises not to touch data in use.
//------------------------------------------------------------------------------
#include "gfx/resource.h"

namespace Gfx
{
class Buffer : public Resource
{
public:
    /// byte length
    uint32_t GetLength() const;
    /// usage flags
    uint32_t GetUsage() const;
    /// FmtUnknown for a vertex buffer, the index format for an index buffer
    Format GetFormat() const;
    /// true for index buffers
    bool IsIndexBuffer() const;

    /// lock a byte range (size 0: to the end); one lock at a time
    virtual Result Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags) = 0;
    /// end the lock
    virtual Result Unlock() = 0;

protected:
    Buffer(Device* device, uint32_t length, uint32_t usage, Format format, Pool pool);

    /// check a lock range, resolving size 0 to the rest of the buffer
    bool ResolveRange(uint32_t offset, uint32_t& size) const;

private:
    uint32_t length;
    uint32_t usage;
    Format format;
};
} // namespace Gfx
