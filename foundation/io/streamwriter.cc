//------------------------------------------------------------------------------
//  io/streamwriter.cc
//------------------------------------------------------------------------------
#include "io/streamwriter.h"

namespace IO
{
// Gives writers the same borrow-or-open handling of a stream that readers have: attach a stream,
// call Open, write, call Close. streamWasOpen carries the decision made in Open over to Close.
CoreImplementClass(IO::StreamWriter, 'STWR', Core::RefCounted);

StreamWriter::StreamWriter() :
    isOpen(false),
    streamWasOpen(false)
{
}

StreamWriter::~StreamWriter()
{
    n_assert(!this->IsOpen());
    this->stream = 0;
}

void
StreamWriter::SetStream(const Ptr<Stream>& s)
{
    this->stream = s;
}

bool
StreamWriter::Open()
{
    n_assert(!this->isOpen);
    n_assert(this->stream.isvalid());
    n_assert(this->stream->CanWrite());
    if (this->stream->IsOpen())
    {
        // An open stream in AppendAccess fails this check; WriteAccess and ReadWriteAccess pass.
        n_assert((this->stream->GetAccessMode() == Stream::WriteAccess) || (this->stream->GetAccessMode() == Stream::ReadWriteAccess));
        this->streamWasOpen = true;
        this->isOpen = true;
        return true;
    }
    this->streamWasOpen = false;
    // Replaces whatever mode the closed stream was given before.
    this->stream->SetAccessMode(Stream::WriteAccess);
    this->isOpen = this->stream->Open();
    return this->isOpen;
}

void
StreamWriter::Close()
{
    n_assert(this->isOpen);
    // A stream that was open beforehand stays open, as its opener may still need it.
    if (!this->streamWasOpen && this->stream->IsOpen())
    {
        this->stream->Close();
    }
    this->isOpen = false;
}
} // namespace IO
