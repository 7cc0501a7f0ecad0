//------------------------------------------------------------------------------
//  io/streamreader.cc
//------------------------------------------------------------------------------
#include "io/streamreader.h"

namespace IO
{
// Couples a reader's lifetime to an attached stream that may be shared. SetStream comes first,
// then Open, which either joins a stream that is already open or opens it itself, and Close undoes
// just what Open did.
CoreImplementClass(IO::StreamReader, 'STRR', Core::RefCounted);

StreamReader::StreamReader() :
    isOpen(false),
    streamWasOpen(false)
{
}

StreamReader::~StreamReader()
{
    n_assert(!this->IsOpen());
    this->stream = 0;
}

void
StreamReader::SetStream(const Ptr<Stream>& s)
{
    this->stream = s;
}

bool
StreamReader::Eof() const
{
    n_assert(this->IsOpen());
    return this->stream->Eof();
}

bool
StreamReader::Open()
{
    n_assert(!this->isOpen);
    n_assert(this->stream.isvalid());
    n_assert(this->stream->CanRead());
    if (this->stream->IsOpen())
    {
        // The mode of an open stream cannot be changed, so it must already permit reading.
        n_assert((this->stream->GetAccessMode() == Stream::ReadAccess) || (this->stream->GetAccessMode() == Stream::ReadWriteAccess));
        this->streamWasOpen = true;
        this->isOpen = true;
        return true;
    }
    this->streamWasOpen = false;
    // SetAccessMode asserts a closed stream, so this has to precede Open.
    this->stream->SetAccessMode(Stream::ReadAccess);
    // When the stream fails to open, the reader stays closed and Close must not be called.
    this->isOpen = this->stream->Open();
    return this->isOpen;
}

void
StreamReader::Close()
{
    n_assert(this->isOpen);
    if (!this->streamWasOpen && this->stream->IsOpen())
    {
        this->stream->Close();
    }
    this->isOpen = false;
}
} // namespace IO
