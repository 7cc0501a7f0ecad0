//------------------------------------------------------------------------------
//  net/nethost.cc
//------------------------------------------------------------------------------
#include "net/nethost.h"
#include "net/hostclientthread.h"
#include "net/netframing.h"
#include "net/netmessages.h"
#include "net/netprint.h"
#include "net/serversocket.h"
#include "net/socketconnection.h"
#include "core/debug.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace
{
/// seconds a send to a player may block before the player is dropped
const double DefaultSendTimeout = 5.0;

/// the size field of a record
int
RecordSize(const void* record)
{
    NetMessageHeader header;
    std::memcpy(&header, record, sizeof(header));
    n_assert(header.size >= (int)sizeof(NetMessageHeader));
    return header.size;
}

/// the calling thread's id for the diagnostics, 0 while they are off (spares a system call)
int
PrintedThreadId()
{
    return NetPrint::IsEnabled() ? (int)::gettid() : 0;
}
} // namespace

//------------------------------------------------------------------------------
NetHost::NetHost(int p, NetListener* o, const char* address) :
    owner(o),
    bindAddress(address),
    port(p),
    sendTimeout(DefaultSendTimeout),
    listening(false),
    accepting(false),
    stopped(false)
{
    ::sem_init(&this->semaphore, 0, 1);
    this->listenSocket.reset(new ServerSocket(address, p));
    if (this->listenSocket->IsListening())
    {
        this->port = this->listenSocket->GetPort();
        this->listening = true;
        this->accepting = true;
        this->Resume();
    }
    else
    {
        this->listenSocket.reset();
    }
}

//------------------------------------------------------------------------------
NetHost::~NetHost()
{
    this->Stop();
    ::sem_destroy(&this->semaphore);
}

//------------------------------------------------------------------------------
bool
NetHost::IsListening() const
{
    return this->listening;
}

//------------------------------------------------------------------------------
int
NetHost::GetPort() const
{
    return this->port;
}

//------------------------------------------------------------------------------
nString
NetHost::GetLocalAddress() const
{
    return ServerSocket::GetLocalAddress();
}

//------------------------------------------------------------------------------
void
NetHost::SetSendTimeout(double seconds)
{
    this->sendTimeout = seconds;
}

//------------------------------------------------------------------------------
void
NetHost::Broadcast(const void* rec)
{
    FrameEncode(rec, RecordSize(rec), this->frame);
    for (const std::unique_ptr<HostClientThread>& thread : this->clients)
    {
        if (thread)
        {
            this->SendFrame(thread.get());
        }
    }
}

//------------------------------------------------------------------------------
void
NetHost::SendTo(const void* rec, int clientId)
{
    HostClientThread* thread = this->FindClient(clientId);
    if (thread)
    {
        FrameEncode(rec, RecordSize(rec), this->frame);
        this->SendFrame(thread);
    }
}

//------------------------------------------------------------------------------
void
NetHost::Disconnect(int clientId)
{
    HostClientThread* thread = this->FindClient(clientId);
    if (thread)
    {
        thread->GetConnection()->Shutdown();
    }
}

//------------------------------------------------------------------------------
void
NetHost::StopAccepting()
{
    // a shut down listening socket fails every accept, also one about to begin
    this->accepting = false;
    if (this->listenSocket)
    {
        this->listenSocket->Shutdown();
    }
    this->Wait();
    this->listenSocket.reset();
}

//------------------------------------------------------------------------------
void
NetHost::Stop()
{
    if (this->stopped)
    {
        return;
    }
    this->StopAccepting();
    std::vector<HostClientThread*> live;
    if (this->GrabSemaphore())
    {
        for (const std::unique_ptr<HostClientThread>& thread : this->clients)
        {
            if (thread)
            {
                live.push_back(thread.get());
            }
        }
        this->ReleaseSemaphore();
    }
    // each thread reports its player's departure on the way out
    for (HostClientThread* thread : live)
    {
        thread->Stop();
    }
    this->clients.clear();
    this->finishedClients.clear();
    this->freeSlots.clear();
    this->stopped = true;
}

//------------------------------------------------------------------------------
bool
NetHost::GrabSemaphore()
{
    int threadId = PrintedThreadId();
    NetPrint::Printf("Thread %d: Trying to grab semaphore\n", threadId);
    int rc;
    do
    {
        rc = ::sem_wait(&this->semaphore);
    } while ((rc != 0) && (errno == EINTR));
    if (rc != 0)
    {
        return false;
    }
    NetPrint::Printf("Thread %d: Wait succeeded. Grabbing semaphore.\n", threadId);
    NetPrint::Printf("Thread %d: Mission completed. ", threadId);
    return true;
}

