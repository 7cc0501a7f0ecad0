//------------------------------------------------------------------------------
//  io/filestream.cc
//------------------------------------------------------------------------------
#include "io/filestream.h"
#include "memory/memory.h"

namespace IO
{
// Carries out stream operations on a file handle that exists from a successful Open until Close.
// Map replaces direct file access with a memory copy: while it is in place, reading, writing,
// seeking, flushing and the end test all assert, until Unmap frees it. Failed writes and flushes
// do not interrupt the caller but set a flag to be asked for later.
CoreImplementClass(IO::FileStream, 'FSTR', IO::Stream);

FileStream::FileStream() :
    handle(nullptr),
    mappedContent(nullptr),
    writeError(false)
{
}

FileStream::~FileStream()
{
    if (this->IsOpen())
    {
        this->Close();
    }
}

// This and CanWrite describe the class and do not look at the access mode the file was opened
// with.
bool
FileStream::CanRead() const
{
    return true;
}

bool
FileStream::CanWrite() const
{
    return true;
}

bool
FileStream::CanSeek() const
{
    return true;
}

bool
FileStream::CanBeMapped() const
{
    return true;
}

// Allowed while mapped, unlike Read or Seek; BinaryWriter::Open depends on this when it asks for
// the size right after Map.
Stream::Size
FileStream::GetSize() const
{
    n_assert(0 != this->handle);
    return Win360FSWrapper::GetFileSize(this->handle);
}

Stream::Position
FileStream::GetPosition() const
{
    n_assert(0 != this->handle);
    return Win360FSWrapper::Tell(this->handle);
}

bool
FileStream::Open()
{
    n_assert(!this->IsOpen());
    n_assert(0 == this->handle);
    n_assert(this->uri.Scheme() == "file");
    n_assert(this->uri.LocalPath().IsValid());
    // Cleared here and not in Close, so the result can still be asked for after the stream was
    // closed.
    this->writeError = false;
    if (Stream::Open())
    {
        this->handle = Win360FSWrapper::OpenFile(this->uri.GetHostAndLocalPath(), this->accessMode, this->accessPattern);
        if (0 != this->handle)
        {
            return true;
        }
    }
    // Brings the base back to closed when the file could not be opened. Otherwise the destructor
    // would call Close, which asserts a valid handle.
    Stream::Close();
    return false;
}

void
FileStream::Close()
{
    n_assert(this->IsOpen());
    n_assert(0 != this->handle);
    if (this->IsMapped())
    {
        this->Unmap();
    }
    Win360FSWrapper::CloseFile(this->handle);
    this->handle = nullptr;
    Stream::Close();
}

void
FileStream::Write(const void* ptr, Size numBytes)
{
    n_assert(!this->IsMapped());
    // An empty write passes even with a null pointer, whereas Read asserts a count above 0.
    if (numBytes > 0)
    {
        n_assert(this->IsOpen());
        n_assert(0 != this->handle);
        n_assert(0 != ptr);
        if (!Win360FSWrapper::Write(this->handle, ptr, numBytes))
        {
            // Later successful writes do not clear the flag, so one check at the end covers the
            // whole session.
            this->writeError = true;
        }
    }
}

bool
FileStream::HasWriteError() const
{
    return this->writeError;
}

Stream::Size
FileStream::Read(void* ptr, Size numBytes)
{
    n_assert(!this->IsMapped());
    n_assert(this->IsOpen());
    n_assert(0 != this->handle);
    n_assert(0 != ptr);
    n_assert(numBytes > 0);
    return Win360FSWrapper::Read(this->handle, ptr, numBytes);
}

void
FileStream::Seek(Offset offset, SeekOrigin origin)
{
    n_assert(this->IsOpen());
    n_assert(!this->IsMapped());
    n_assert(0 != this->handle);
    Win360FSWrapper::Seek(this->handle, offset, origin);
}

void
FileStream::Flush()
{
    n_assert(this->IsOpen());
    n_assert(!this->IsMapped());
    n_assert(0 != this->handle);
    if (!Win360FSWrapper::Flush(this->handle))
    {
        this->writeError = true;
    }
}

bool
FileStream::Eof() const
{
    n_assert(this->IsOpen());
    n_assert(!this->IsMapped());
    n_assert(0 != this->handle);
    return Win360FSWrapper::Eof(this->handle);
}

void*
FileStream::Map()
{
    n_assert(0 == this->mappedContent);
    Size size = this->GetSize();
    // An empty file cannot be mapped.
    n_assert(size > 0);
    this->mappedContent = Memory::Alloc(Memory::ScratchHeap, (size_t)size);
    // Seek and Read assert that the stream is not mapped, so both must come before Stream::Map
    // sets that state. Reading starts at 0 wherever the file pointer was, and leaves it at the end
    // of the file.
    this->Seek(0, Begin);
    Size readSize = this->Read(this->mappedContent, size);
    n_assert(readSize == size);
    Stream::Map();
    return this->mappedContent;
}

void
FileStream::Unmap()
{
    n_assert(0 != this->mappedContent);
    Stream::Unmap();
    Memory::Free(Memory::ScratchHeap, this->mappedContent);
    // Map asserts that this is null, so clearing it is what allows the stream to be mapped again.
    this->mappedContent = nullptr;
}
} // namespace IO
