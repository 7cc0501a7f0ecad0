//------------------------------------------------------------------------------
//  nethosttest.cc
//------------------------------------------------------------------------------
#include "matchpeer.h"
#include "net/netconnection.h"
#include "net/nethost.h"
#include "net/netmessages.h"
#include "net/netprint.h"
#include "net/serversocket.h"
#include "net/socketconnection.h"
#include "recordinglistener.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <vector>

using namespace NetMessage;

namespace
{
/// the loopback address that plays another computer's
const char* const OtherComputer = "127.0.0.2";

/// number of threads of this process
int
CountThreads()
{
    // Linux lists one directory per thread in /proc/self/task; the entries "." and ".." are
    // skipped. The result is 0 when the directory cannot be opened.
    int n = 0;
    if (DIR* tasks = ::opendir("/proc/self/task"))
    {
        while (const dirent* entry = ::readdir(tasks))
        {
            n += (entry->d_name[0] != '.') ? 1 : 0;
        }
        ::closedir(tasks);
    }
    return n;
}

/// wait until a condition holds; false when it did not within the time-out
template<class CONDITION> bool
WaitUntil(CONDITION&& condition, int timeoutMs = 5000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is tested before the clock, so it runs at least once, and one that came true
    // during the last sleep still counts. The wait can overrun the time-out by about one 10 ms
    // sleep.
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

/// the frame of a join naming a player
std::string
JoinFrame(const char* name)
{
    PlayerJoined joined;
    // Copies at most 19 characters into the 20-byte name; the last byte keeps the value the
    // constructor gave it.
    std::strncpy(joined.name, name, sizeof(joined.name) - 1);
    return MatchPeer::Frame(&joined, sizeof(joined));
}

class NetHostTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Port 0 lets the system pick a free port, so the tests ask GetPort() for the number to
        // connect to.
        this->host.reset(new NetHost(0, &this->listener, "127.0.0.1"));
        ASSERT_TRUE(this->host->IsListening());
    }

    void TearDown() override
    {
        // The host goes first, while the listener it reports to and the peers it is connected to
        // still exist.
        this->host.reset();
        this->peers.clear();
        // Some tests turn printing off; this turns it on again for the next one, also after a
        // failed assertion.
        NetPrint::SetEnabled(true);
    }

    /// a new peer that joined (with a receive buffer of a size, 0: the system's), once the host has given it the
    /// expected client id
    MatchPeer& Connect(int expectedId, int receiveBufferBytes = 0)
    {
        // The peers are held by pointer, so the references handed out stay valid when the vector
        // grows.
        this->peers.emplace_back(new MatchPeer);
        EXPECT_TRUE(this->peers.back()->Connect(this->host->GetPort(), receiveBufferBytes));
        this->JoinAs(*this->peers.back(), expectedId);
        return *this->peers.back();
    }

    /// a new peer from another address that joined, once the host has given it the expected client id
    MatchPeer& ConnectFrom(const char* address, int expectedId, int timeoutMs = 5000)
    {
        this->peers.emplace_back(new MatchPeer);
        EXPECT_TRUE(this->peers.back()->ConnectFrom(address, "127.0.0.1", this->host->GetPort()));
        this->JoinAs(*this->peers.back(), expectedId, timeoutMs);
        return *this->peers.back();
    }

    /// send a connected peer's join and wait until the host has given it the expected client id
    void JoinAs(MatchPeer& peer, int expectedId, int timeoutMs = 5000)
    {
        // An id can be given out more than once, so the events from earlier joins are counted
        // before the join is sent. When id 1 is reused, before is 1 and the wait ends at the
        // second ClientConnected; looking for just one event would succeed at once.
        int before = this->listener.Count(NetMessageType::ClientConnected, expectedId);
        peer.Send(PlayerJoined());
        EXPECT_TRUE(this->listener.WaitFor(
            [&](const std::vector<RecordingListener::Event>& events) {
                int n = 0;
                for (const RecordingListener::Event& e : events)
                {
                    n += (e.type == NetMessageType::ClientConnected && e.clientId == expectedId) ? 1 : 0;
                }
                return n > before;
            },
            timeoutMs))
            << "client id " << expectedId;
    }

