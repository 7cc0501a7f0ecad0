//------------------------------------------------------------------------------
//  net/tcp/messageclientconnection.cc
//------------------------------------------------------------------------------
#include "net/tcp/messageclientconnection.h"
#include "io/memorystream.h"

namespace Net
{
// Turns the byte stream of a client connection into whole messages. An outgoing stream is encoded
// into the base class's send stream and sent from there; incoming bytes are read by the base Recv,
// decoded and put in a queue. Recv goes to the socket only when that queue is empty, and hands out
// one message per call through the receive message stream. Shutdown must come before destruction,
// which asserts that the connection is gone.
CoreImplementClass(Net::MessageClientConnection, 'MGCC', Net::TcpClientConnection);

MessageClientConnection::MessageClientConnection()
{
}

MessageClientConnection::~MessageClientConnection()
{
    n_assert(!this->IsConnected());
}

bool
MessageClientConnection::Connect(const Ptr<Socket>& sock)
{
    n_assert(!this->sendMessageStream.isvalid());
    n_assert(!this->recvMessageStream.isvalid());
    n_assert(this->msgQueue.IsEmpty());
    bool connected = TcpClientConnection::Connect(sock);
    if (connected)
    {
        // The inherited send stream holds the encoded frame, so the payload needs a stream of its
        // own.
        this->sendMessageStream = IO::MemoryStream::Create();
    }
    return connected;
}

void
MessageClientConnection::Shutdown()
{
    TcpClientConnection::Shutdown();
    // Connect asserts that both message streams and the queue are empty, so they are cleared here
    // before the object can take another socket.
    this->sendMessageStream = nullptr;
    this->recvMessageStream = nullptr;
    this->msgQueue.Clear();
    this->codec.Reset();
}

Socket::Result
MessageClientConnection::Send(const Ptr<IO::Stream>& stream)
{
    n_assert(stream.isvalid());
    // An empty stream produces no frame, so nothing reaches the peer.
    if (0 == stream->GetSize())
    {
        return Socket::Success;
    }
    stream->SetAccessMode(IO::Stream::ReadAccess);
    this->codec.EncodeToMessage(stream, this->sendStream);
    n_printf("MessageClientConnection: sending %d bytes\n", this->sendStream->GetSize());
    return TcpClientConnection::Send(this->sendStream);
}

Socket::Result
MessageClientConnection::Send()
{
    return this->Send(this->sendMessageStream);
}

Ptr<IO::Stream>
MessageClientConnection::GetSendStream()
{
    return this->sendMessageStream;
}

Socket::Result
MessageClientConnection::Recv()
{
    Socket::Result res = Socket::Success;
    if (this->msgQueue.IsEmpty())
    {
        res = TcpClientConnection::Recv();
        // The last bytes can come together with the close, so Closed is decoded too. If they hold
        // two messages, this call and the next return Success with one each, and only a later call
        // with an empty queue can report the close.
        if ((Socket::Success == res) || (Socket::Closed == res))
        {
            if (!this->codec.DecodeStream(this->recvStream))
            {
                n_printf("MessageClientConnection: message larger than %d bytes, closing connection\n",
                         this->codec.GetMaxMessageSize());
                res = Socket::Error;
            }
            else if (this->codec.HasMessages())
            {
                this->QueueDecodedMessages();
            }
            else if (Socket::Success == res)
            {
                // Bytes came in but no frame is complete. Success would make the server list a
                // connection that has nothing to read.
                res = Socket::WouldBlock;
            }
        }
    }

    if (this->msgQueue.IsEmpty())
    {
        this->recvMessageStream = nullptr;
        return (Socket::Success == res) ? Socket::WouldBlock : res;
    }
    this->recvMessageStream = this->msgQueue.Back();
    this->msgQueue.EraseIndex(this->msgQueue.Size() - 1);
    return (Socket::Error == res) ? Socket::Error : Socket::Success;
}

Ptr<IO::Stream>
MessageClientConnection::GetRecvStream()
{
    return this->recvMessageStream;
}

bool
MessageClientConnection::HasPendingMessages() const
{
    return !this->msgQueue.IsEmpty();
}

void
MessageClientConnection::QueueDecodedMessages()
{
    // New messages are appended behind the waiting ones and Recv takes from the back, so a queue
    // with content would hand out the newer messages first.
    n_assert(this->msgQueue.IsEmpty());
    Util::Array<Ptr<IO::Stream>> decoded = this->codec.DequeueMessages();
    this->msgQueue.Reserve(decoded.Size());
    // Messages decoded as A, B, C are stored as C, B, A, which makes A the first one taken.
    for (IndexT i = decoded.Size() - 1; i >= 0; i--)
    {
        this->msgQueue.Append(decoded[i]);
    }
}

} // namespace Net
