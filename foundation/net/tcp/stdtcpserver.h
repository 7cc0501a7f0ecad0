#pragma once
//------------------------------------------------------------------------------
//  Net::StdTcpServer
//
//  Listens on one address and port. A listener thread accepts clients and
//  makes one client connection object per accepted socket, of a class the
//  owner chooses. The owner's thread polls the connections with Recv and
//  sends to all of them with Broadcast. Open reports whether the listener
//  could bind and listen.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "io/stream.h"
#include "net/ipaddress.h"
#include "net/tcp/tcpclientconnection.h"
#include "threading/win360/win360criticalsection.h"
#include "util/array.h"

namespace Net
{
class StdTcpServer : public Core::RefCounted
{
    CoreDeclareClass(StdTcpServer);

public:
    class ListenerThread;

    /// a closed server on no address, creating Net::TcpClientConnection objects
    StdTcpServer();

    /// set the address and port to listen on, before Open
    void SetAddress(const IpAddress& addr);
    /// the address and port to listen on
    const IpAddress& GetAddress() const;
    /// set the most connections held at once, 0 for no limit; a client beyond it is shut down when accepted
    void SetMaxClientConnections(SizeT num);
    /// set the class of the connection objects, before Open
    void SetClientConnectionClass(const Core::Rtti* rtti);
    /// the class of the connection objects
    const Core::Rtti* GetClientConnectionClass() const;

    /// start the listener; false when it could not bind or listen
    bool Open();
    /// stop the listener and shut every connection down; nothing when not open
    void Close();
    /// true while open
    bool IsOpen() const;
    /// poll every connection; returns those that received data, drops dead ones
    Util::Array<Ptr<TcpClientConnection>> Recv();
    /// send a stream through every connection; true when every send succeeded
    bool Broadcast(const Ptr<IO::Stream>& stream);
    /// append a connection, called by the listener thread; false (and the connection shut down) when full
    bool AddClientConnection(const Ptr<TcpClientConnection>& conn);
    /// number of connections in the list
    SizeT GetNumClientConnections() const;

protected:
    /// the server must be closed
    virtual ~StdTcpServer();

private:
    IpAddress ipAddress;
    Ptr<ListenerThread> listenerThread;
    bool isOpen;
    Util::Array<Ptr<TcpClientConnection>> clientConnections;
    Win360::Win360CriticalSection connectionsLock;
    const Core::Rtti* clientConnectionClass;
    SizeT maxClientConnections;
};

//------------------------------------------------------------------------------
inline void
StdTcpServer::SetAddress(const IpAddress& addr)
{
    this->ipAddress = addr;
}

inline void
StdTcpServer::SetMaxClientConnections(SizeT num)
{
    this->maxClientConnections = num;
}

inline const IpAddress&
StdTcpServer::GetAddress() const
{
    return this->ipAddress;
}

inline const Core::Rtti*
StdTcpServer::GetClientConnectionClass() const
{
    return this->clientConnectionClass;
}

inline bool
StdTcpServer::IsOpen() const
{
    return this->isOpen;
}
} // namespace Net