    // Declared ahead of the host, and so destroyed after it, because the host holds a pointer to
    // it.
    RecordingListener listener;
    std::unique_ptr<NetHost> host;
    std::vector<std::unique_ptr<MatchPeer>> peers;
};

TEST_F(NetHostTest, ClientIdsAreDenseAndTheLowestFreeIdIsReused)
{
    this->Connect(0);
    MatchPeer& second = this->Connect(1);
    this->Connect(2);
    second.Send(PlayerReady());
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::PlayerReady, 1));

    second.Close();
    // The place must be free before the next peer joins. Without this wait the newcomer could
    // still find 0, 1 and 2 taken and be given 3.
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::ClientDisconnected, 1));
    MatchPeer& replacement = this->Connect(1);
    replacement.Send(TowerAim());
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::TowerAim, 1));
    EXPECT_EQ(this->listener.Count(NetMessageType::ClientConnected, 3), 0);
}

TEST_F(NetHostTest, SendsReachOnlyTheNamedPlayers)
{
    MatchPeer& first = this->Connect(0);
    MatchPeer& second = this->Connect(1);
    // The tests hold the host's semaphore around SendTo and Broadcast and release it before they
    // wait for an answer.
    ASSERT_TRUE(this->host->GrabSemaphore());
    TowerAim aim;
    aim.towerIndex = 3;
    this->host->SendTo(&aim, 1);
    // No player has id 5 or -1. Such a send must go nowhere and leave the two real connections
    // usable for the broadcast that follows.
    this->host->SendTo(&aim, 5);
    this->host->SendTo(&aim, -1);
    PlayerReady ready;
    this->host->Broadcast(&ready);
    this->host->ReleaseSemaphore();

    EXPECT_EQ(first.Expect<PlayerReady>(NetMessageType::PlayerReady).header.size, 12);
    // Player 1 reads the aim before the ready record, in the order in which they were sent.
    EXPECT_EQ(second.Expect<TowerAim>(NetMessageType::TowerAim).towerIndex, 3);
    EXPECT_EQ(second.Expect<PlayerReady>(NetMessageType::PlayerReady).header.size, 12);
}

TEST_F(NetHostTest, StopReportsEachPlayerOnceAndClosesItsConnection)
{
    for (int id = 0; id < 3; id++)
    {
        this->Connect(id);
    }
    this->host->Stop();
    for (int id = 0; id < 3; id++)
    {
        // Count does not wait, so the disconnects must have been reported by the time Stop
        // returns, and exactly once for each id.
        EXPECT_EQ(this->listener.Count(NetMessageType::ClientDisconnected, id), 1) << id;
        EXPECT_TRUE(this->peers[(size_t)id]->WaitClosed()) << id;
    }
}

TEST_F(NetHostTest, AfterStopAcceptingPlayersStayAndNewcomersAreRefused)
{
    MatchPeer& first = this->Connect(0);
    this->Connect(1);
    this->host->StopAccepting();

    MatchPeer late;
    // The connect itself has to fail: being accepted and then closed would not be enough here.
    EXPECT_FALSE(late.Connect(this->host->GetPort()));
    first.Send(PhaseDone());
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::PhaseDone, 0));
    // Both directions are tried after StopAccepting: a record from a player has just reached the
    // listener, and now a broadcast must reach both players.
    ASSERT_TRUE(this->host->GrabSemaphore());
    Winner winner;
    this->host->Broadcast(&winner);
    this->host->ReleaseSemaphore();
    first.Expect<Winner>(NetMessageType::Winner);
    this->peers[1]->Expect<Winner>(NetMessageType::Winner);
}

TEST_F(NetHostTest, NinthConnectionIsClosedWhileThePlayersGoOn)
{
    for (int id = 0; id < NetHost::MaxClients; id++)
    {
        this->Connect(id);
    }
    MatchPeer ninth;
    // The connection does succeed; the host closes it afterwards, although the peer sends a proper
    // join. MaxClients is the id it would have been given, as the players hold 0 to MaxClients -
    // 1.
    ASSERT_TRUE(ninth.Connect(this->host->GetPort()));
    ninth.Send(PlayerJoined());
    EXPECT_TRUE(ninth.WaitClosed());
    EXPECT_EQ(this->listener.Count(NetMessageType::ClientConnected, NetHost::MaxClients), 0);
    // The ninth peer is a local and not in peers, so back() is the player with the highest id.
    this->peers.back()->Send(PlayerLost());
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::PlayerLost, NetHost::MaxClients - 1));
}

