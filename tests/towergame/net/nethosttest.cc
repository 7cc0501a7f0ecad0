//------------------------------------------------------------------------------
//  nethosttest.cc
//------------------------------------------------------------------------------
#include "matchpeer.h"
#include "net/netconnection.h"
#include "net/nethost.h"
#include "net/netmessages.h"
#include "net/netprint.h"
#include "recordinglistener.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <vector>

using namespace NetMessage;

namespace
{
class NetHostTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->host.reset(new NetHost(0, &this->listener, "127.0.0.1"));
        ASSERT_TRUE(this->host->IsListening());
    }

    void TearDown() override
    {
        this->host.reset();
        this->peers.clear();
        NetPrint::SetEnabled(true);
    }

    /// a new peer that joined (with a receive buffer of a size, 0: the system's), once the host has given it the
    /// expected client id
    MatchPeer& Connect(int expectedId, int receiveBufferBytes = 0)
    {
        int before = this->listener.Count(NetMessageType::ClientConnected, expectedId);
        this->peers.emplace_back(new MatchPeer);
        EXPECT_TRUE(this->peers.back()->Connect(this->host->GetPort(), receiveBufferBytes));
        this->peers.back()->Send(PlayerJoined());
        EXPECT_TRUE(this->listener.WaitFor([&](const std::vector<RecordingListener::Event>& events) {
            int n = 0;
            for (const RecordingListener::Event& e : events)
            {
                n += (e.type == NetMessageType::ClientConnected && e.clientId == expectedId) ? 1 : 0;
            }
            return n > before;
        })) << "client id " << expectedId;
        return *this->peers.back();
    }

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
    ASSERT_TRUE(this->host->GrabSemaphore());
    TowerAim aim;
    aim.towerIndex = 3;
    this->host->SendTo(&aim, 1);
    this->host->SendTo(&aim, 5);
    this->host->SendTo(&aim, -1);
    PlayerReady ready;
    this->host->Broadcast(&ready);
    this->host->ReleaseSemaphore();

    EXPECT_EQ(first.Expect<PlayerReady>(NetMessageType::PlayerReady).header.size, 12);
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
    EXPECT_FALSE(late.Connect(this->host->GetPort()));
    first.Send(PhaseDone());
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::PhaseDone, 0));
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
    ASSERT_TRUE(ninth.Connect(this->host->GetPort()));
    ninth.Send(PlayerJoined());
    EXPECT_TRUE(ninth.WaitClosed());
    EXPECT_EQ(this->listener.Count(NetMessageType::ClientConnected, NetHost::MaxClients), 0);
    this->peers.back()->Send(PlayerLost());
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::PlayerLost, NetHost::MaxClients - 1));
}

TEST_F(NetHostTest, PeerSendingNoFramesIsDroppedAndTheOthersStay)
{
    MatchPeer& first = this->Connect(0);
    MatchPeer& noisy = this->Connect(1);
    noisy.SendBytes(std::string(70000, '0'));
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::ClientDisconnected, 1));
    EXPECT_TRUE(noisy.WaitClosed());
    first.Send(PlayerReady());
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::PlayerReady, 0));
}

// a connection is a player once its first record, the player's name, has arrived whole
TEST_F(NetHostTest, ConnectionsThatDoNotJoinAreDroppedUnheard)
{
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
    halfRecord.SendBytes(joinFrame.substr(0, joinFrame.size() / 2));
    wrongFirst.Send(PlayerReady());
    wrongFirst.Send(PlayerJoined());
    for (MatchPeer* peer : { &silent, &halfRecord, &wrongFirst })
    {
        EXPECT_TRUE(peer->WaitClosed());
    }
    // a player that stops inside a frame is dropped like one that never joins
    MatchPeer& stalled = this->Connect(1);
    stalled.SendBytes(joinFrame.substr(0, 9));
    EXPECT_TRUE(stalled.WaitClosed());
    EXPECT_TRUE(this->listener.WaitForEvent(NetMessageType::ClientDisconnected, 1));

    this->Connect(1);
    for (const RecordingListener::Event& e : this->listener.Events())
    {
        EXPECT_NE(e.type, NetMessageType::PlayerReady) << "a record of a connection that never joined was delivered";
        EXPECT_LE(e.clientId, 1);
    }
    EXPECT_EQ(this->listener.Count(NetMessageType::ClientConnected, 1), 2);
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
    for (int id = 1; id < NetHost::MaxClients; id++)
    {
        this->Connect(id);
    }
    EXPECT_TRUE(silent.front()->WaitClosed());
    EXPECT_EQ(this->listener.Count(NetMessageType::ClientConnected, NetHost::MaxClients), 0);
}

TEST_F(NetHostTest, PlayerThatStopsReadingIsDroppedWhileTheOthersAreServed)
{
    this->host->SetSendTimeout(0.2);
    MatchPeer& reader = this->Connect(0);
    this->Connect(1);
    testing::internal::CaptureStdout();
    std::vector<uint8_t> big(32768);
    Write(big.data(), NetMessageHeader(40, (int32_t)big.size()));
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
    const int numRecords = 150;
    std::vector<uint8_t> record(2048);
    Write(record.data(), NetMessageHeader(40, (int32_t)record.size()));
    for (int32_t i = 0; i < numRecords; i++)
    {
        std::memcpy(record.data() + sizeof(NetMessageHeader), &i, sizeof(i));
        ASSERT_TRUE(this->host->GrabSemaphore());
        this->host->SendTo(record.data(), 0);
        this->host->ReleaseSemaphore();
    }
    for (int32_t i = 0; i < numRecords; i++)
    {
        std::vector<uint8_t> received = player.Receive();
        ASSERT_EQ(received.size(), record.size()) << "record " << i;
        int32_t index;
        std::memcpy(&index, received.data() + sizeof(NetMessageHeader), sizeof(index));
        EXPECT_EQ(index, i);
    }
}

TEST_F(NetHostTest, SecondHostOnTheSamePortCannotListen)
{
    RecordingListener other;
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
    ASSERT_TRUE(this->listener.WaitForEvent(NetMessageType::PlayerJoined, 0));
    EXPECT_EQ(this->listener.Events().front().type, NetMessageType::ClientConnected);
    EXPECT_EQ(this->listener.Events().back().bytes.size(), sizeof(PlayerJoined));

    TowerAim aim;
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
    EXPECT_TRUE(owner.WaitForEvent(-1, -1));
    EXPECT_TRUE(connection.IsConnected());
    connection.Disconnect();
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_FALSE(connection.Connect("127.0.0.1", this->host->GetPort()));
}
} // namespace
