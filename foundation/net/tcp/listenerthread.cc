//------------------------------------------------------------------------------
//  net/tcp/listenerthread.cc
//------------------------------------------------------------------------------
#include "net/tcp/listenerthread.h"

#include <netinet/in.h>

namespace Net
{
// Runs the accept side of a TCP server on its own thread. The owner sets server, address and
// connection class, starts the thread and waits for the listen result; after that, accepted
// sockets become connection objects that are passed to the server. Stopping comes from another
// thread: WakeUp signals an event for a listener that failed, and makes a short connection to one
// that is blocked in accept. The pointer to the listening socket is shared by both threads and
// changes only under its lock.
CoreImplementClass(Net::StdTcpServer::ListenerThread, 'tclt', Threading::Thread);

StdTcpServer::ListenerThread::ListenerThread() :
    clientConnectionClass(0),
    isListening(false)
{
}

StdTcpServer::ListenerThread::~ListenerThread()
{
}

void
StdTcpServer::ListenerThread::SetTcpServer(StdTcpServer* serv)
{
    n_assert(0 != serv);
    this->tcpServer = serv;
}

void
StdTcpServer::ListenerThread::SetAddress(const IpAddress& addr)
{
    this->ipAddress = addr;
}

// Must be set before the first client is accepted, because AddConnection creates its objects
// through this pointer.
void
StdTcpServer::ListenerThread::SetClientConnectionClass(const Core::Rtti* rtti)
{
    this->clientConnectionClass = rtti;
}

bool
StdTcpServer::ListenerThread::WaitForListenResult()
{
    // ReportListenResult writes the flag before it signals, so the value read after the wait is
    // the final one.
    this->listenResultEvent.Wait();
    return this->isListening;
}

void
StdTcpServer::ListenerThread::ThreadMain()
{
    n_printf("ListenerThread started!\n");
    if (this->SetupListenSocket())
    {
        this->ReportListenResult(true);
        n_printf("ListenerThread listening...\n");
        this->AcceptLoop();
        this->CloseListenSocket();
    }
    else
    {
        this->ReportListenResult(false);
        this->stopEvent.Wait();
    }
    // The server holds this thread and the thread holds the server; letting go here breaks that
    // cycle of references.
    this->tcpServer = nullptr;
    n_printf("ListenerThread shutting down!\n");
}

bool
StdTcpServer::ListenerThread::SetupListenSocket()
{
    Ptr<Socket> sock = Socket::Create();
    if (!sock->Open(Socket::TCP))
    {
        return false;
    }
    sock->SetAddress(this->ipAddress);
    // Address reuse only helps when set before Bind; it lets a restarted server take a port that
    // still has old connections in TIME_WAIT.
    sock->SetReUseAddr(true);
    if (!sock->Bind())
    {
        n_printf("StdTcpServer::ListenerThread: Socket::Bind() failed!");
        sock->Close();
        return false;
    }
    if (!sock->Listen())
    {
        sock->Close();
        return false;
    }
    // Published only once it listens, so a valid pointer tells WakeUp that there may be an accept
    // to release.
    this->listenSocketLock.Enter();
    this->listenSocket = sock;
    this->listenSocketLock.Leave();
    return true;
}

void
StdTcpServer::ListenerThread::AcceptLoop()
{
    // The stop request is looked at only between accepts; a failed accept simply leads back to
    // this check.
    while (!this->IsStopRequested())
    {
        Ptr<Socket> newSocket;
        if (this->listenSocket->Accept(newSocket))
        {
            this->AddConnection(newSocket);
        }
    }
}

void
StdTcpServer::ListenerThread::AddConnection(const Ptr<Socket>& sock)
{
    Ptr<TcpClientConnection> conn = (TcpClientConnection*)this->clientConnectionClass->Create();
    if (conn->Connect(sock))
    {
        // A full server shuts the connection down itself, so the result needs no handling here.
        this->tcpServer->AddClientConnection(conn);
    }
    else
    {
        conn->Shutdown();
    }
}

void
StdTcpServer::ListenerThread::CloseListenSocket()
{
    this->listenSocketLock.Enter();
    this->listenSocket->Close();
    this->listenSocket = nullptr;
    this->listenSocketLock.Leave();
}

void
StdTcpServer::ListenerThread::ReportListenResult(bool listening)
{
    this->isListening = listening;
    this->listenResultEvent.Signal();
}

IpAddress
StdTcpServer::ListenerThread::WakeUpAddress(const IpAddress& listenAddress)
{
    // The "any" address names no host to connect to, so a listener on it with port 8000 is woken
    // through loopback, port 8000. The record is in network order, hence htonl.
    if (htonl(INADDR_ANY) == listenAddress.GetSockAddr().sin_addr.s_addr)
    {
        return IpAddress("127.0.0.1", listenAddress.GetPort());
    }
    return listenAddress;
}

void
StdTcpServer::ListenerThread::WakeUp()
{
    this->stopEvent.Signal();

    // connect to the listening address (loopback for "any") so that accept returns
    this->listenSocketLock.Enter();
    if (this->listenSocket.isvalid())
    {
        Ptr<Socket> sock = Socket::Create();
        if (sock->Open(Socket::TCP))
        {
            sock->SetAddress(WakeUpAddress(this->ipAddress));
            sock->Connect();
            sock->Close();
        }
    }
    this->listenSocketLock.Leave();
}

} // namespace Net
