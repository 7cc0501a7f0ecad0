//------------------------------------------------------------------------------
//  bytestream.cc
//------------------------------------------------------------------------------
#include "bytestream.h"

// Fills a new memory stream in one write session and closes it, leaving the reader to open it in
// its own access mode.
Ptr<IO::MemoryStream>
ByteStream::Make(const uint8_t* data, size_t size)
{
    Ptr<IO::MemoryStream> stream = IO::MemoryStream::Create();
    stream->SetAccessMode(IO::Stream::WriteAccess);
    stream->Open();
    stream->Write(data, (IO::Stream::Size)size);
    stream->Close();
    return stream;
}