//------------------------------------------------------------------------------
void
NetHost::ReleaseSemaphore()
{
    this->FlushClients();
    int threadId = PrintedThreadId();
    if (0 != ::sem_post(&this->semaphore))
    {
        NetPrint::Printf("Thread %d: ", threadId);
        NetPrint::Printf("ReleaseSemaphore error: %d\n", errno);
        return;
    }
    NetPrint::Printf("Thread %d: Semaphore successfully released.\n", threadId);
}

//------------------------------------------------------------------------------
void
NetHost::ReceiveFromClient(uint8_t* delivery, int length, int clientId)
{
    if (!this->GrabSemaphore())
    {
        return;
    }
    ForEachRecord(delivery, length, this->record,
                  [this, clientId](uint8_t* rec, int size) { this->owner->ReceiveFromClient(rec, size, clientId); });
    this->ReleaseSemaphore();
}

//------------------------------------------------------------------------------
void
NetHost::ClientLost(const NetMessageHeader& rec)
{
    if (!this->GrabSemaphore())
    {
        return;
    }
    if (rec.type == NetMessageType::ClientDisconnected)
    {
        this->owner->ClientLost(rec);
        int id = rec.clientId;
        if (this->FindClient(id))
        {
            this->freeSlots.insert(id);
            this->finishedClients.push_back(std::move(this->clients[(size_t)id]));
        }
    }
    this->ReleaseSemaphore();
}

//------------------------------------------------------------------------------
void
NetHost::Run()
{
    // the hosting player's own client comes first, and only from this computer
    while (this->clients.empty() && this->accepting)
    {
        SocketConnection* connection = this->listenSocket->Accept();
        if (connection && !connection->IsFromThisComputer())
        {
            NetPrint::Printf("Error: the host's own client connects first.\n");
            delete connection;
        }
        else if (connection)
        {
            this->AddClient(connection);
        }
    }
    while (this->accepting)
    {
        SocketConnection* connection = this->listenSocket->Accept();
        if (connection)
        {
            this->AddClient(connection);
        }
    }
}

//------------------------------------------------------------------------------
void
NetHost::AddClient(SocketConnection* connection)
{
    this->DestroyFinishedThreads();
    if (!this->GrabSemaphore())
    {
        delete connection;
        return;
    }
    int numPlayers = 0;
    for (const std::unique_ptr<HostClientThread>& thread : this->clients)
    {
        numPlayers += thread ? 1 : 0;
    }
    if (numPlayers >= MaxClients)
    {
        this->ReleaseSemaphore();
        NetPrint::Printf("Error: no free player slot, connection closed.\n");
        delete connection;
        return;
    }
    int id = (int)this->clients.size();
    if (this->freeSlots.empty())
    {
        this->clients.emplace_back();
    }
    else
    {
        id = *this->freeSlots.begin();
        this->freeSlots.erase(this->freeSlots.begin());
    }
    connection->SetSendTimeout(this->sendTimeout);
    this->clients[(size_t)id].reset(new HostClientThread(connection, this, id));
    this->clients[(size_t)id]->Resume();
    NetMessage::ClientConnected notice;
    notice.header.clientId = id;
    this->owner->ClientLost(notice.header);
    this->ReleaseSemaphore();
}

//------------------------------------------------------------------------------
HostClientThread*
NetHost::FindClient(int clientId) const
{
    if ((clientId < 0) || (clientId >= (int)this->clients.size()))
    {
        return nullptr;
    }
    return this->clients[(size_t)clientId].get();
}

//------------------------------------------------------------------------------
void
NetHost::DestroyFinishedThreads()
{
    std::vector<std::unique_ptr<HostClientThread>> finished;
    if (this->GrabSemaphore())
    {
        finished.swap(this->finishedClients);
        this->ReleaseSemaphore();
    }
}

//------------------------------------------------------------------------------
void
NetHost::SendFrame(HostClientThread* thread)
{
    thread->Queue(this->frame.data(), (int)this->frame.size());
}

//------------------------------------------------------------------------------
void
NetHost::FlushClients()
{
    for (const std::unique_ptr<HostClientThread>& thread : this->clients)
    {
        if (thread)
        {
            thread->Flush();
        }
    }
}
