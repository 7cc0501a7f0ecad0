//------------------------------------------------------------------------------
//  io/memorystream.cc
//------------------------------------------------------------------------------
#include "io/memorystream.h"
#include "memory/memory.h"

#include <cstdint>

namespace IO
{
// Implements a stream whose content lives in one heap buffer, described by a capacity, a content
// size and a position. Reads, writes and seeks keep the position between 0 and the size, and the
// size within the capacity. Writes and SetSize grow the buffer through Realloc, which replaces it,
// so pointers obtained earlier become stale. The stream must be open for access, and reading,
// writing and seeking are barred while it is mapped.
CoreImplementClass(IO::MemoryStream, 'MSTR', IO::Stream);

MemoryStream::MemoryStream() :
    capacity(0),
    size(0),
    position(0),
    buffer(nullptr)
{
}

MemoryStream::~MemoryStream()
{
    if (this->IsOpen())
    {
        this->Close();
    }
    Memory::Free(Memory::StreamDataHeap, this->buffer);
    this->buffer = nullptr;
}

bool
MemoryStream::CanRead() const
{
    return true;
}

bool
MemoryStream::CanWrite() const
{
    return true;
}

bool
MemoryStream::CanSeek() const
{
    return true;
}

bool
MemoryStream::CanBeMapped() const
{
    return true;
}

void
MemoryStream::SetSize(Size s)
{
    n_assert(s >= 0);
    if (s > this->capacity)
    {
        this->Realloc(s);
    }
    // The size is set only after Realloc, which copies the old size's worth of bytes; setting it
    // earlier would copy past the end of the old buffer.
    this->size = s;
    if (this->position > this->size)
    {
        this->position = this->size;
    }
}

Stream::Size
MemoryStream::GetSize() const
{
    return this->size;
}

Stream::Position
MemoryStream::GetPosition() const
{
    return this->position;
}

bool
MemoryStream::Open()
{
    n_assert(!this->IsOpen());
    Stream::Open();
    switch (this->accessMode)
    {
        case WriteAccess:
            this->position = 0;
            // Only the size is reset; the buffer and its capacity stay for reuse.
            this->size = 0;
            break;
        case AppendAccess:
            this->position = this->size;
            break;
        case ReadAccess:
        case ReadWriteAccess:
        default:
            // Read-write access keeps the content, so writing starts by overwriting it from the
            // front.
            this->position = 0;
            break;
    }
    return true;
}

void
MemoryStream::Close()
{
    n_assert(this->IsOpen());
    if (this->IsMapped())
    {
        this->Unmap();
    }
    Stream::Close();
}

void
MemoryStream::Write(const void* ptr, Size numBytes)
{
    n_assert(this->IsOpen());
    // A write may grow and thereby free the buffer whose address Map handed out.
    n_assert(!this->IsMapped());
    n_assert((WriteAccess == this->accessMode) || (AppendAccess == this->accessMode) || (ReadWriteAccess == this->accessMode));
    n_assert((this->position >= 0) && (this->position <= this->size));
    n_assert(numBytes >= 0);
    if ((this->position + numBytes) > this->capacity)
    {
        this->MakeRoom(numBytes);
    }
    n_assert((this->position + numBytes) <= this->capacity);
    // Writing zero bytes to a new stream leaves the buffer null, so the copy is skipped.
    if (numBytes > 0)
    {
        Memory::Copy(ptr, this->buffer + this->position, (size_t)numBytes);
        this->position += numBytes;
        // Overwriting in the middle leaves the size alone; only a write past the end extends it.
        if (this->position > this->size)
        {
            this->size = this->position;
        }
    }
}

Stream::Size
MemoryStream::Read(void* ptr, Size numBytes)
{
    n_assert(this->IsOpen());
    n_assert(!this->IsMapped());
    n_assert((ReadAccess == this->accessMode) || (ReadWriteAccess == this->accessMode));
    n_assert((this->position >= 0) && (this->position <= this->size));
    // With size 10 and position 8, a request for 5 bytes gives 2. At the end, or for a negative
    // count, the result is 0.
    Size readBytes = numBytes <= (this->size - this->position) ? numBytes : (this->size - this->position);
    if (readBytes <= 0)
    {
        return 0;
    }
    Memory::Copy(this->buffer + this->position, ptr, (size_t)readBytes);
    this->position += readBytes;
    return readBytes;
}

void
MemoryStream::Seek(Offset offset, SeekOrigin origin)
{
    n_assert(this->IsOpen());
    n_assert(!this->IsMapped());
    n_assert((this->position >= 0) && (this->position <= this->size));
    // The target is worked out in 64 bits and narrowed only after clamping. With size 10, End plus
    // 5 gives 10, and Current at 4 minus 6 gives 0.
    int64_t newPosition = this->position;
    switch (origin)
    {
        case Begin:
            newPosition = offset;
            break;
        case Current:
            newPosition += offset;
            break;
        case End:
            newPosition = (int64_t)this->size + offset;
            break;
        default:
            break;
    }
    if (newPosition < 0)
    {
        newPosition = 0;
    }
    else if (newPosition > this->size)
    {
        newPosition = this->size;
    }
    this->position = (Position)newPosition;
}

bool
MemoryStream::Eof() const
{
    n_assert(this->IsOpen());
    n_assert(!this->IsMapped());
    n_assert((this->position >= 0) && (this->position <= this->size));
    return this->position == this->size;
}

void*
MemoryStream::Map()
{
    n_assert(this->IsOpen());
    Stream::Map();
    n_assert(this->GetSize() > 0);
    return this->buffer;
}

void
MemoryStream::Unmap()
{
    n_assert(this->IsOpen());
    Stream::Unmap();
}

void*
MemoryStream::GetBufferPointer()
{
    n_assert(0 != this->buffer);
    return this->buffer;
}

Stream::Size
MemoryStream::GetCapacity() const
{
    return this->capacity;
}

void
MemoryStream::MakeRoom(Size numBytes)
{
    n_assert(numBytes > 0);
    n_assert((this->size + numBytes) > this->capacity);
    // With capacity 16 and size 10, writing 10 bytes needs 20, so the grown 24 is taken; writing
    // 100 needs 110 and gets exactly that. A first write of 5 bytes gets 16. The need is counted
    // from the size, which is never below the position, so the write fits wherever it starts.
    Size grownCapacity = this->capacity + (this->capacity >> 1);
    Size neededCapacity = this->size + numBytes;
    Size newCapacity = (neededCapacity > grownCapacity) ? neededCapacity : grownCapacity;
    if (newCapacity < MinCapacity)
    {
        newCapacity = MinCapacity;
    }
    n_assert(newCapacity > this->capacity);
    this->Realloc(newCapacity);
}

void
MemoryStream::Realloc(Size newCapacity)
{
    unsigned char* newBuffer = (unsigned char*)Memory::Alloc(Memory::StreamDataHeap, (size_t)newCapacity);
    n_assert(0 != newBuffer);
    Size newSize = (this->size < newCapacity) ? this->size : newCapacity;
    if (0 != this->buffer)
    {
        // The content must be copied before the old buffer is freed. Both callers ask for more
        // than the present capacity, so nothing is cut off.
        Memory::Copy(this->buffer, newBuffer, (size_t)newSize);
        Memory::Free(Memory::StreamDataHeap, this->buffer);
    }
    this->buffer = newBuffer;
    this->size = newSize;
    this->capacity = newCapacity;
    if (this->position > this->size)
    {
        this->position = this->size;
    }
}
} // namespace IO
