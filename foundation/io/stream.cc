//------------------------------------------------------------------------------
//  io/stream.cc
//------------------------------------------------------------------------------
#include "io/stream.h"

namespace IO
{
// Keeps the open and mapped state that concrete streams build on and asserts the order of calls:
// configure while closed, open, transfer or map, unmap, close. The base moves no bytes: its
// capability queries answer false, Read returns 0 and Open just sets the flag. Reading, writing
// and seeking are barred while a mapping lasts. The media type alone may be set in either state.
CoreImplementClass(IO::Stream, 'STRM', Core::RefCounted);

Stream::Stream() :
    accessMode(ReadAccess),
    accessPattern(Sequential),
    isOpen(false),
    isMapped(false)
{
}

Stream::~Stream()
{
    // A derived part is already destroyed here, so a virtual Close could not reach its version;
    // the stream has to be closed earlier.
    n_assert(!this->IsOpen());
}

bool
Stream::CanRead() const
{
    return false;
}

bool
Stream::CanWrite() const
{
    return false;
}

bool
Stream::CanSeek() const
{
    return false;
}

bool
Stream::CanBeMapped() const
{
    return false;
}

void
Stream::SetSize(Size /*s*/)
{
    n_assert(!this->IsOpen());
}

Stream::Size
Stream::GetSize() const
{
    return 0;
}

Stream::Position
Stream::GetPosition() const
{
    return 0;
}

bool
Stream::Open()
{
    n_assert(!this->IsOpen());
    this->isOpen = true;
    return true;
}

void
Stream::Close()
{
    n_assert(this->IsOpen());
    this->isOpen = false;
}

void
Stream::Write(const void* /*ptr*/, Size /*numBytes*/)
{
    n_assert(this->IsOpen());
    n_assert(!this->isMapped);
}

Stream::Size
Stream::Read(void* /*ptr*/, Size /*numBytes*/)
{
    n_assert(this->IsOpen());
    n_assert(!this->isMapped);
    return 0;
}

void
Stream::Seek(Offset /*offset*/, SeekOrigin /*origin*/)
{
    n_assert(this->IsOpen());
    n_assert(!this->isMapped);
}

void
Stream::Flush()
{
    n_assert(this->IsOpen());
    n_assert(!this->isMapped);
}

bool
Stream::Eof() const
{
    n_assert(this->IsOpen());
    n_assert(!this->isMapped);
    // With no content the end is reached at once, so a loop that runs until Eof ends immediately.
    return true;
}

void*
Stream::Map()
{
    n_assert(this->IsOpen());
    // CanBeMapped is virtual and false in the base, so a mappable class must override it before it
    // can use this bookkeeping.
    n_assert(this->CanBeMapped());
    n_assert(!this->isMapped);
    this->isMapped = true;
    return nullptr;
}

void
Stream::Unmap()
{
    n_assert(this->IsOpen());
    n_assert(this->CanBeMapped());
    n_assert(this->isMapped);
    this->isMapped = false;
}

void
Stream::SetURI(const URI& u)
{
    n_assert(!this->IsOpen());
    this->uri = u;
}

void
Stream::SetAccessMode(AccessMode m)
{
    n_assert(!this->IsOpen());
    this->accessMode = m;
}

void
Stream::SetAccessPattern(AccessPattern p)
{
    n_assert(!this->IsOpen());
    this->accessPattern = p;
}

void
Stream::SetMediaType(const MediaType& t)
{
    this->mediaType = t;
}
} // namespace IO