TEST_F(NetHostTest, PeerSendingNoFramesIsDroppedAndTheOthersStay)
{
    MatchPeer& first = this->Connect(0);
    MatchPeer& noisy = this->Connect(1);
    // The character '0' is allowed inside a frame. What is wrong is that 70000 of them come
    // without an STX or ETX, so no record can ever be cut from them.
    noisy.SendBytes(std::string(70000, '0'));
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::ClientDisconnected, 1));
    EXPECT_TRUE(noisy.WaitClosed());
    first.Send(PlayerReady());
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::PlayerReady, 0));
}

// a connection is a player once its first record, the player's name, has arrived whole
TEST_F(NetHostTest, ConnectionsThatDoNotJoinAreDroppedUnheard)
{
    // Short enough for the test to wait it out, yet long enough for the peers that do join to send
    // their record in time.
    this->host->SetJoinTimeout(0.3);
    MatchPeer& first = this->Connect(0);
    MatchPeer silent;
    MatchPeer halfRecord;
    MatchPeer wrongFirst;
    for (MatchPeer* peer : { &silent, &halfRecord, &wrongFirst })
    {
        ASSERT_TRUE(peer->Connect(this->host->GetPort()));
    }
    PlayerJoined joined;
    std::string joinFrame = MatchPeer::Frame(&joined, sizeof(joined));
    // A join is 32 bytes and its frame 2 * 32 + 2 = 66 characters, so 33 are sent and the ETX does
    // not arrive.
    halfRecord.SendBytes(joinFrame.substr(0, joinFrame.size() / 2));
    wrongFirst.Send(PlayerReady());
    // The proper join comes second and must not rescue a connection whose first record was
    // something else.
    wrongFirst.Send(PlayerJoined());
    for (MatchPeer* peer : { &silent, &halfRecord, &wrongFirst })
    {
        EXPECT_TRUE(peer->WaitClosed());
    }
    // a player that stops inside a frame is dropped like one that never joins
    MatchPeer& stalled = this->Connect(1);
    // The STX and 8 characters, which is four bytes of a record. This peer has already joined, so
    // unlike the three above its end is reported as ClientDisconnected.
    stalled.SendBytes(joinFrame.substr(0, 9));
    EXPECT_TRUE(stalled.WaitClosed());
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::ClientDisconnected, 1));

    // Id 1 is free again after the stalled player, which is why ClientConnected is counted twice
    // for it below.
    this->Connect(1);
    // Up to here the one peer that has sent a PlayerReady is wrongFirst, so finding that type
    // would mean its record got through. An id above 1 would mean that one of the three was taken
    // for a player.
    for (const RecordingListener::Event& e : this->listener.Events())
    {
        EXPECT_NE(e.type, NetMessageType::PlayerReady) << "a record of a connection that never joined was delivered";
        EXPECT_LE(e.clientId, 1);
    }
    EXPECT_EQ(this->listener.Count(NetMessageType::ClientConnected, 1), 2);
    // The first player has sent nothing since its join and is still served: the time-out does not
    // apply to silence between whole frames.
    first.Send(PlayerLost());
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::PlayerLost, 0));
}

TEST_F(NetHostTest, SilentConnectionsKeepNoPlayerOut)
{
    this->Connect(0);
    // more silent connections than may wait: the newest ones push the oldest out
    std::vector<std::unique_ptr<MatchPeer>> silent;
    for (int i = 0; i < NetHost::MaxPending + 3; i++)
    {
        silent.emplace_back(new MatchPeer);
        ASSERT_TRUE(silent.back()->Connect(this->host->GetPort()));
    }
    // The silent connections are still held open by the test while the remaining ids, 1 to
    // MaxClients - 1, are filled.
    for (int id = 1; id < NetHost::MaxClients; id++)
    {
        this->Connect(id);
    }
    EXPECT_TRUE(silent.front()->WaitClosed());
    EXPECT_EQ(this->listener.Count(NetMessageType::ClientConnected, NetHost::MaxClients), 0);
}

