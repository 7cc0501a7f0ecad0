//------------------------------------------------------------------------------
//  net/tcp/tcpmessagecodec.cc
//------------------------------------------------------------------------------
#include "net/tcp/tcpmessagecodec.h"
#include "io/memorystream.h"

#include <cstring>

namespace Net
{
// Turns streams into framed messages and rebuilds messages from bytes that arrive in arbitrary
// pieces. DecodeStream loops over its input and hands each stretch to the header or the payload
// step, depending on decodeState; both keep their progress in members, so a frame may continue in
// the next call. Finished payloads queue in messages until DequeueMessages takes them. The default
// limit, 4194304 bytes, is atomic and is copied by the constructor, so changing it leaves existing
// codecs as they are.
std::atomic<int32_t> TcpMessageCodec::DefaultMaxMessageSize(4 * 1024 * 1024);

namespace
{
// Shifting the bytes out one by one makes the result independent of the host's byte order: 300 is
// written as 0, 0, 1, 44.
void
PutBigEndian32(unsigned char* ptr, uint32_t val)
{
    ptr[0] = (unsigned char)(val >> 24);
    ptr[1] = (unsigned char)(val >> 16);
    ptr[2] = (unsigned char)(val >> 8);
    ptr[3] = (unsigned char)val;
}

uint32_t
GetBigEndian32(const unsigned char* ptr)
{
    // The casts come before the shifts, because a byte of 128 or more shifted left by 24 would
    // overflow a signed int.
    return ((uint32_t)ptr[0] << 24) | ((uint32_t)ptr[1] << 16) | ((uint32_t)ptr[2] << 8) | (uint32_t)ptr[3];
}
} // namespace

TcpMessageCodec::TcpMessageCodec() :
    decodeState(HeaderState),
    messageSize(0),
    headerBytesRead(0),
    messageBytesRead(0),
    maxMessageSize(DefaultMaxMessageSize.load())
{
    memset(this->headerBuffer, 0, sizeof(this->headerBuffer));
}

TcpMessageCodec::~TcpMessageCodec()
{
}

void
TcpMessageCodec::SetDefaultMaxMessageSize(int32_t size)
{
    n_assert(size > 0);
    DefaultMaxMessageSize.store(size);
}

int32_t
TcpMessageCodec::GetDefaultMaxMessageSize()
{
    return DefaultMaxMessageSize.load();
}

void
TcpMessageCodec::EncodeToMessage(const Ptr<IO::Stream>& stream, const Ptr<IO::Stream>& output)
{
    const IO::Stream::Size size = stream->GetSize();
    stream->SetAccessMode(IO::Stream::ReadAccess);
    output->SetAccessMode(IO::Stream::WriteAccess);
    if (output->Open())
    {
        if (stream->Open())
        {
            unsigned char header[HeaderSize];
            PutBigEndian32(header, Magic);
            PutBigEndian32(header + 4, (uint32_t)size);
            output->Write(header, HeaderSize);
            // An empty source gives a bare 8-byte header with size 0, which DecodeHeaderBytes
            // drops, so the receiver gets no message for it.
            if (size > 0)
            {
                output->Write(stream->Map(), size);
                stream->Unmap();
            }
            stream->Close();
        }
        output->Close();
    }
}

bool
TcpMessageCodec::DecodeStream(const Ptr<IO::Stream>& stream)
{
    const IO::Stream::Size size = stream->GetSize();
    if (0 == size)
    {
        return true;
    }
    stream->SetAccessMode(IO::Stream::ReadAccess);
    if (!stream->Open())
    {
        return true;
    }
    const unsigned char* ptr = (const unsigned char*)stream->Map();
    int32_t pos = 0;
    bool ok = true;
    // Each step uses at least one byte, so the loop ends. When ok turns false, the rest of the
    // stream is discarded.
    while (ok && (pos < size))
    {
        if (HeaderState == this->decodeState)
        {
            pos += this->DecodeHeaderBytes(ptr + pos, size - pos, ok);
        }
        else
        {
            pos += this->DecodePayloadBytes(ptr + pos, size - pos);
        }
    }
    stream->Unmap();
    stream->Close();
    return ok;
}

int32_t
TcpMessageCodec::DecodeHeaderBytes(const unsigned char* ptr, int32_t numBytes, bool& ok)
{
    int32_t used = HeaderSize - this->headerBytesRead;
    if (used > numBytes)
    {
        used = numBytes;
    }
    memcpy(this->headerBuffer + this->headerBytesRead, ptr, (size_t)used);
    this->headerBytesRead += used;
    if (HeaderSize == this->headerBytesRead)
    {
        this->headerBytesRead = 0;
        const uint32_t magic = GetBigEndian32(this->headerBuffer);
        // A wire size with the top bit set turns negative here: 0xFFFFFFFF becomes -1 and is
        // dropped like a size of 0, not reported as too large.
        const int32_t size = (int32_t)GetBigEndian32(this->headerBuffer + 4);
        // a wrong magic or a size that no payload can complete drops the header
        if ((Magic == magic) && (size > 0))
        {
            if (size > this->maxMessageSize)
            {
                ok = false;
                // Reset also discards messages completed earlier but not yet dequeued.
                this->Reset();
            }
            else
            {
                this->messageSize = size;
                this->messageBytesRead = 0;
                this->decodeState = PayloadState;
            }
        }
    }
    return used;
}

// After a header announcing 10 bytes, a call with 4 uses all 4; a next call with 9 uses 6, queues
// the message and leaves 3 for the next header.
int32_t
TcpMessageCodec::DecodePayloadBytes(const unsigned char* ptr, int32_t numBytes)
{
    if (0 == this->messageBytesRead)
    {
        // room for the payload up front, but not more than a header alone can claim
        this->messageStream = IO::MemoryStream::Create();
        this->messageStream->SetSize(this->messageSize < MaxPayloadReserve ? this->messageSize : MaxPayloadReserve);
        this->messageStream->SetAccessMode(IO::Stream::WriteAccess);
        n_assert(this->messageStream->Open());
    }
    int32_t used = this->messageSize - this->messageBytesRead;
    if (used > numBytes)
    {
        used = numBytes;
    }
    this->messageStream->Write(ptr, used);
    this->messageBytesRead += used;
    if (this->messageBytesRead == this->messageSize)
    {
        this->messageStream->Close();
        n_assert(this->messageStream->GetSize() == messageSize);
        this->messageStream->SetAccessMode(IO::Stream::ReadAccess);
        this->messages.Append(this->messageStream);
        this->messageStream = nullptr;
        this->messageBytesRead = 0;
        this->decodeState = HeaderState;
    }
    return used;
}

Util::Array<Ptr<IO::Stream>>
TcpMessageCodec::DequeueMessages()
{
    Util::Array<Ptr<IO::Stream>> result = this->messages;
    this->messages.Clear();
    return result;
}

void
TcpMessageCodec::Reset()
{
    // A stream is held only while a payload is partly received, and it is open for writing then,
    // so it is closed before release.
    if (this->messageStream.isvalid())
    {
        this->messageStream->Close();
        this->messageStream = nullptr;
    }
    this->decodeState = HeaderState;
    this->messageSize = 0;
    this->headerBytesRead = 0;
    this->messageBytesRead = 0;
    this->messages.Clear();
}

} // namespace Net
