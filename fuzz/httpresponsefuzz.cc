//------------------------------------------------------------------------------
//  httpresponsefuzz.cc
//
//  The head of an HTTP answer through Http::HttpResponseReader, as the HTTP
//  client reads it from the bytes it received.
//------------------------------------------------------------------------------
#include "fuzzservers.h"
#include "http/httpresponsereader.h"
#include "io/memorystream.h"

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzServers::OpenCore();
    Ptr<IO::MemoryStream> answer = IO::MemoryStream::Create();
    answer->SetAccessMode(IO::Stream::WriteAccess);
    answer->Open();
    answer->Write(data, (IO::Stream::Size)size);
    answer->Close();

    Ptr<Http::HttpResponseReader> reader = Http::HttpResponseReader::Create();
    reader->SetStream(answer);
    if (reader->Open())
    {
        (void)reader->ReadResponse();
        (void)reader->GetStatusCode();
        (void)reader->GetContentType().AsString();
        (void)reader->GetContentLength();
        (void)reader->IsConnectionClose();
        reader->Close();
    }
    return 0;
}
