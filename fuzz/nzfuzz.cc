//------------------------------------------------------------------------------
//  nzfuzz.cc
//
//  A fetched ".nz" payload through Http::HttpNzStream's check and inflation.
//------------------------------------------------------------------------------
#include "bytestream.h"
#include "fuzzservers.h"
#include "http/httpnzstream.h"

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // another magic is a fatal error of the stream
    if ((size >= 4) && ((data[0] | (data[1] << 8) | (data[2] << 16) | ((uint32_t)data[3] << 24)) != Http::HttpNzStream::NzMagic))
    {
        return 0;
    }
    FuzzServers::OpenCore();
    Ptr<Http::HttpNzStream> stream = Http::HttpNzStream::Create();
    stream->SetURI("httpnz://127.0.0.1/fuzz");
    if (stream->Inflate(ByteStream::Make(data, size), "httpnz://127.0.0.1/fuzz.nz"))
    {
        stream->Close();
    }
    return 0;
}
