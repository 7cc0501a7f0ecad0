//------------------------------------------------------------------------------
//  gfx/gl/glbuffer.cc
//------------------------------------------------------------------------------
#include "gfx/gl/glbuffer.h"
#include "gfx/gl/glheaders.h"

namespace Gfx
{
//------------------------------------------------------------------------------
GLBuffer::GLBuffer(Device* device, uint32_t length, uint32_t usage, Format format, Pool pool) :
    Buffer(device, length, usage, format, pool),
    name(0),
    locked(false),
    mapped(false),
    lockOffset(0),
    lockSize(0),
    lockFlags(0),
    uploads(0)
{
    std::vector<uint8_t> zeros;
    if (this->LocksCopy())
    {
        // The GL object and the copy start from the same zeros, so they agree before the first
        // lock. A default-pool buffer gets no initial data, and its contents are undefined until
        // written.
        zeros.assign(length, 0);
    }
    glGenBuffers(1, &this->name);
    // This target is used for uploads and maps because binding to it leaves the vertex array's
    // index buffer and the array buffer binding alone.
    glBindBuffer(GL_COPY_WRITE_BUFFER, this->name);
    glBufferData(GL_COPY_WRITE_BUFFER, length, zeros.empty() ? nullptr : zeros.data(), (usage & UsageDynamic) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    if (this->KeepsCopy())
    {
        this->copy = std::move(zeros);
    }
}

//------------------------------------------------------------------------------
GLBuffer::~GLBuffer()
{
    if (this->mapped)
    {
        glBindBuffer(GL_COPY_WRITE_BUFFER, this->name);
        glUnmapBuffer(GL_COPY_WRITE_BUFFER);
    }
    glDeleteBuffers(1, &this->name);
}

//------------------------------------------------------------------------------
Result
GLBuffer::Lock(uint32_t offset, uint32_t size, void** data, uint32_t flags)
{
    *data = nullptr;
    // One lock may be open at a time, and Unlock relies on the range and flags remembered from it.
    if (this->locked || !this->ResolveRange(offset, size))
    {
        return InvalidCall;
    }
    if (this->LocksCopy())
    {
        *data = this->MakeCopy(0 == (flags & LockDiscard)) + offset;
    }
    else if (size > 0)
    {
        // GL refuses to map an empty range, so a lock of size 0 skips this branch: it succeeds
        // with null data and still needs its Unlock.
        GLbitfield access = 0;
        if (flags & LockReadOnly)
        {
            access = GL_MAP_READ_BIT;
        }
        else
        {
            access = GL_MAP_WRITE_BIT;
            access |= (flags & LockDiscard) ? GL_MAP_INVALIDATE_BUFFER_BIT : 0;
            access |= (flags & LockNoOverwrite) ? GL_MAP_UNSYNCHRONIZED_BIT : 0;
            access |= (!(flags & LockDiscard) && !(this->GetUsage() & UsageWriteOnly)) ? GL_MAP_READ_BIT : 0;
        }
        glBindBuffer(GL_COPY_WRITE_BUFFER, this->name);
        *data = glMapBufferRange(GL_COPY_WRITE_BUFFER, offset, size, access);
        if (!*data)
        {
            return InvalidCall;
        }
        this->mapped = true;
    }
    this->locked = true;
    this->lockOffset = offset;
    this->lockSize = size;
    this->lockFlags = flags;
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLBuffer::Unlock()
{
    if (!this->locked)
    {
        return InvalidCall;
    }
    this->locked = false;
    if (this->mapped)
    {
        // The flag is cleared first, so the destructor will not unmap a second time. GL returns
        // false when the contents were lost while mapped, which the caller sees as DeviceLost and
        // has to answer by writing the data again.
        this->mapped = false;
        glBindBuffer(GL_COPY_WRITE_BUFFER, this->name);
        return glUnmapBuffer(GL_COPY_WRITE_BUFFER) ? Ok : DeviceLost;
    }
    // Just the locked range goes to GL. Read-only and empty locks do not count as uploads, so
    // reading alone never makes a buffer keep its copy.
    if (!(this->lockFlags & LockReadOnly) && (this->lockSize > 0))
    {
        glBindBuffer(GL_COPY_WRITE_BUFFER, this->name);
        glBufferSubData(GL_COPY_WRITE_BUFFER, this->lockOffset, this->lockSize, this->copy.data() + this->lockOffset);
        this->uploads++;
    }
    // This test must follow the count above. For a buffer that is not dynamic, the first upload
    // makes the count 1 and the copy goes; the second makes it 2 and the copy stays.
    if (!this->KeepsCopy())
    {
        // Swapping with an empty vector gives the memory back, where clear() would keep the
        // capacity.
        std::vector<uint8_t>().swap(this->copy);
    }
    return Ok;
}

//------------------------------------------------------------------------------
bool
GLBuffer::HasCopy() const
{
    return !this->copy.empty();
}

//------------------------------------------------------------------------------
bool
GLBuffer::LocksCopy() const
{
    return PoolDefault != this->GetPool();
}

//------------------------------------------------------------------------------
bool
GLBuffer::KeepsCopy() const
{
    return this->LocksCopy() && ((0 != (this->GetUsage() & UsageDynamic)) || (this->uploads > 1));
}

//------------------------------------------------------------------------------
uint8_t*
GLBuffer::MakeCopy(bool readBack)
{
    // A copy that is present is returned untouched, since Unlock has uploaded what was written to
    // it. A missing one is made for the whole buffer, not just the locked range, so offsets into
    // it equal offsets into the GL object.
    if (this->copy.empty() && (this->GetLength() > 0))
    {
        this->copy.assign(this->GetLength(), 0);
        if (readBack)
        {
            glBindBuffer(GL_COPY_WRITE_BUFFER, this->name);
            glGetBufferSubData(GL_COPY_WRITE_BUFFER, 0, this->GetLength(), this->copy.data());
        }
    }
    return this->copy.data();
}

//------------------------------------------------------------------------------
uint32_t
GLBuffer::GetName() const
{
    return this->name;
}
} // namespace Gfx
