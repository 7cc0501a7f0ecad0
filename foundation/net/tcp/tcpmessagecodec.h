#pragma once
//------------------------------------------------------------------------------
//  Net::TcpMessageCodec
//
//  Frames messages for a TCP byte stream and cuts received bytes back into
//  messages. A frame is the magic 'TCPM' and the payload size, both 32-bit
//  big-endian, then the payload. Frames may arrive split over several calls
//  or several in one call. A header with a wrong magic or a size of 0 or less
//  is dropped and the next byte starts a new header; a size above the
//  payload limit makes DecodeStream fail, since the peer is not speaking
//  this protocol.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "io/stream.h"
#include "util/array.h"

#include <atomic>
#include <cstdint>

namespace Net
{
class TcpMessageCodec
{
public:
    /// a codec waiting for a header, with the default payload limit
    TcpMessageCodec();
    /// destructor
    virtual ~TcpMessageCodec();

    /// write one frame with the source's whole content into the destination, replacing its content
    void EncodeToMessage(const Ptr<IO::Stream>& stream, const Ptr<IO::Stream>& output);
    /// consume all bytes of a stream; false when a frame announced a payload above the limit
    bool DecodeStream(const Ptr<IO::Stream>& stream);
    /// true when decoded messages wait
    bool HasMessages() const;
    /// take the decoded messages, oldest first
    Util::Array<Ptr<IO::Stream>> DequeueMessages();
    /// drop a partly received frame and the decoded messages
    void Reset();

    /// set the largest payload accepted from a peer
    void SetMaxMessageSize(int32_t size);
    /// the largest payload accepted from a peer
    int32_t GetMaxMessageSize() const;
    /// set the payload limit of codecs constructed from now on
    static void SetDefaultMaxMessageSize(int32_t size);
    /// the payload limit of new codecs
    static int32_t GetDefaultMaxMessageSize();

    /// the magic at the start of every frame
    static const uint32_t Magic = 'TCPM';
    /// bytes in a frame header
    static const int32_t HeaderSize = 8;

private:
    enum DecodeState
    {
        HeaderState = 0,
        PayloadState = 1,
    };

    /// collect header bytes, returns the bytes used; false in ok when the size is above the limit
    int32_t DecodeHeaderBytes(const unsigned char* ptr, int32_t numBytes, bool& ok);
    /// collect payload bytes, returns the bytes used
    int32_t DecodePayloadBytes(const unsigned char* ptr, int32_t numBytes);

    static std::atomic<int32_t> DefaultMaxMessageSize;
    /// most bytes reserved for a payload before its bytes arrive
    static const int32_t MaxPayloadReserve = 64 * 1024;

    DecodeState decodeState;
    unsigned char headerBuffer[HeaderSize];
    Ptr<IO::Stream> messageStream;
    int32_t messageSize;
    int32_t headerBytesRead;
    int32_t messageBytesRead;
    Util::Array<Ptr<IO::Stream>> messages;
    int32_t maxMessageSize;
};

//------------------------------------------------------------------------------
inline bool
TcpMessageCodec::HasMessages() const
{
    return !this->messages.IsEmpty();
}

inline void
TcpMessageCodec::SetMaxMessageSize(int32_t size)
{
    n_assert(size > 0);
    this->maxMessageSize = size;
}

inline int32_t
TcpMessageCodec::GetMaxMessageSize() const
{
    return this->maxMessageSize;
}
} // namespace Net