TEST_F(NetHostTest, PlayerThatStopsReadingIsDroppedWhileTheOthersAreServed)
{
    // Keeps the wait for the blocked player short; nothing in this test reads from player 1.
    this->host->SetSendTimeout(0.2);
    MatchPeer& reader = this->Connect(0);
    this->Connect(1);
    testing::internal::CaptureStdout();
    std::vector<uint8_t> big(32768);
    // Type 40 has no layout, so just the header has to be right. It states the full 32768 bytes.
    Write(big.data(), NetMessageHeader(40, (int32_t)big.size()));
    // Sends until the socket buffers are full and the host gives the player up. The bound of 2000
    // records, about 65 MB before framing, ends the loop if that does not happen.
    for (int i = 0; (i < 2000) && (this->listener.Count(NetMessageType::ClientDisconnected, 1) == 0); i++)
    {
        ASSERT_TRUE(this->host->GrabSemaphore());
        this->host->SendTo(big.data(), 1);
        this->host->ReleaseSemaphore();
    }
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::ClientDisconnected, 1));
    // the player is named by its client id, not by the number its connection had while it waited to join
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Error: client 1 does not read, connection closed.\n"), std::string::npos);
    ASSERT_TRUE(this->host->GrabSemaphore());
    Winner winner;
    this->host->SendTo(&winner, 0);
    this->host->ReleaseSemaphore();
    reader.Expect<Winner>(NetMessageType::Winner);
}

TEST_F(NetHostTest, RecordsKeepTheirOrderWhenThePlayersSocketFillsBetweenThem)
{
    NetPrint::SetEnabled(false);
    // the first records fit the small buffers and leave at once, the later ones wait for the player's sender
    MatchPeer& player = this->Connect(0, 4096);
    // 150 records of 2048 bytes are about 600 KB once framed, against a receive buffer of 4096,
    // and the player reads nothing until the last one is sent.
    const int numRecords = 150;
    std::vector<uint8_t> record(2048);
    Write(record.data(), NetMessageHeader(40, (int32_t)record.size()));
    for (int32_t i = 0; i < numRecords; i++)
    {
        // The index sits right behind the header and marks the record's place in the order. The
        // same buffer is rewritten for each record, so SendTo must be done with the bytes when it
        // returns.
        std::memcpy(record.data() + sizeof(NetMessageHeader), &i, sizeof(i));
        ASSERT_TRUE(this->host->GrabSemaphore());
        this->host->SendTo(record.data(), 0);
        this->host->ReleaseSemaphore();
    }
    for (int32_t i = 0; i < numRecords; i++)
    {
        std::vector<uint8_t> received = player.Receive();
        // A missing or cut record ends the test here, before its index is read from bytes that may
        // not be there.
        ASSERT_EQ(received.size(), record.size()) << "record " << i;
        int32_t index;
        std::memcpy(&index, received.data() + sizeof(NetMessageHeader), sizeof(index));
        EXPECT_EQ(index, i);
    }
}

TEST_F(NetHostTest, SecondHostOnTheSamePortCannotListen)
{
    RecordingListener other;
    // The port is the one the first host was given, so the constructor has to cope with a failed
    // bind and report it through IsListening().
    NetHost second(this->host->GetPort(), &other, "127.0.0.1");
    EXPECT_FALSE(second.IsListening());
}

