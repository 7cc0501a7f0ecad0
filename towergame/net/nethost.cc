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
#include <limits>
#include <unistd.h>

namespace
{
/// seconds a send to a player may block before the player is dropped
const double DefaultSendTimeout = 5.0;
/// seconds a connection has to send its player's name
const double DefaultJoinTimeout = 5.0;
/// the ids of connections that wait to join, far above every client id
const int FirstTicket = 1 << 20;

/// the size field of a record
int
RecordSize(const void* record)
{
    // Copied out, so the record need not be aligned; a size smaller than the header itself is a
    // caller's error.
    NetMessageHeader header;
    std::memcpy(&header, record, sizeof(header));
    n_assert(header.size >= (int)sizeof(NetMessageHeader));
    return header.size;
}

/// true when a delivery's first frame holds a well-formed record
bool
BeginsWithRecord(const uint8_t* delivery, int length, std::vector<uint8_t>& record)
{
    // Starts behind the STX. For an empty delivery the loop does not run, and the length test
    // below comes before the first byte is read.
    int end = 1;
    while ((end < length) && (delivery[end] != NetFraming::ETX))
    {
        end++;
    }
    // The order matters: end < length proves that an ETX was found before the body is decoded. The
    // caller's record buffer is overwritten.
    return (length > 0) && (delivery[0] == NetFraming::STX) && (end < length) &&
           FrameDecode(delivery + 1, end - 1, record) &&
           NetRecordCheck::IsWellFormed(record.data(), (int)record.size());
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
    joinTimeout(DefaultJoinTimeout),
    listening(false),
    accepting(false),
    stopped(false),
    hostTicket(-1),
    hostJoined(false),
    nextTicket(FirstTicket),
    isFromThisComputer([](const SocketConnection& connection) { return connection.IsFromThisComputer(); })
{
    ::sem_init(&this->semaphore, 0, 1);
    this->listenSocket.reset(new ServerSocket(address, p));
    if (this->listenSocket->IsListening())
    {
        // With port 0 the socket has picked a free port, so the real number is read back for
        // GetPort.
        this->port = this->listenSocket->GetPort();
        this->listening = true;
        // Set before Resume, because Run tests it on the new thread and would otherwise end at
        // once.
        this->accepting = true;
        this->Resume();
    }
    else
    {
        // Without a listening socket no accept thread is started, and StopAccepting finds a null
        // pointer to skip.
        this->listenSocket.reset();
    }
}

//------------------------------------------------------------------------------
NetHost::~NetHost()
{
    // Every thread that might still wait on the semaphore has to end before it is destroyed.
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
NetHost::SetJoinTimeout(double seconds)
{
    this->joinTimeout = seconds;
}

//------------------------------------------------------------------------------
void
NetHost::SetThisComputerTest(ThisComputerTest test)
{
    // AddClient and Admit call the test while they hold the semaphore, so it is replaced only
    // under it.
    if (this->GrabSemaphore())
    {
        this->isFromThisComputer = std::move(test);
        this->ReleaseSemaphore();
    }
}

//------------------------------------------------------------------------------
int
NetHost::CountWaiting()
{
    // Stays 0 when the semaphore could not be taken.
    int numWaiting = 0;
    if (this->GrabSemaphore())
    {
        numWaiting = (int)this->pending.size();
        this->ReleaseSemaphore();
    }
    return numWaiting;
}

//------------------------------------------------------------------------------
void
NetHost::Broadcast(const void* rec)
{
    // Encoded once; every player then gets the same bytes. The shared frame buffer is one reason
    // the caller must hold the semaphore.
    FrameEncode(rec, RecordSize(rec), this->frame);
    for (const std::unique_ptr<HostClientThread>& thread : this->clients)
    {
        // Ids whose player left are null entries. Connections that wait to join are in another
        // list and get nothing.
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
        // The thread stays in the client table, and its id taken, until its departure report
        // reaches ClientLost.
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
    // Run uses listenSocket until its loop ends, so the wait comes before the reset. A caller
    // holding the semaphore would wait forever if the accept thread were itself waiting for it in
    // AddClient.
    this->Wait();
    this->listenSocket.reset();
}

//------------------------------------------------------------------------------
void
NetHost::Stop()
{
    // Lets the destructor follow an explicit Stop.
    if (this->stopped)
    {
        return;
    }
    // Comes first, so that no newcomer is added to the lists after they are read below.
    this->StopAccepting();
    // The threads are collected under the semaphore but stopped without it, because each one needs
    // it for its report to ClientLost. The raw pointers stay good meanwhile: ClientLost only moves
    // the owning pointers between lists, and the accept thread, which destroys finished threads,
    // has ended.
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
        // dropped waiting connections may still be on their way out
        for (const std::vector<std::unique_ptr<HostClientThread>>* list : { &this->pending, &this->finishedClients })
        {
            for (const std::unique_ptr<HostClientThread>& thread : *list)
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
    // Cleared without the semaphore, which relies on the Stop calls above having ended the threads
    // that use these lists.
    this->clients.clear();
    this->pending.clear();
    this->finishedClients.clear();
    this->freeSlots.clear();
    this->stopped = true;
}

//------------------------------------------------------------------------------
bool
NetHost::GrabSemaphore()
{
    // The semaphore starts at 1 and does not know its holder: a thread that grabs it a second time
    // waits for itself.
    int threadId = PrintedThreadId();
    NetPrint::Printf("Thread %d: Trying to grab semaphore\n", threadId);
    int rc;
    do
    {
        // A signal can interrupt the wait, which is then repeated. After any other error the
        // caller does not hold the semaphore and must neither touch the shared lists nor release
        // it.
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
    // Flushed before the post, while the client table is still guarded. This is what sends the
    // frames queued by Broadcast and SendTo.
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
    // a waiting connection's first record decides whether it plays; a refused one is heard no more
    int id = clientId;
    if (IsTicket(id) && !BeginsWithRecord(delivery, length, this->record))
    {
        NetPrint::Printf("Error: a connection that did not join as a player was closed.\n");
        // With -1 the id is neither a ticket nor a client id, so the loop below passes nothing on.
        id = -1;
    }
    // The id is captured by reference, so a join changes it for the rest of the delivery: ticket
    // 1048576 may become id 1, and the join record itself and those behind it reach the owner as
    // from player 1. The owner may broadcast meanwhile, since that writes to frame and not to
    // record.
    ForEachRecord(delivery, length, this->record, [this, &id](uint8_t* rec, int size) {
        if (IsTicket(id))
        {
            id = this->Admit(id, rec);
        }
        if (id >= 0)
        {
            this->owner->ReceiveFromClient(rec, size, id);
        }
    });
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
    // Tickets are looked up first; a thread whose connection has joined reports its client id,
    // which is not in the pending list.
    int index = this->FindPending(rec.clientId);
    if (index >= 0)
    {
        // a connection that never joined leaves unheard; when it was the host's own, the next local one takes its place
        if (rec.clientId == this->hostTicket)
        {
            this->hostTicket = -1;
        }
        // Only set aside, not destroyed: the report comes from this very thread, which cannot wait
        // for its own end.
        this->finishedClients.push_back(std::move(this->pending[(size_t)index]));
        this->pending.erase(this->pending.begin() + index);
    }
    else if ((rec.type == NetMessageType::ClientDisconnected) && !IsTicket(rec.clientId))
    {
        // a dropped waiting connection's thread reports a ticket no longer pending: it was never a player
        this->owner->ClientLost(rec);
        int id = rec.clientId;
        // The owner was told while the id was still taken, so it cannot be given to a newcomer
        // before that. The moved-out entry stays in the table as null, which keeps the ids of the
        // others unchanged.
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
    while (this->accepting)
    {
        // A null result is skipped and the flag tested again; that is how the loop ends after
        // StopAccepting.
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
    // Called before the semaphore is taken, because it takes it itself. Threads that finished are
    // kept until the next connection arrives or the host stops.
    this->DestroyFinishedThreads();
    if (!this->GrabSemaphore())
    {
        // The connection belongs to this method until a HostClientThread gets it, so each refusal
        // deletes it.
        delete connection;
        return;
    }
    // Counts players only. Those still waiting may fill the table before this one joins, so Admit
    // checks again.
    if (this->CountPlayers() >= MaxClients)
    {
        this->ReleaseSemaphore();
        NetPrint::Printf("Error: no free player slot, connection closed.\n");
        delete connection;
        return;
    }
    // the hosting player's own client comes first, and only from this computer; the later connections are guests
    const bool isFirst = !this->hostJoined && (this->hostTicket < 0);
    // A refusal leaves hostTicket at -1, so the next connection is tested as the first one again.
    if (isFirst && !this->isFromThisComputer(*connection))
    {
        this->ReleaseSemaphore();
        NetPrint::Printf("Error: the host's own client connects first.\n");
        delete connection;
        return;
    }
    // Done before the newcomer is in the list, so it can neither be counted nor dropped itself.
    this->MakeRoomFor(connection->GetPeerAddress());
    int ticket = this->nextTicket;
    // Tickets wrap back to 1048576 and not to 0, so they never fall among the client ids 0 to 7
    // and IsTicket can tell them apart by value.
    this->nextTicket = (ticket == std::numeric_limits<int>::max()) ? FirstTicket : ticket + 1;
    if (isFirst)
    {
        this->hostTicket = ticket;
    }
    connection->SetSendTimeout(this->sendTimeout);
    this->pending.emplace_back(new HostClientThread(connection, this, ticket, this->joinTimeout));
    // Started once it is in the list and hostTicket is set; its first delivery waits for the
    // semaphore held here, so Admit finds the ticket.
    this->pending.back()->Resume();
    this->ReleaseSemaphore();
}

//------------------------------------------------------------------------------
int
NetHost::Admit(int ticket, const uint8_t* firstRecord)
{
    int index = this->FindPending(ticket);
    // The connection may have been dropped by MakeRoomFor while its delivery waited for the
    // semaphore.
    if (index < 0)
    {
        return -1;
    }
    // This pointer outlives the move into the client table below, which changes the owner and not
    // the object.
    HostClientThread* thread = this->pending[(size_t)index].get();
    // the first connection from this computer to join is the host's own client; id 0 is kept for it until then
    const bool isHost = !this->hostJoined && this->isFromThisComputer(*thread->GetConnection());
    // A guest that joins before the host counts id 0 as taken: with 7 guests playing, 7 + 1
    // reaches MaxClients and an eighth is refused, while the host, with 7 + 0, still gets in.
    const int lowestId = (isHost || this->hostJoined) ? 0 : 1;
    if ((NetMessage::Read<NetMessageHeader>(firstRecord).type != NetMessageType::PlayerJoined) ||
        (this->CountPlayers() + lowestId >= MaxClients))
    {
        NetPrint::Printf("Error: a connection that did not join as a player was closed.\n");
        // It stays in the pending list until its thread reports the loss to ClientLost.
        thread->GetConnection()->Shutdown();
        return -1;
    }
    // The slot is taken before the move, as this may grow the client table.
    int id = this->TakeSlot(lowestId);
    this->clients[(size_t)id] = std::move(this->pending[(size_t)index]);
    this->pending.erase(this->pending.begin() + index);
    // From here the thread goes by its client id in place of the ticket.
    thread->Admit(id);
    if (isHost)
    {
        this->hostJoined = true;
        // Cleared even when another local connection held the ticket; that one then waits as an
        // ordinary guest and may be dropped.
        this->hostTicket = -1;
    }
    NetMessage::ClientConnected notice;
    notice.header.clientId = id;
    // Joins reach the owner through the same call as losses, told apart by the record type. The
    // notice comes before the join record itself, which ReceiveFromClient passes on after the
    // return.
    this->owner->ClientLost(notice.header);
    return id;
}

//------------------------------------------------------------------------------
int
NetHost::TakeSlot(int lowest)
{
    // The set is ordered, so this is the lowest free id that is not below the bound.
    std::set<int>::iterator slot = this->freeSlots.lower_bound(lowest);
    if (slot != this->freeSlots.end())
    {
        int id = *slot;
        this->freeSlots.erase(slot);
        return id;
    }
    // Ids skipped by the bound are entered as free. When a guest joins an empty table with bound
    // 1, id 0 becomes a null entry in freeSlots and the guest gets id 1; the host later finds 0
    // there.
    while ((int)this->clients.size() < lowest)
    {
        this->freeSlots.insert((int)this->clients.size());
        this->clients.emplace_back();
    }
    this->clients.emplace_back();
    return (int)this->clients.size() - 1;
}

//------------------------------------------------------------------------------
void
NetHost::MakeRoomFor(uint32_t address)
{
    // a flood from one address pushes out only its own connections
    if (this->CountDroppable(address) >= MaxPendingPerAddress)
    {
        // With three waiting from this address the oldest goes, so the newcomer makes it three
        // again.
        this->DropPending(this->FindOldestDroppable(address));
    }
    // After a drop above, the list is already below the limit and this is skipped.
    if ((int)this->pending.size() >= MaxPending)
    {
        uint32_t busiest = address;
        int most = 0;
        for (size_t i = 0; i < this->pending.size(); i++)
        {
            const int count = this->CountDroppable(this->PendingAddress(i));
            // On a tie the address found first in the list is kept. With 8 waiting and only the
            // host's own exempt, some address counts at least 1, so there is one to drop.
            if (count > most)
            {
                most = count;
                busiest = this->PendingAddress(i);
            }
        }
        this->DropPending(this->FindOldestDroppable(busiest));
    }
}

//------------------------------------------------------------------------------
int
NetHost::FindOldestDroppable(uint32_t address) const
{
    // Newcomers are appended and erasing keeps the order, so the first match is the oldest.
    for (size_t i = 0; i < this->pending.size(); i++)
    {
        if (this->IsDroppable(i, address))
        {
            return (int)i;
        }
    }
    return -1;
}

//------------------------------------------------------------------------------
int
NetHost::CountDroppable(uint32_t address) const
{
    int count = 0;
    for (size_t i = 0; i < this->pending.size(); i++)
    {
        count += this->IsDroppable(i, address) ? 1 : 0;
    }
    return count;
}

//------------------------------------------------------------------------------
bool
NetHost::IsDroppable(size_t index, uint32_t address) const
{
    // While the host's own does not wait, hostTicket is -1, which equals no ticket, and the
    // address alone decides.
    return (this->PendingAddress(index) == address) && (this->pending[index]->GetClientId() != this->hostTicket);
}

//------------------------------------------------------------------------------
void
NetHost::DropPending(int index)
{
    if (index < 0)
    {
        return;
    }
    // its thread ends on its own and is destroyed with the finished ones; it no longer holds a place
    this->pending[(size_t)index]->GetConnection()->Shutdown();
    // Its ticket can no longer be found: a delivery still on its way gets -1 from Admit, and its
    // later loss report changes nothing.
    this->finishedClients.push_back(std::move(this->pending[(size_t)index]));
    this->pending.erase(this->pending.begin() + index);
}

//------------------------------------------------------------------------------
HostClientThread*
NetHost::FindClient(int clientId) const
{
    // Tickets fail here too, being far beyond the table, so SendTo and Disconnect ignore
    // connections that wait. The id of a player that left gives the null entry.
    if ((clientId < 0) || (clientId >= (int)this->clients.size()))
    {
        return nullptr;
    }
    return this->clients[(size_t)clientId].get();
}

//------------------------------------------------------------------------------
int
NetHost::CountPlayers() const
{
    // The table's size will not do, because it keeps null entries for free ids.
    int numPlayers = 0;
    for (const std::unique_ptr<HostClientThread>& thread : this->clients)
    {
        numPlayers += thread ? 1 : 0;
    }
    return numPlayers;
}

//------------------------------------------------------------------------------
int
NetHost::FindPending(int ticket) const
{
    for (size_t i = 0; i < this->pending.size(); i++)
    {
        if (this->pending[i]->GetClientId() == ticket)
        {
            return (int)i;
        }
    }
    return -1;
}

//------------------------------------------------------------------------------
bool
NetHost::IsTicket(int clientId)
{
    return clientId >= FirstTicket;
}

//------------------------------------------------------------------------------
uint32_t
NetHost::PendingAddress(size_t index) const
{
    return this->pending[index]->GetConnection()->GetPeerAddress();
}

//------------------------------------------------------------------------------
void
NetHost::DestroyFinishedThreads()
{
    std::vector<std::unique_ptr<HostClientThread>> finished;
    if (this->GrabSemaphore())
    {
        // Swapped out under the semaphore but destroyed when this method returns, after the
        // release. A dropped connection's thread may still need the semaphore for its last report,
        // and destroying it while holding that could block both.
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
    // Runs at each release, on the thread that holds the semaphore, so the table cannot change
    // during the loop.
    for (const std::unique_ptr<HostClientThread>& thread : this->clients)
    {
        if (thread)
        {
            thread->Flush();
        }
    }
}
