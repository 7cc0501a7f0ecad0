//------------------------------------------------------------------------------
//  net/tcp/stdtcpclientconnection.cc
//------------------------------------------------------------------------------
#include "net/tcp/stdtcpclientconnection.h"
#include "io/memorystream.h"

namespace Net
{
// Serves one accepted client through a blocking socket, a send stream and a receive stream.
// Connect adopts the socket and creates the streams, Send pushes a stream out in blocks, and Recv
// replaces the receive stream's content with bytes that have arrived. Recv asks for data before
// each read, so a server can poll many connections in turn without waiting on a quiet peer. Its
// result tells the server whether to read, keep or drop the connection.
CoreImplementClass(Net::StdTcpClientConnection, 'STCC', Core::RefCounted);

StdTcpClientConnection::StdTcpClientConnection()
{
}

StdTcpClientConnection::~StdTcpClientConnection()
{
    // Virtual dispatch in a destructor stops at this class, since derived members are already
    // destroyed; the qualified call makes that plain.
    StdTcpClientConnection::Shutdown();
}

bool
StdTcpClientConnection::Connect(const Ptr<Socket>& sock)
{
    n_assert(!this->socket.isvalid());
    n_assert(sock.isvalid());
    n_assert(sock->IsOpen());
    // The peer can hang up before this point. The socket is not kept then, and the object stays
    // unconnected.
    if (!sock->IsConnected())
    {
        return false;
    }
    this->socket = sock;
    // Blocking mode lets Send wait when the send buffer is full instead of giving up partway.
    this->socket->SetBlocking(true);
    this->socket->SetNoDelay(true);
    this->sendStream = IO::MemoryStream::Create();
    this->recvStream = IO::MemoryStream::Create();
    n_printf("Client from addr=%s connected!\n", this->socket->GetAddress().GetHostAddr().AsCharPtr());
    return true;
}

void
StdTcpClientConnection::Shutdown()
{
    // The check allows repeated calls: the server shuts a connection down and the destructor does
    // it again.
    if (this->socket.isvalid())
    {
        this->socket->Close();
        this->socket = nullptr;
    }
    this->sendStream = nullptr;
    this->recvStream = nullptr;
}

Socket::Result
StdTcpClientConnection::Send(const Ptr<IO::Stream>& stream)
{
    n_assert(stream.isvalid());
    if (0 == stream->GetSize())
    {
        return Socket::Success;
    }
    stream->SetAccessMode(IO::Stream::ReadAccess);
    if (!stream->Open())
    {
        return Socket::Success;
    }
    const unsigned char* ptr = (const unsigned char*)stream->Map();
    const SizeT size = stream->GetSize();
    const SizeT maxBlockSize = this->socket->GetMaxMsgSize();
    SizeT overallBytesSent = 0;
    Socket::Result res = Socket::Success;
    // Each round continues at the number of bytes the socket really took, so a short send loses
    // nothing; a result other than Success ends the loop.
    while ((Socket::Success == res) && (overallBytesSent < size))
    {
        SizeT bytesToSend = size - overallBytesSent;
        if (bytesToSend > maxBlockSize)
        {
            bytesToSend = maxBlockSize;
        }
        SizeT bytesSent = 0;
        res = this->socket->Send(ptr + overallBytesSent, bytesToSend, bytesSent);
        overallBytesSent += bytesSent;
    }
    // The content is left in place, which lets Broadcast send the same stream to one client after
    // another.
    stream->Unmap();
    stream->Close();
    return res;
}

Socket::Result
StdTcpClientConnection::Send()
{
    n_assert(this->sendStream.isvalid());
    Socket::Result res = this->Send(this->sendStream);
    // Cleared whatever the result, so the unsent rest of a failed send is dropped and not sent
    // later.
    this->sendStream->SetSize(0);
    return res;
}

Ptr<IO::Stream>
StdTcpClientConnection::GetSendStream()
{
    return this->sendStream;
}

Socket::Result
StdTcpClientConnection::Recv()
{
    n_assert(this->recvStream.isvalid());
    this->recvStream->SetAccessMode(IO::Stream::WriteAccess);
    this->recvStream->SetSize(0);
    this->recvStream->Open();

    unsigned char buf[RecvBlockSize];
    SizeT overallBytesReceived = 0;
    Socket::Result res = Socket::Success;
    // The limit is tested before a read: 64 full reads of 1024 bytes reach it exactly, while a
    // total of 65535 after short reads allows one more, for at most 66559 bytes. What is left
    // stays in the socket for the next call.
    while ((Socket::Success == res) && (overallBytesReceived < MaxRecvBytesPerCall) && this->socket->HasRecvData())
    {
        SizeT bytesReceived = 0;
        res = this->socket->Recv(buf, sizeof(buf), bytesReceived);
        if ((Socket::Success == res) && (bytesReceived > 0))
        {
            this->recvStream->Write(buf, bytesReceived);
            overallBytesReceived += bytesReceived;
        }
    }
    this->recvStream->Close();
    this->recvStream->SetAccessMode(IO::Stream::ReadAccess);

    // Bytes read before the close or error remain in the receive stream; MessageClientConnection
    // still decodes them after Closed.
    if (Socket::Success != res)
    {
        return res;
    }
    return (0 == this->recvStream->GetSize()) ? Socket::WouldBlock : Socket::Success;
}

Ptr<IO::Stream>
StdTcpClientConnection::GetRecvStream()
{
    return this->recvStream;
}

bool
StdTcpClientConnection::HasPendingMessages() const
{
    // Everything Recv has read is in the receive stream when it returns, so nothing is held back.
    return false;
}

bool
StdTcpClientConnection::IsConnected()
{
    return this->socket.isvalid() && this->socket->IsConnected();
}

const IpAddress&
StdTcpClientConnection::GetClientAddress() const
{
    // The address is taken from the socket, so ask for it before Shutdown.
    n_assert(this->socket.isvalid());
    return this->socket->GetAddress();
}

} // namespace Net