TEST_F(NetHostTest, ConnectionDeliversRecordsBothWaysAndReportsTheLoss)
{
    RecordingListener owner;
    NetConnection connection(&owner);
    ASSERT_TRUE(connection.Connect("localhost", this->host->GetPort()));
    PlayerJoined joined;
    joined.name[0] = 'A';
    connection.Send(&joined);
    // The join does two things: it makes the connection player 0, reported first as
    // ClientConnected, and it is then handed on as a record of its own.
    ASSERT_TRUE(this->listener.WaitForEvent(NetMessageType::PlayerJoined, 0));
    EXPECT_EQ(this->listener.Events().front().type, NetMessageType::ClientConnected);
    EXPECT_EQ(this->listener.Events().back().bytes.size(), sizeof(PlayerJoined));

    TowerAim aim;
    // The client id in a header sent by the host is not the receiver's: the connection is player 0
    // and must still see the 4.
    aim.header.clientId = 4;
    ASSERT_TRUE(this->host->GrabSemaphore());
    this->host->Broadcast(&aim);
    PlayerReady ready;
    this->host->Broadcast(&ready);
    this->host->ReleaseSemaphore();
    ASSERT_TRUE(owner.WaitFor([](const std::vector<RecordingListener::Event>& events) { return events.size() == 2; }));
    EXPECT_EQ(owner.Events()[0].type, NetMessageType::TowerAim);
    EXPECT_EQ(owner.Events()[0].clientId, 4);
    EXPECT_EQ(owner.Events()[1].type, NetMessageType::PlayerReady);

    this->host->Stop();
    // The loss of the connection reaches the owner as an event with type -1 and client id -1.
    EXPECT_TRUE(owner.WaitForEvent(-1, -1));
    // Losing the host does not reset the connection by itself; IsConnected() stays true until the
    // owner calls Disconnect().
    EXPECT_TRUE(connection.IsConnected());
    connection.Disconnect();
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_FALSE(connection.Connect("127.0.0.1", this->host->GetPort()));
}
// the first guest from another computer, played on a loopback address the host is told is not this computer's
TEST_F(NetHostTest, GuestsFromAnotherComputerJoinOnceTheHostsOwnClientIsThereAndIdZeroStaysTheHosts)
{
    in_addr other = {};
    ASSERT_EQ(::inet_pton(AF_INET, OtherComputer, &other), 1);
    const uint32_t otherAddress = ntohl(other.s_addr);
    // All peers here use loopback addresses, so the test decides which one counts as foreign. The
    // lambda keeps its own copy of the address.
    this->host->SetThisComputerTest(
        [otherAddress](const SocketConnection& connection) { return connection.GetPeerAddress() != otherAddress; });

    // before the host's own client, another computer is turned away
    MatchPeer early;
    ASSERT_TRUE(early.ConnectFrom(OtherComputer, "127.0.0.1", this->host->GetPort()));
    EXPECT_TRUE(early.WaitClosed());

    MatchPeer own;
    ASSERT_TRUE(own.Connect(this->host->GetPort()));
    // The own client is connected but has not sent its name. The guest may come only once the host
    // has seen it; otherwise it would be turned away like the early one.
    ASSERT_TRUE(WaitUntil([&] { return this->host->CountWaiting() == 1; }));
    // a guest that names itself ahead of the host's own client gets in, but not as id 0
    MatchPeer& guest = this->ConnectFrom(OtherComputer, 1);
    // Id 0 was still free when the guest joined and was kept back, so the host's own client gets
    // it although it names itself second.
    this->JoinAs(own, 0);
    this->ConnectFrom(OtherComputer, 2);
    guest.Send(PlayerReady());
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::PlayerReady, 1));
    EXPECT_EQ(this->listener.Count(NetMessageType::ClientConnected, 3), 0);
}

struct GarbageCase
{
    const char* name;
    std::string bytes;
};

