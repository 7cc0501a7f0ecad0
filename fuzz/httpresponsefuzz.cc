//------------------------------------------------------------------------------
//  httpresponsefuzz.cc
//
//  The head of an HTTP answer through Http::HttpResponseReader, as the HTTP
//  client reads it from the bytes it received.
//------------------------------------------------------------------------------
#include "bytestream.h"
#include "fuzzservers.h"
#include "http/httpresponsereader.h"

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzServers::OpenCore();
    Ptr<Http::HttpResponseReader> reader = Http::HttpResponseReader::Create();
    reader->SetStream(ByteStream::Make(data, size));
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
