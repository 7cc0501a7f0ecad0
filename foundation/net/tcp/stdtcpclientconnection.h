#pragma once
//------------------------------------------------------------------------------
//  Net::StdTcpClientConnection
//
//  The server side of one accepted client: the connected socket with a send
//  stream and a receive stream. The server polls it with Recv, which reads
//  at most a bounded amount per call, and sends through it with Send.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "io/stream.h"
#include "net/ipaddress.h"
#include "net/socket.h"

namespace Net
{
class StdTcpClientConnection : public Core::RefCounted
{
    CoreDeclareClass(StdTcpClientConnection);

public:
    /// a connection without a socket
    StdTcpClientConnection();

    /// take an accepted socket and create the streams; false when it is not connected
    virtual bool Connect(const Ptr<Socket>& sock);
    /// close the socket and release the streams
    virtual void Shutdown();
    /// send a stream's content in blocks: Error, Success or WouldBlock
    virtual Socket::Result Send(const Ptr<IO::Stream>& stream);
    /// send the send stream and empty it
    virtual Socket::Result Send();
    /// the stream the next outgoing data is written into
    virtual Ptr<IO::Stream> GetSendStream();
    /// refill the receive stream: Error, Success, WouldBlock or Closed
    virtual Socket::Result Recv();
    /// the data of the last Recv
    virtual Ptr<IO::Stream> GetRecvStream();
    /// true when received data waits to be handed out by Recv; never for a plain connection
    virtual bool HasPendingMessages() const;

    /// true when the socket exists and is connected
    bool IsConnected();
    /// the peer's address
    const IpAddress& GetClientAddress() const;

    /// bytes read from the socket by one receive call
    static const SizeT RecvBlockSize = 1024;
    /// most bytes one Recv reads before it returns, so one busy peer cannot stall the poll
    static const SizeT MaxRecvBytesPerCall = 64 * 1024;

protected:
    /// shuts the connection down
    virtual ~StdTcpClientConnection();

    Ptr<Socket> socket;
    Ptr<IO::Stream> sendStream;
    Ptr<IO::Stream> recvStream;
};
} // namespace Net