// closed at once: the join time-out is far off
TEST_F(NetHostTest, ConnectionsSendingAnythingButAJoinFirstAreClosedAtOnce)
{
    // With 60 seconds to join, a close within the 2 seconds allowed below cannot come from the
    // time-out.
    this->host->SetJoinTimeout(60.0);
    MatchPeer& first = this->Connect(0);
    PlayerJoined join;
    // A whole join has 64 characters between its delimiters; the unfinished frame has 66 and can
    // no longer become one. 'A' is not among the characters the encoding produces, and "123" is an
    // odd count. The join cut short has 16 bytes while its header says 32. The last case starts
    // with a frame of 8 bytes, less than a header, and the good join behind it must not help.
    const std::vector<GarbageCase> cases = {
        { "text", "GET / HTTP/1.0\r\n\r\n" },
        { "a join and garbage after it", JoinFrame("Mallory") + "garbage" },
        { "a frame longer than a join, unfinished", "\x02" + std::string(2 * sizeof(PlayerJoined) + 2, '0') },
        { "a character no frame holds", "\x02" "0A" },
        { "a frame that holds no record", "\x02" "123\x03" },
        { "a join cut short", MatchPeer::Frame(&join, 16) },
        { "another record first", MatchPeer::Frame(&join, 8) + JoinFrame("Mallory") },
    };
    MatchPeer halfJoin;
    ASSERT_TRUE(halfJoin.Connect(this->host->GetPort()));
    // Waits with 20 of its 66 characters sent while the garbage cases come and go, to show that an
    // incomplete join is not treated like them.
    halfJoin.SendBytes(JoinFrame("Bob").substr(0, 20));
    for (const GarbageCase& c : cases)
    {
        MatchPeer peer;
        ASSERT_TRUE(peer.Connect(this->host->GetPort()));
        const auto start = std::chrono::steady_clock::now();
        peer.SendBytes(c.bytes);
        EXPECT_TRUE(peer.WaitClosed(2000)) << c.name;
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0) << c.name;
    }
    // a join on its way is no garbage
    halfJoin.SendBytes(JoinFrame("Bob").substr(20));
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::ClientConnected, 1));
    // The completed join takes id 1. An id 2 would mean that one of the garbage connections had
    // become a player as well.
    EXPECT_EQ(this->listener.Count(NetMessageType::ClientConnected, 2), 0);
    first.Send(PlayerReady());
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::PlayerReady, 0));
}

TEST_F(NetHostTest, AnAddressPushesOutOnlyItsOwnWaitingConnections)
{
    this->Connect(0);
    MatchPeer guest;
    ASSERT_TRUE(guest.ConnectFrom(OtherComputer, "127.0.0.1", this->host->GetPort()));
    // Makes the guest the oldest waiting connection, the one to go first if age alone decided.
    ASSERT_TRUE(WaitUntil([&] { return this->host->CountWaiting() == 1; }));
    std::vector<std::unique_ptr<MatchPeer>> silent;
    for (int i = 0; i < 4 * NetHost::MaxPending; i++)
    {
        silent.emplace_back(new MatchPeer);
        ASSERT_TRUE(silent.back()->Connect(this->host->GetPort()));
    }
    // Of the silent connections the newest MaxPendingPerAddress stay and the older ones are
    // closed. The sum on the left avoids a subtraction of unsigned values.
    for (size_t i = 0; i + NetHost::MaxPendingPerAddress < silent.size(); i++)
    {
        EXPECT_TRUE(silent[i]->WaitClosed()) << "silent connection " << i;
    }
    // the dropped ones hold no place, also while their threads end
    EXPECT_TRUE(WaitUntil([&] { return this->host->CountWaiting() == NetHost::MaxPendingPerAddress + 1; }))
        << this->host->CountWaiting();
    this->JoinAs(guest, 1);
}

TEST_F(NetHostTest, WhenTheWaitingListIsFullTheAddressWithTheMostWaitingGivesWay)
{
    this->Connect(0);
    // the oldest waits alone on its address; the next two share one
    const std::vector<const char*> addresses = { "127.0.0.11", "127.0.0.10", "127.0.0.10", "127.0.0.12",
                                                 "127.0.0.13", "127.0.0.14", "127.0.0.15", "127.0.0.16" };
    // The list has to fill the waiting places exactly, so that the newcomer is the one that forces
    // a choice.
    ASSERT_EQ((int)addresses.size(), NetHost::MaxPending);
    std::vector<std::unique_ptr<MatchPeer>> waiting;
    for (const char* address : addresses)
    {
        waiting.emplace_back(new MatchPeer);
        ASSERT_TRUE(waiting.back()->ConnectFrom(address, "127.0.0.1", this->host->GetPort()));
        // Waiting for the count after each connect fixes the order of arrival, which decides who
        // is the oldest.
        ASSERT_TRUE(WaitUntil([&] { return this->host->CountWaiting() == (int)waiting.size(); })) << address;
    }
    MatchPeer newcomer;
    ASSERT_TRUE(newcomer.ConnectFrom("127.0.0.17", "127.0.0.1", this->host->GetPort()));
    EXPECT_TRUE(waiting[1]->WaitClosed());
    this->JoinAs(*waiting[0], 1);
    this->JoinAs(newcomer, 2);
}

