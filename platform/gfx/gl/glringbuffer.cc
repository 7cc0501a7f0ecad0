//------------------------------------------------------------------------------
//  gfx/gl/glringbuffer.cc
//------------------------------------------------------------------------------
#include "gfx/gl/glringbuffer.h"
#include "gfx/gl/glheaders.h"

#include <cstring>

namespace Gfx
{
//------------------------------------------------------------------------------
GLRingBuffer::GLRingBuffer(uint32_t capacity) :
    name(0),
    capacity(capacity),
    head(0)
{
    glGenBuffers(1, &this->name);
    // The copy target is used for all access here, so the vertex array's element buffer binding
    // stays as it was.
    glBindBuffer(GL_COPY_WRITE_BUFFER, this->name);
    glBufferData(GL_COPY_WRITE_BUFFER, capacity, nullptr, GL_STREAM_DRAW);
}

//------------------------------------------------------------------------------
GLRingBuffer::~GLRingBuffer()
{
    glDeleteBuffers(1, &this->name);
}

//------------------------------------------------------------------------------
bool
GLRingBuffer::Write(const void* data, uint32_t size, uint32_t alignment, uint32_t* offset)
{
    // Mapping an empty range is a GL error, and a write above the capacity would not fit even
    // after orphaning.
    if ((0 == size) || (size > this->capacity))
    {
        return false;
    }
    // Rounds head up to a multiple of alignment, which must not be 0 but need not be a power of
    // two: head 20 with alignment 12 gives 31 / 12 * 12 = 24.
    uint32_t start = (this->head + alignment - 1) / alignment * alignment;
    glBindBuffer(GL_COPY_WRITE_BUFFER, this->name);
    // Rounding can push start past the end: capacity 100, head 98 and alignment 16 give 112.
    // Testing that first keeps the unsigned subtraction from wrapping.
    if ((start > this->capacity) || (size > this->capacity - start))
    {
        glBufferData(GL_COPY_WRITE_BUFFER, this->capacity, nullptr, GL_STREAM_DRAW);
        start = 0;
    }
    // Unsynchronized mapping relies on ranges not being reused within one storage: head only grows
    // until the orphaning above gives new storage.
    void* target = glMapBufferRange(GL_COPY_WRITE_BUFFER, start, size, GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    if (!target)
    {
        return false;
    }
    std::memcpy(target, data, size);
    glUnmapBuffer(GL_COPY_WRITE_BUFFER);
    this->head = start + size;
    *offset = start;
    return true;
}

//------------------------------------------------------------------------------
uint32_t
GLRingBuffer::GetName() const
{
    return this->name;
}
} // namespace Gfx
