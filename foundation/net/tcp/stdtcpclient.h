#pragma once
//------------------------------------------------------------------------------
//  Net::StdTcpClient
//
//  An outgoing TCP connection with a send stream and a receive stream. The
//  caller writes a request into the send stream, sends it, receives and
//  reads the answer from the receive stream.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "io/stream.h"
#include "net/ipaddress.h"
#include "net/socket.h"

namespace Net
{
class StdTcpClient : public Core::RefCounted
{
    CoreDeclareClass(StdTcpClient);

public:
    /// a blocking client without a connection
    StdTcpClient();

    /// set the address of the server
    void SetServerAddress(const IpAddress& addr);
    /// the address of the server
    const IpAddress& GetServerAddress() const;
    /// set blocking mode, at once when a socket exists
    void SetBlocking(bool b);
    /// the blocking flag
    bool IsBlocking() const;
    /// connect to the server: Error, Success or Connecting
    Socket::Result Connect();
    /// true when the socket exists and is connected
    bool IsConnected();
    /// close the socket and release it and the streams
    void Disconnect();
    /// send the whole send stream and empty it
    bool Send();
    /// refill the receive stream; true when it holds at least one byte
    bool Recv();
    /// wait up to milliseconds for bytes (or the end of the connection) that Recv takes without waiting
    bool WaitForRecvData(int milliseconds);
    /// the stream requests are written into
    const Ptr<IO::Stream>& GetSendStream() const;
    /// the stream answers are read from
    const Ptr<IO::Stream>& GetRecvStream() const;

protected:
    /// disconnects a connected client
    virtual ~StdTcpClient();

private:
    Ptr<Socket> socket;
    IpAddress serverAddress;
    bool blocking;
    Ptr<IO::Stream> sendStream;
    Ptr<IO::Stream> recvStream;
};

//------------------------------------------------------------------------------
inline void
StdTcpClient::SetServerAddress(const IpAddress& addr)
{
    this->serverAddress = addr;
}

inline const IpAddress&
StdTcpClient::GetServerAddress() const
{
    return this->serverAddress;
}

inline bool
StdTcpClient::IsBlocking() const
{
    return this->blocking;
}

inline const Ptr<IO::Stream>&
StdTcpClient::GetSendStream() const
{
    return this->sendStream;
}

inline const Ptr<IO::Stream>&
StdTcpClient::GetRecvStream() const
{
    return this->recvStream;
}
} // namespace Net
