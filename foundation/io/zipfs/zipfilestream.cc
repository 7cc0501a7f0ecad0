//------------------------------------------------------------------------------
//  io/zipfs/zipfilestream.cc
//------------------------------------------------------------------------------
#include "io/zipfs/zipfilestream.h"
#include "io/archfs/archive.h"
#include "io/zipfs/zipfilesystem.h"
#include "memory/memory.h"

#include <algorithm>

namespace IO
{
// Presents one archive entry as a read-only stream that moves only forward. Open finds the archive
// by the URI and the entry by the URI's query, and the entry then keeps the archive's lock until
// Close. Read, Seek and Map all draw on the same reader, so each byte can be fetched once: Seek
// skips by reading, and Map needs an untouched stream. The position kept here has to advance with
// the reader's.
CoreImplementClass(IO::ZipFileStream, 'ZFST', IO::Stream);

ZipFileStream::ZipFileStream() :
    size(0),
    position(0),
    zipFileEntry(nullptr),
    mapBuffer(nullptr)
{
}

ZipFileStream::~ZipFileStream()
{
    // A mapped stream has to be unmapped or closed before it is destroyed.
    n_assert(!this->mapBuffer);
    if (this->IsOpen())
    {
        this->Close();
    }
}

bool
ZipFileStream::CanRead() const
{
    return true;
}

bool
ZipFileStream::CanWrite() const
{
    return false;
}

bool
ZipFileStream::CanSeek() const
{
    return true;
}

bool
ZipFileStream::CanBeMapped() const
{
    return true;
}

Stream::Size
ZipFileStream::GetSize() const
{
    return this->size;
}

Stream::Position
ZipFileStream::GetPosition() const
{
    return this->position;
}

bool
ZipFileStream::Open()
{
    n_assert(!this->IsOpen());
    n_assert(!this->mapBuffer);
    // The access mode is tested first, so a refused mode returns before the base class is opened.
    if ((ReadAccess != this->accessMode) || !Stream::Open())
    {
        return false;
    }

    // the archive is held while the stream is open, so an unmount cannot free the entry
    this->archive = ZipFileSystem::Instance()->FindArchive(this->uri);
    if (this->archive.isvalid())
    {
        Util::Dictionary<Util::String, Util::String> query = this->uri.ParseQuery();
        IndexT fileIndex = query.FindIndex("file");
        if (InvalidIndex != fileIndex)
        {
            IndexT pwdIndex = query.FindIndex("pwd");
            // Without a "pwd" key the password is empty, which is enough for unencrypted entries;
            // an encrypted one is then refused by the entry's CheckOpen.
            Util::String password = (InvalidIndex != pwdIndex) ? query.ValueAtIndex(pwdIndex) : Util::String();
            this->zipFileEntry = this->archive->FindFileEntry(query.ValueAtIndex(fileIndex));
            if ((0 != this->zipFileEntry) && this->zipFileEntry->Open(password, this->reader))
            {
                this->size = (Size)this->zipFileEntry->GetFileSize();
                this->position = 0;
                return true;
            }
        }
    }
    // A failed entry Open has already released the lock, so this path only drops the references
    // and closes the base class. Going through Close would leave a lock that is not held.
    this->ReleaseEntry();
    Stream::Close();
    return false;
}

void
ZipFileStream::Close()
{
    n_assert(this->IsOpen());
    n_assert(this->zipFileEntry);
    if (this->IsMapped())
    {
        // Unmap asserts an open stream, so it has to run before Stream::Close.
        this->Unmap();
    }
    Stream::Close();
    // The entry belongs to the archive, so it must be closed before ReleaseEntry gives up the
    // reference that keeps the archive alive.
    this->zipFileEntry->Close(this->reader);
    this->ReleaseEntry();
    this->size = 0;
    this->position = 0;
}

void
ZipFileStream::ReleaseEntry()
{
    this->zipFileEntry = nullptr;
    this->archive = nullptr;
}

Stream::Size
ZipFileStream::Read(void* ptr, Size numBytes)
{
    n_assert(ptr);
    n_assert(this->IsOpen());
    n_assert(!this->IsMapped());
    n_assert(ReadAccess == this->accessMode);
    n_assert((this->position >= 0) && (this->position <= this->size));
    n_assert(this->zipFileEntry);
    // The request is cut at the end of the entry: at position 90 of 100, asking for 50 bytes reads
    // 10. The entry's Read delivers all of a request or fails, so it must not be asked for more.
    Size readBytes = std::min(numBytes, this->size - this->position);
    if (readBytes > 0)
    {
        if (!this->zipFileEntry->Read(this->reader, ptr, (uint)readBytes))
        {
            // Damaged data returns 0, just like the end of the stream. Eof tells them apart,
            // because the position has not moved and is still below the size.
            return 0;
        }
        this->position += readBytes;
    }
    // A negative numBytes makes readBytes negative; the caller gets 0 instead.
    return std::max(readBytes, 0);
}

void
ZipFileStream::Seek(Offset offset, SeekOrigin origin)
{
    n_assert(this->IsOpen());
    n_assert(!this->IsMapped());
    n_assert((this->position >= 0) && (this->position <= this->size));
    Position posBefore = this->position;
    int64_t target = 0;
    switch (origin)
    {
        case Begin:
            target = offset;
            break;
        case Current:
            // The sum is formed in 64 bits, so a large offset cannot overflow before it is
            // clamped.
            target = (int64_t)this->position + offset;
            break;
        case End:
            target = (int64_t)this->size + offset;
            break;
        default:
            n_assert(false);
    }
    // Clamping comes before the direction is tested: at position 0, moving by -5 from Current ends
    // at 0 and does nothing, while at position 3 the same call trips the assert below. With a size
    // of 100, End plus 5 ends at 100.
    target = std::clamp<int64_t>(target, 0, this->size);
    n_assert_text(target >= posBefore, "this->position >= posBefore");
    if (target == posBefore)
    {
        return;
    }

    // the entry decompresses only forward: skip by reading through a bounded buffer
    Size readBytes = (Size)std::min<int64_t>(target - posBefore, SkipBufferSize);
    n_assert(readBytes > 0);
    void* dummyBuffer = Memory::Alloc(Memory::StreamDataHeap, (size_t)readBytes);
    n_assert(dummyBuffer);
    // Skipping through Read advances the position and passes the skipped bytes through the
    // checksum, so reading on to the end can still verify the entry.
    while (this->position < target)
    {
        Size chunk = (Size)std::min<int64_t>(target - this->position, readBytes);
        // Without this break a failed read would loop forever, as the position no longer moves.
        // The seek then ends short of its target, which the caller can see from GetPosition.
        if (0 == this->Read(dummyBuffer, chunk))
        {
            break;
        }
    }
    Memory::Free(Memory::StreamDataHeap, dummyBuffer);
}

bool
ZipFileStream::Eof() const
{
    n_assert(this->IsOpen());
    n_assert(!this->IsMapped());
    n_assert((this->position >= 0) && (this->position <= this->size));
    return this->position == this->size;
}

void*
ZipFileStream::Map()
{
    n_assert(this->IsOpen());
    n_assert(ReadAccess == this->accessMode);
    Stream::Map();
    // An empty entry cannot be mapped, so callers have to test the size first.
    n_assert(this->GetSize() > 0);
    n_assert(!this->mapBuffer);
    // after a read or seek the whole entry can no longer be read
    n_assert_text(0 == this->position, "success");
    this->mapBuffer = Memory::Alloc(Memory::StreamDataHeap, (size_t)this->size);
    n_assert(0 != this->mapBuffer);
    // The whole entry is read in one call, so its checksum has been compared before the caller
    // gets the pointer.
    if (!this->zipFileEntry->Read(this->reader, this->mapBuffer, (uint)this->size))
    {
        n_printf("IO::ZipFileStream::Map(): could not read '%s'!\n", this->uri.AsString().AsCharPtr());
        // Frees the buffer and takes back Stream::Map, so a null result needs no Unmap from the
        // caller.
        this->Unmap();
        return nullptr;
    }
    return this->mapBuffer;
}

void
ZipFileStream::Unmap()
{
    n_assert(this->IsOpen());
    Stream::Unmap();
    n_assert(this->mapBuffer);
    // The pointer Map returned is invalid from here on.
    Memory::Free(Memory::StreamDataHeap, this->mapBuffer);
    // The destructor, Open and Map all assert that no buffer is left, so the pointer must be
    // cleared.
    this->mapBuffer = nullptr;
}
} // namespace IO
