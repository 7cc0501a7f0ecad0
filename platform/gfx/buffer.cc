//------------------------------------------------------------------------------
//  gfx/buffer.cc
//------------------------------------------------------------------------------
#include "gfx/buffer.h"

namespace Gfx
{
//------------------------------------------------------------------------------
Buffer::Buffer(Device* device, uint32_t length, uint32_t usage, Format format, Pool pool) :
    Resource(device, pool),
    length(length),
    usage(usage),
    format(format)
{
}

//------------------------------------------------------------------------------
uint32_t
Buffer::GetLength() const
{
    return this->length;
}

//------------------------------------------------------------------------------
uint32_t
Buffer::GetUsage() const
{
    return this->usage;
}

//------------------------------------------------------------------------------
Format
Buffer::GetFormat() const
{
    return this->format;
}

//------------------------------------------------------------------------------
bool
Buffer::IsIndexBuffer() const
{
    return FmtUnknown != this->format;
}

//------------------------------------------------------------------------------
bool
Buffer::ResolveRange(uint32_t offset, uint32_t& size) const
{
    // Testing the offset first keeps length - offset from wrapping, as both are unsigned. An
    // offset equal to the length passes.
    if (offset > this->length)
    {
        return false;
    }
    if (0 == size)
    {
        // With length 100 and offset 40, size 0 becomes 60; at offset 100 it stays 0 and the empty
        // range is accepted.
        size = this->length - offset;
    }
    // Comparing with the remainder avoids the sum offset + size, which can overflow: 40 +
    // 0xFFFFFFF0 wraps to 24 and would look like a small range.
    return size <= this->length - offset;
}
} // namespace Gfx
