#pragma once
//------------------------------------------------------------------------------
//  Gfx::GLRingBuffer
//
//  One GL buffer that user-pointer draws stream their vertices and indices
//  through: each write goes behind the last one without waiting for the
//  GPU; when the end is reached the buffer is orphaned and writing starts
//  over at 0.
//------------------------------------------------------------------------------
#include <cstdint>

namespace Gfx
{
class GLRingBuffer
{
public:
    /// a buffer of a byte capacity
    explicit GLRingBuffer(uint32_t capacity);
    ~GLRingBuffer();

    /// copy bytes in at an aligned offset, which is returned; false when they do not fit at all
    bool Write(const void* data, uint32_t size, uint32_t alignment, uint32_t* offset);
    /// the GL buffer object
    uint32_t GetName() const;

private:
    uint32_t name;
    uint32_t capacity;
    uint32_t head;
};
} // namespace Gfx
