//------------------------------------------------------------------------------
//  net/tcp/stdtcpserver.cc
//------------------------------------------------------------------------------
#include "net/tcp/stdtcpserver.h"
#include "net/tcp/listenerthread.h"

namespace Net
{
// Accepts TCP clients in the background and lets the owner poll them together. Open starts a
// listener thread and returns once it is known whether that thread listens; from then on the
// thread adds connections to a list, which Recv, Broadcast and Close walk under the same lock.
// Recv returns the connections that have something to read and removes those that closed or
// failed. Close has to run before an open server is destroyed.
CoreImplementClass(Net::StdTcpServer, 'STSV', Core::RefCounted);

StdTcpServer::StdTcpServer() :
    isOpen(false),
    clientConnectionClass(&TcpClientConnection::RTTI),
    maxClientConnections(0)
{
}

StdTcpServer::~StdTcpServer()
{
    n_assert(!this->IsOpen());
}

void
StdTcpServer::SetClientConnectionClass(const Core::Rtti* rtti)
{
    n_assert(0 != rtti);
    // The listener casts the objects it creates to TcpClientConnection unchecked, so the class is
    // verified here. Open passes the class on, so a change made while the server is open waits for
    // the next Open.
    n_assert(rtti->IsDerivedFrom(TcpClientConnection::RTTI));
    this->clientConnectionClass = rtti;
}

bool
StdTcpServer::Open()
{
    n_assert(!this->isOpen);
    n_assert(!this->listenerThread.isvalid());
    n_assert(this->clientConnections.IsEmpty());

    this->listenerThread = ListenerThread::Create();
    this->listenerThread->SetName("StdTcpServer::ListenerThread");
    // The thread reads these settings without a lock, so they must all be in place before Start.
    this->listenerThread->SetTcpServer(this);
    this->listenerThread->SetAddress(this->ipAddress);
    this->listenerThread->SetClientConnectionClass(this->clientConnectionClass);
    this->listenerThread->Start();

    // a listener that could not bind waits for its stop, so it can always be stopped
    if (!this->listenerThread->WaitForListenResult())
    {
        this->listenerThread->Stop();
        this->listenerThread = nullptr;
        return false;
    }
    this->isOpen = true;
    return true;
}

void
StdTcpServer::Close()
{
    // a server whose Open failed is closed already
    if (!this->isOpen)
    {
        return;
    }
    n_assert(this->listenerThread.isvalid());

    // Stopped before the list is emptied, so that the listener does not add a connection which
    // this pass would miss.
    this->listenerThread->Stop();
    this->listenerThread = nullptr;

    this->connectionsLock.Enter();
    for (IndexT i = 0; i < this->clientConnections.Size(); i++)
    {
        // Callers may still hold connections returned by Recv, so clearing the list alone would
        // not close their sockets.
        this->clientConnections[i]->Shutdown();
    }
    this->clientConnections.Clear();
    this->connectionsLock.Leave();

    this->isOpen = false;
}

Util::Array<Ptr<TcpClientConnection>>
StdTcpServer::Recv()
{
    Util::Array<Ptr<TcpClientConnection>> result;
    this->connectionsLock.Enter();
    IndexT i = 0;
    while (i < this->clientConnections.Size())
    {
        const Ptr<TcpClientConnection>& conn = this->clientConnections[i];
        // Dropping is the default: Closed, Error and a lost socket with no waiting messages all
        // end here, and only Success and WouldBlock keep the connection.
        bool dropConnection = true;
        // messages received before the peer went are still handed out
        if (conn->IsConnected() || conn->HasPendingMessages())
        {
            Socket::Result res = conn->Recv();
            if (Socket::Success == res)
            {
                result.Append(conn);
                dropConnection = false;
            }
            else if (Socket::WouldBlock == res)
            {
                dropConnection = false;
            }
        }
        if (dropConnection)
        {
            // conn refers to the array slot, so Shutdown has to come before the erase. The index
            // then stays: when B is erased from A, B, C at index 1, C moves there and is polled
            // next.
            conn->Shutdown();
            this->clientConnections.EraseIndex(i);
        }
        else
        {
            i++;
        }
    }
    this->connectionsLock.Leave();
    return result;
}

bool
StdTcpServer::Broadcast(const Ptr<IO::Stream>& stream)
{
    bool allSent = true;
    this->connectionsLock.Enter();
    for (IndexT i = 0; i < this->clientConnections.Size(); i++)
    {
        if (Socket::Success != this->clientConnections[i]->Send(stream))
        {
            // The other clients still get the data. The failed connection stays in the list, where
            // the next Recv decides about it.
            allSent = false;
        }
    }
    this->connectionsLock.Leave();
    return allSent;
}

bool
StdTcpServer::AddClientConnection(const Ptr<TcpClientConnection>& conn)
{
    n_assert(conn.isvalid());
    this->connectionsLock.Enter();
    // A limit of 0 means no limit; with a limit of 2, the third client is refused. Test and append
    // share one lock, so the count cannot change in between.
    const bool full = (this->maxClientConnections > 0) && (this->clientConnections.Size() >= this->maxClientConnections);
    if (!full)
    {
        this->clientConnections.Append(conn);
    }
    this->connectionsLock.Leave();
    if (full)
    {
        // The refused connection never entered the list, so it is closed outside the lock without
        // holding up other users of the list.
        conn->Shutdown();
    }
    return !full;
}

SizeT
StdTcpServer::GetNumClientConnections() const
{
    this->connectionsLock.Enter();
    // A snapshot only: the listener can add a client as soon as the lock is released.
    SizeT num = this->clientConnections.Size();
    this->connectionsLock.Leave();
    return num;
}

} // namespace Net
