#pragma once
//------------------------------------------------------------------------------
//  Net::StdTcpServer::ListenerThread
//
//  The thread of an open TCP server: binds and listens on the server's
//  address, reports the result, then accepts clients and hands each to the
//  server as a new connection object. A listener that could not listen
//  waits for its stop, so the server always ends it with Stop. The wake-up
//  connects to the listening address so that a blocked accept returns.
//------------------------------------------------------------------------------
#include "net/tcp/stdtcpserver.h"
#include "net/socket.h"
#include "threading/thread.h"
#include "threading/win360/win360event.h"

namespace Net
{
class StdTcpServer::ListenerThread : public Threading::Thread
{
    CoreDeclareClass(ListenerThread);

public:
    /// a listener without a server
    ListenerThread();

    /// set the server that receives the connections, before Start
    void SetTcpServer(StdTcpServer* serv);
    /// set the address to listen on, before Start
    void SetAddress(const IpAddress& addr);
    /// set the class of the connection objects, before Start
    void SetClientConnectionClass(const Core::Rtti* rtti);
    /// wait until the listener listens or has failed to; true when it listens
    bool WaitForListenResult();
    /// the address a wake-up connection goes to: the listening address, loopback for "any"
    static IpAddress WakeUpAddress(const IpAddress& listenAddress);

protected:
    /// destructor
    virtual ~ListenerThread();
    /// release the blocked accept or the wait of a failed listener
    virtual void WakeUp() override;
    /// the work of the thread
    virtual void ThreadMain() override;

private:
    /// open, bind and listen; the socket is kept only when all succeed
    bool SetupListenSocket();
    /// accept clients until the stop request
    void AcceptLoop();
    /// make a connection object for an accepted socket and hand it to the server
    void AddConnection(const Ptr<Socket>& sock);
    /// close and release the listening socket
    void CloseListenSocket();
    /// signal the result of SetupListenSocket
    void ReportListenResult(bool listening);

    Ptr<StdTcpServer> tcpServer;
    IpAddress ipAddress;
    const Core::Rtti* clientConnectionClass;
    Ptr<Socket> listenSocket;
    Win360::Win360CriticalSection listenSocketLock;
    Win360::Win360Event listenResultEvent;
    Win360::Win360Event stopEvent;
    bool isListening;
};
} // namespace Net
