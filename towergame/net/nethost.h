#pragma once
//------------------------------------------------------------------------------
//  NetHost
//
//  The match host's network side. Its own thread accepts players on the
//  bind address (empty: any). The first connection is the hosting player's
//  own client and comes from this computer: until one from this computer
//  waits to join, connections from other computers are closed; the later
//  ones are guests. Each connection gets a receive thread at once, but is a
//  player only when its first record, the player's name, has arrived whole:
//  then it gets a client id and the owner hears of it. The first connection
//  from this computer to join is the host's own client and gets id 0, which
//  is kept for it until then; the others get the lowest free id. A
//  connection that does not join within the join time-out is dropped
//  unheard (when it was the host's first one, the next connection from
//  this computer takes its place), and so is one that sends anything but
//  frames beginning with a join, at once. At most MaxPendingPerAddress
//  connections from one address wait to join (a newcomer from it drops that
//  address's oldest) and at most MaxPending from all (a newcomer drops the
//  oldest of the address with the most); the host's own first one is never
//  dropped so. At most MaxClients play at once.
//
//  Every delivery to the owner runs under one semaphore, so the owner sees
//  one record at a time; the owner's other threads take the same semaphore
//  around their calls. Broadcast, SendTo and Disconnect are for holders of
//  the semaphore: they append frames to each player's outbox and never wait
//  for a socket; when the semaphore is released, each player's own sender
//  thread sends them. A player that does not read is dropped once its outbox
//  is full. StopAccepting and Stop must be called without the semaphore.
//------------------------------------------------------------------------------
#include "net/netlistener.h"
#include "net/netthread.h"
#include "util/nstring.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <semaphore.h>
#include <set>
#include <vector>

class HostClientThread;
class ServerSocket;
class SocketConnection;

class NetHost : public NetThread, public NetListener
{
public:
    /// most players connected at once
    static constexpr int MaxClients = 8;
    /// most connections waiting to join at once
    static constexpr int MaxPending = 8;
    /// most connections from one address waiting to join at once
    static constexpr int MaxPendingPerAddress = 3;
    /// tells whether a connection comes from this computer
    using ThisComputerTest = std::function<bool(const SocketConnection& connection)>;

    /// listen on the bind address (empty: any) at a port (0: any free port) and start accepting
    NetHost(int port, NetListener* owner, const char* bindAddress = "");
    /// stops the host
    ~NetHost() override;

    /// true when the host could listen on its port
    bool IsListening() const;
    /// the port the host listens on
    int GetPort() const;
    /// dotted text of this computer's address, for players to connect to
    nString GetLocalAddress() const;
    /// give up a send to a player after this many seconds and drop the player (applies to new players)
    void SetSendTimeout(double seconds);
    /// drop a connection that has not joined, or that stops inside a frame, for this many seconds (applies to new
    /// connections)
    void SetJoinTimeout(double seconds);
    /// decide which connections come from this computer (default: SocketConnection::IsFromThisComputer), so that a
    /// test can play another computer on a loopback address
    void SetThisComputerTest(ThisComputerTest test);
    /// number of connections waiting to join
    int CountWaiting();

    /// frame the record's size bytes and send them to every player
    void Broadcast(const void* record);
    /// frame the record's size bytes and send them to one player; nothing for an id without a player
    void SendTo(const void* record, int clientId);
    /// end a player's connection; its receive thread then reports the departure
    void Disconnect(int clientId);
    /// accept no more players; the players already connected stay
    void StopAccepting();
    /// stop accepting, disconnect every player and end every thread
    void Stop();

    /// take the owner's semaphore; false when waiting failed
    bool GrabSemaphore();
    /// give the owner's semaphore back
    void ReleaseSemaphore();

    /// a delivery of a player's receive thread: its records go to the owner in order
    void ReceiveFromClient(uint8_t* delivery, int length, int clientId) override;
    /// a player's receive thread ended: the owner hears of it, the client id becomes free
    void ClientLost(const NetMessageHeader& record) override;

protected:
    /// the accept loop
    void Run() override;

private:
    /// give a new connection a client id and a receive thread, or refuse it
    void AddClient(SocketConnection* connection);
    /// make a waiting connection a player when its first record names it: its client id, or -1 when it is refused
    int Admit(int ticket, const uint8_t* firstRecord);
    /// take the lowest free client id not below a bound, growing the client table when none is free
    int TakeSlot(int lowest);
    /// make room in the pending list for a newcomer from an address
    void MakeRoomFor(uint32_t address);
    /// the index of the oldest waiting connection from an address that may be dropped, -1 when there is none
    int FindOldestDroppable(uint32_t address) const;
    /// number of waiting connections from an address that may be dropped
    int CountDroppable(uint32_t address) const;
    /// true when the waiting connection at an index comes from an address and is not the host's own
    bool IsDroppable(size_t index, uint32_t address) const;
    /// shut down a waiting connection and take it off the pending list at once
    void DropPending(int index);
    /// the thread of a player, null for an id without one
    HostClientThread* FindClient(int clientId) const;
    /// number of players in the client table
    int CountPlayers() const;
    /// the index of a waiting connection in the pending list, -1 when there is none
    int FindPending(int ticket) const;
    /// true for the id of a connection that waits to join
    static bool IsTicket(int clientId);
    /// the peer address of a waiting connection
    uint32_t PendingAddress(size_t index) const;
    /// destroy the threads of players that left
    void DestroyFinishedThreads();
    /// queue the current frame for one player
    void SendFrame(HostClientThread* thread);
    /// let every player's sender send its queued frames
    void FlushClients();

    NetListener* owner;
    nString bindAddress;
    int port;
    double sendTimeout;
    double joinTimeout;
    sem_t semaphore;

    std::unique_ptr<ServerSocket> listenSocket;
    bool listening;
    std::atomic<bool> accepting;
    bool stopped;
    /// ticket of the first connection from this computer while it waits to join, -1 when none waits
    int hostTicket;
    /// set once the hosting player's own client has joined
    bool hostJoined;
    int nextTicket;
    ThisComputerTest isFromThisComputer;

    std::set<int> freeSlots;
    std::vector<std::unique_ptr<HostClientThread>> clients;
    std::vector<std::unique_ptr<HostClientThread>> pending;
    std::vector<std::unique_ptr<HostClientThread>> finishedClients;
    std::vector<uint8_t> frame;
    std::vector<uint8_t> record;
};
