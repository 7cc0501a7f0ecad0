//------------------------------------------------------------------------------
//  net/tcp/stdtcpclient.cc
//------------------------------------------------------------------------------
#include "net/tcp/stdtcpclient.h"
#include "io/memorystream.h"
#include "net/tcp/stdtcpclientconnection.h"

namespace Net
{
// Carries requests and answers over one outgoing TCP connection, using two memory streams. Connect
// configures a new socket and creates the streams on success; Send writes the whole send stream to
// the socket in blocks and empties it, and Recv replaces the content of the receive stream.
// Disconnect releases the socket and the streams, and has to come between two successful calls of
// Connect.
CoreImplementClass(Net::StdTcpClient, 'STCL', Core::RefCounted);

StdTcpClient::StdTcpClient() :
    blocking(true)
{
}

StdTcpClient::~StdTcpClient()
{
    if (this->IsConnected())
    {
        this->Disconnect();
    }
}

void
StdTcpClient::SetBlocking(bool b)
{
    // Kept as well as applied, so that the socket of a later Connect gets the same mode.
    this->blocking = b;
    if (this->socket.isvalid())
    {
        this->socket->SetBlocking(b);
    }
}

Socket::Result
StdTcpClient::Connect()
{
    // The socket object stays after the peer has closed, so even then Disconnect is needed before
    // connecting again.
    n_assert(!this->socket.isvalid());
    n_assert(!this->sendStream.isvalid());
    n_assert(!this->recvStream.isvalid());

    this->socket = Socket::Create();
    if (!this->socket->Open(Socket::TCP))
    {
        n_printf("StdTcpClient: failed to open socket!\n");
        this->socket = nullptr;
        return Socket::Error;
    }
    this->socket->SetAddress(this->serverAddress);
    // Set before connecting, because the mode decides whether Connect waits for the handshake or
    // can return Connecting.
    this->socket->SetBlocking(this->blocking);
    this->socket->SetReUseAddr(true);
    // Turns off Nagle's algorithm, so a small request is not held back until earlier data is
    // acknowledged.
    this->socket->SetNoDelay(true);
    Socket::Result res = this->socket->Connect();
    if (Socket::Success == res)
    {
        this->sendStream = IO::MemoryStream::Create();
        this->recvStream = IO::MemoryStream::Create();
    }
    else if (Socket::Error == res)
    {
        n_printf("StdTcpClient: failed to connect to host '%s(%s)' port '%d'!.\n",
                 this->serverAddress.GetHostName().AsCharPtr(),
                 this->serverAddress.GetHostAddr().AsCharPtr(),
                 this->serverAddress.GetPort());
        // Dropping the failed socket allows another Connect without a Disconnect.
        this->socket = nullptr;
    }
    return res;
}

bool
StdTcpClient::IsConnected()
{
    return this->socket.isvalid() && this->socket->IsConnected();
}

void
StdTcpClient::Disconnect()
{
    n_assert(this->socket.isvalid());
    this->socket->Close();
    this->socket = nullptr;
    this->sendStream = nullptr;
    this->recvStream = nullptr;
}

bool
StdTcpClient::Send()
{
    n_assert(this->sendStream.isvalid());
    if (0 == this->sendStream->GetSize())
    {
        return true;
    }
    this->sendStream->SetAccessMode(IO::Stream::ReadAccess);
    if (!this->sendStream->Open())
    {
        return false;
    }
    // The loop relies on blocking sends: in non-blocking mode a full send buffer would end it
    // partway through the stream. The caller's mode is put back after the loop.
    const bool wasBlocking = this->socket->IsBlocking();
    if (!wasBlocking)
    {
        this->socket->SetBlocking(true);
    }

    const unsigned char* ptr = (const unsigned char*)this->sendStream->Map();
    const SizeT size = this->sendStream->GetSize();
    const SizeT maxBlockSize = this->socket->GetMaxMsgSize();
    SizeT overallBytesSent = 0;
    Socket::Result res = Socket::Success;
    while ((Socket::Success == res) && (overallBytesSent < size))
    {
        // With a block limit of 1000, 2500 bytes go out as 1000, 1000 and 500. The offset moves by
        // what the socket took, so a short send is continued in the next round.
        SizeT bytesToSend = size - overallBytesSent;
        if (bytesToSend > maxBlockSize)
        {
            bytesToSend = maxBlockSize;
        }
        SizeT bytesSent = 0;
        res = this->socket->Send(ptr + overallBytesSent, bytesToSend, bytesSent);
        overallBytesSent += bytesSent;
    }
    this->sendStream->Unmap();

    if (!wasBlocking)
    {
        this->socket->SetBlocking(false);
    }
    this->sendStream->Close();
    // Emptied after a failed send too, so the next request does not start with the remains of this
    // one.
    this->sendStream->SetSize(0);
    return (Socket::Success == res) && (overallBytesSent == size);
}

bool
StdTcpClient::Recv()
{
    n_assert(this->recvStream.isvalid());
    this->recvStream->SetAccessMode(IO::Stream::WriteAccess);
    // The previous answer is discarded here, so it has to be read before the next call.
    this->recvStream->SetSize(0);
    this->recvStream->Open();

    unsigned char buf[StdTcpClientConnection::RecvBlockSize];
    Socket::Result res = Socket::Success;
    // The first read does not ask for data, so a blocking client waits here for the answer. Later
    // reads happen only while data is there: 3000 waiting bytes can come as 1024, 1024 and 952. An
    // answer that arrives in pieces may need several calls.
    do
    {
        SizeT bytesReceived = 0;
        res = this->socket->Recv(buf, sizeof(buf), bytesReceived);
        if ((Socket::Success == res) && (bytesReceived > 0))
        {
            this->recvStream->Write(buf, bytesReceived);
        }
    }
    while ((Socket::Success == res) && this->socket->HasRecvData());

    this->recvStream->Close();
    this->recvStream->SetAccessMode(IO::Stream::ReadAccess);
    // Counts bytes and not the socket's state: data read before a close still gives true, a close
    // without data gives false.
    return this->recvStream->GetSize() > 0;
}

bool
StdTcpClient::WaitForRecvData(int milliseconds)
{
    n_assert(this->socket.isvalid());
    return this->socket->WaitForRecvData(milliseconds);
}

} // namespace Net