// many silent connections and many that send a join with garbage, all from one address, while a guest from another
// address joins
TEST_F(NetHostTest, AGuestFromAnotherAddressJoinsThroughAFloodFromOneAddress)
{
    NetPrint::SetEnabled(false);
    MatchPeer& own = this->Connect(0);
    // Taken after the host's own client has joined, so the threads serving that player are already
    // included.
    const int threadsBefore = CountThreads();
    const int leastConnections = 200;
    const int mostConnections = 2000;
    const int keptOpen = 128;
    std::atomic<bool> guestIn(false);
    std::atomic<bool> floodOver(false);
    std::atomic<int> made(0);
    std::thread flood([&] {
        const std::string joinAndGarbage = JoinFrame("Flood") + std::string(40, 'x');
        // A ring of the last 128 peers: putting a new one in a slot destroys the peer made 128
        // turns earlier, which limits the sockets the flood holds open.
        std::vector<std::unique_ptr<MatchPeer>> open(keptOpen);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Makes at least 200 connections and then goes on until the guest is in, but stops at 2000
        // or after 10 seconds in either case, so the join below cannot be waited for endlessly.
        for (int i = 0; (i < mostConnections) && ((i < leastConnections) || !guestIn) &&
                        (std::chrono::steady_clock::now() < deadline);
             i++)
        {
            std::unique_ptr<MatchPeer>& peer = open[(size_t)(i % keptOpen)];
            peer.reset(new MatchPeer);
            // Odd turns send a join with garbage behind it, even turns stay silent, so both kinds
            // arrive mixed.
            if (peer->Connect(this->host->GetPort()) && (i % 2 == 1))
            {
                peer->SendBytes(joinAndGarbage);
            }
            made = i + 1;
        }
        floodOver = true;
    });
    // The guest starts when 50 connections have been made, with the flood well under way.
    ASSERT_TRUE(WaitUntil([&] { return made >= leastConnections / 4; }));
    // Needs no atomic: the sampler alone writes it, and it is read after sampler.join().
    int mostThreads = 0;
    std::thread sampler([&] {
        while (!floodOver)
        {
            mostThreads = std::max(mostThreads, CountThreads());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    // the guest's name comes after enough flood connections (past those the kernel may queue ahead of it) for a full
    // waiting list to push it out
    auto start = std::chrono::steady_clock::now();
    MatchPeer guest;
    ASSERT_TRUE(guest.ConnectFrom(OtherComputer, "127.0.0.1", this->host->GetPort()));
    const double connectSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int madeWhenConnected = made;
    const int pushingOut = ServerSocket::ListenBacklog + 1 + 2 * NetHost::MaxPending;
    EXPECT_TRUE(WaitUntil([&] { return made >= madeWhenConnected + pushingOut; }, 6000));
    start = std::chrono::steady_clock::now();
    this->JoinAs(guest, 1, 4000);
    const double joinSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Read before guestIn is set. Since the flood may stop as soon as it sees the flag, a higher
    // count at the end shows that it was still running when the guest joined.
    const int madeWhenIn = made;
    guestIn = true;
    flood.join();
    sampler.join();

    EXPECT_LT(connectSeconds, 4.0);
    EXPECT_LT(joinSeconds, 4.0);
    EXPECT_LT(madeWhenIn, made.load()) << "the flood was over before the guest joined";
    EXPECT_GE(made.load(), leastConnections);
    // the host's threads: two for each player and each waiting or departing connection, the flood's and the sampler's
    EXPECT_LE(mostThreads, threadsBefore + 2 + 2 * (2 + 2 * NetHost::MaxPending)) << "threads before " << threadsBefore;
    // the flood's connections are all closed now and leave no place taken
    EXPECT_TRUE(WaitUntil([&] { return this->host->CountWaiting() == 0; })) << this->host->CountWaiting();
    // Both players have to be served after the flood, not merely still be listed.
    guest.Send(PlayerReady());
    own.Send(PlayerReady());
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::PlayerReady, 1));
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::PlayerReady, 0));
    for (const RecordingListener::Event& e : this->listener.Events())
    {
        EXPECT_LE(e.clientId, 1) << "a flood connection joined as a player";
        EXPECT_NE(e.type, NetMessageType::ClientDisconnected) << "a player was dropped";
    }
}
} // namespace
