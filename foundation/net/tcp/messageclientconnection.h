#pragma once
//------------------------------------------------------------------------------
//  Net::MessageClientConnection
//
//  A client connection that frames what passes through it with the 'TCPM'
//  codec: each Send is one message, and each Recv hands out at most one
//  whole message. While decoded messages wait, Recv reads nothing more from
//  the socket, so the queue stays bounded and the peer is slowed by TCP's
//  own flow control. When the peer closes, the messages already received are
//  handed out before the close is reported. A frame above the payload limit
//  fails the connection.
//------------------------------------------------------------------------------
#include "net/tcp/tcpclientconnection.h"
#include "net/tcp/tcpmessagecodec.h"
#include "util/array.h"

namespace Net
{
class MessageClientConnection : public TcpClientConnection
{
    CoreDeclareClass(MessageClientConnection);

public:
    /// a connection without a socket
    MessageClientConnection();

    /// take an accepted socket and create the send message stream
    virtual bool Connect(const Ptr<Socket>& sock) override;
    /// close the socket, release the streams and drop waiting messages
    virtual void Shutdown() override;
    /// send a stream's content as one message
    virtual Socket::Result Send(const Ptr<IO::Stream>& stream) override;
    /// send the send message stream as one message
    virtual Socket::Result Send() override;
    /// the stream the next outgoing message is written into
    virtual Ptr<IO::Stream> GetSendStream() override;
    /// receive and decode; hands out at most one message
    virtual Socket::Result Recv() override;
    /// the message handed out by the last Recv, or an empty pointer
    virtual Ptr<IO::Stream> GetRecvStream() override;
    /// true while decoded messages wait, even when the peer is gone
    virtual bool HasPendingMessages() const override;

    /// set the largest payload accepted from the peer
    void SetMaxMessageSize(int32_t size);
    /// number of decoded messages not yet handed out
    SizeT GetNumQueuedMessages() const;

protected:
    /// the connection must be shut down
    virtual ~MessageClientConnection();

private:
    /// move the codec's messages into the queue
    void QueueDecodedMessages();

    Ptr<IO::Stream> sendMessageStream;
    Ptr<IO::Stream> recvMessageStream;
    /// waiting messages, the oldest at the back so it is taken without moving the others
    Util::Array<Ptr<IO::Stream>> msgQueue;
    TcpMessageCodec codec;
};

//------------------------------------------------------------------------------
inline void
MessageClientConnection::SetMaxMessageSize(int32_t size)
{
    this->codec.SetMaxMessageSize(size);
}

inline SizeT
MessageClientConnection::GetNumQueuedMessages() const
{
    return this->msgQueue.Size();
}
} // namespace Net
