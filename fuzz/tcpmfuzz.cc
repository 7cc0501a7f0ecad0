//------------------------------------------------------------------------------
//  tcpmfuzz.cc
//
//  A received byte stream through Net::TcpMessageCodec, cut into chunks at
//  points the input chooses: its first byte is the chunk length (0: one
//  chunk), the rest are the bytes. The payload limit is small so that the
//  limit check is reached.
//------------------------------------------------------------------------------
#include "bytestream.h"
#include "fuzzservers.h"
#include "net/tcp/tcpmessagecodec.h"

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (0 == size)
    {
        return 0;
    }
    FuzzServers::OpenCore();
    const size_t chunkSize = (0 == data[0]) ? size : data[0];
    Net::TcpMessageCodec codec;
    codec.SetMaxMessageSize(4096);
    bool ok = true;
    for (size_t pos = 1; ok && (pos < size); pos += chunkSize)
    {
        const size_t length = (size - pos < chunkSize) ? size - pos : chunkSize;
        ok = codec.DecodeStream(ByteStream::Make(data + pos, length));
        for (const Ptr<IO::Stream>& message : codec.DequeueMessages())
        {
            message->SetAccessMode(IO::Stream::ReadAccess);
            if (message->Open())
            {
                uint8_t buffer[64];
                while (message->Read(buffer, sizeof(buffer)) > 0)
                {
                }
                message->Close();
            }
        }
    }
    return 0;
}
