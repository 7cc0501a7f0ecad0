//------------------------------------------------------------------------------
//  gameservertest.cc
//
//  The match server on loopback with scripted players speaking the protocol.
//------------------------------------------------------------------------------
#include "gamestate_score.h"
#include "logwriter.h"
#include "matchpeer.h"
#include "net/gameclient.h"
#include "net/gameserver.h"
#include "net/hostsendthread.h"
#include "net/netframing.h"
#include "net/nethost.h"
#include "net/netmessages.h"
#include "net/netprint.h"
#include "privatenetwork.h"
#include "support/clientrecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace NetMessage;

namespace
{
using TestSupport::From;

std::atomic<double> Now{100.0};

double
TestClock()
{
    return Now;
}

/// a folder for the session log of this test process
const char*
LogFolder()
{
    static std::string folder;
    if (folder.empty())
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp ? tmp : "/tmp") + "/matchlogXXXXXX";
        folder = mkdtemp(pattern.data());
    }
    return folder.c_str();
}

/// the session log written since an offset of its file
std::string
LogSince(std::streamoff offset)
{
    std::ifstream log(LogWriter::Instance()->GetFileName().Get(), std::ios::binary);
    std::stringstream text;
    text << log.rdbuf();
    const std::string written = text.str();
    return (offset < (std::streamoff)written.size()) ? written.substr((size_t)offset) : std::string();
}

/// the size of the session log's file, 0 before it is written
std::streamoff
LogEnd()
{
    std::ifstream log(LogWriter::Instance()->GetFileName().Get(), std::ios::ate | std::ios::binary);
    return std::max<std::streamoff>(0, log.tellg());
}

class GameServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        LogWriter::SetDefaultFolder(LogFolder());
        Now = 100.0;
        GameClient::Instance()->Reset();
        GameClient::Instance()->SetHosting(true);
        this->server = GameServer::Instance();
        this->server->SetClock(TestClock);
        ASSERT_TRUE(this->server->StartHost(0, this->bindAddress));
        this->port = this->server->GetHost()->GetPort();
    }

    void TearDown() override
    {
        if (this->server)
        {
            this->server->Shutdown();
        }
        this->peers.clear();
        GameClient::Instance()->Reset();
        NetPrint::SetEnabled(true);
    }

    /// a connected player that has not joined; guests come from guestAddress when it is set
    MatchPeer& Connect(int clientId)
    {
        this->peers[clientId].reset(new MatchPeer);
        if (this->guestAddress && (clientId != 0))
        {
            EXPECT_TRUE(this->peers[clientId]->ConnectFrom(this->guestAddress, this->hostAddress, this->port));
        }
        else
        {
            EXPECT_TRUE(this->peers[clientId]->Connect(this->port));
        }
        return *this->peers[clientId];
    }

    /// a player through the whole join: its name, the roster, its colour announced to everybody
    MatchPeer& Join(int clientId, const char* name, int expectedColor)
    {
        this->Connect(clientId);
        return this->Name(clientId, name, expectedColor);
    }

    /// a connected player names itself: the roster, its colour announced to everybody
    MatchPeer& Name(int clientId, const char* name, int expectedColor)
    {
        MatchPeer& newcomer = *this->peers[clientId];
        PlayerJoined joined;
        std::strcpy(joined.name, name);
        newcomer.Send(joined);
        PlayerJoined own = newcomer.Expect<PlayerJoined>(NetMessageType::PlayerJoined);
        EXPECT_EQ(own.header.clientId, clientId);
        EXPECT_STREQ(own.name, name);
        for (const auto& [id, earlier] : this->joined)
        {
            PlayerJoined roster = newcomer.Expect<PlayerJoined>(NetMessageType::PlayerJoined);
            EXPECT_EQ(roster.header.clientId, id);
            EXPECT_EQ(roster.name, earlier);
            PlayerColor color = newcomer.Expect<PlayerColor>(NetMessageType::PlayerColor);
            EXPECT_EQ(color.header.clientId, id);
            EXPECT_EQ(color.color, this->colors[id]);
            EXPECT_EQ(this->peers[id]->Expect<PlayerJoined>(NetMessageType::PlayerJoined).header.clientId, clientId);
        }
        this->joined[clientId] = name;
        this->colors[clientId] = expectedColor;
        this->StepColor(clientId, 0, expectedColor);
        return newcomer;
    }

    /// a colour step of a player, announced to everybody
    void StepColor(int clientId, int step, int expectedColor)
    {
        PlayerColor color = From<PlayerColor>(clientId);
        color.color = step;
        this->peers[clientId]->Send(color);
        this->colors[clientId] = expectedColor;
        for (const auto& [id, name] : this->joined)
        {
            PlayerColor announced = this->peers[id]->Expect<PlayerColor>(NetMessageType::PlayerColor);
            EXPECT_EQ(announced.header.clientId, clientId) << "at " << id;
            EXPECT_EQ(announced.color, expectedColor) << "at " << id;
        }
    }

    /// the host's lobby settings, broadcast
    void Settings(int towers)
    {
        LobbySettings settings;
        settings.deployTime = 30;
        settings.towersPerTeam = towers;
        settings.levelIndex = 1;
        this->peers[0]->Send(settings);
        for (const auto& [id, name] : this->joined)
        {
            EXPECT_EQ(this->peers[id]->Expect<LobbySettings>(NetMessageType::LobbySettings).towersPerTeam, towers);
        }
    }

    /// a ready player, announced to everybody
    void Ready(int clientId)
    {
        this->peers[clientId]->Send(From<PlayerReady>(clientId));
        for (const auto& [id, name] : this->joined)
        {
            EXPECT_EQ(this->peers[id]->Expect<PlayerReady>(NetMessageType::PlayerReady).header.clientId, clientId);
        }
    }

    /// the start of the match as one player sees it
    void ExpectStart(int clientId, int team, int teamSize, int numTeams, int firstTower, int numTowers)
    {
        MatchPeer& peer = *this->peers[clientId];
        TeamAssignment assignment = peer.Expect<TeamAssignment>(NetMessageType::TeamAssignment);
        EXPECT_EQ(assignment.teamIndex, team) << "player " << clientId;
        EXPECT_EQ(assignment.teamSize, teamSize) << "player " << clientId;
        EXPECT_EQ(assignment.numTeams, numTeams) << "player " << clientId;
        TowerShare share = peer.Expect<TowerShare>(NetMessageType::TowerShare);
        EXPECT_EQ(share.header.clientId, clientId);
        EXPECT_EQ(share.firstTowerIndex, firstTower) << "player " << clientId;
        EXPECT_EQ(share.numTowers, numTowers) << "player " << clientId;
        EXPECT_EQ(peer.Expect<PhaseDone>(NetMessageType::PhaseDone).header.clientId, -1);
    }

    /// wait until the server has handled a player's records so far: it answers a stats request
    std::map<int, PlayerStats> Sync(int clientId, int numRows)
    {
        this->peers[clientId]->Send(From<StatsRequest>(clientId));
        std::map<int, PlayerStats> rows = this->ExpectStats(clientId, numRows);
        for (const auto& [id, row] : rows)
        {
            EXPECT_EQ(row.answer, 1) << "row " << id;
        }
        return rows;
    }

    /// the score table rows one player receives, by client id
    std::map<int, PlayerStats> ExpectStats(int clientId, int numRows)
    {
        std::map<int, PlayerStats> rows;
        for (int i = 0; i < numRows; i++)
        {
            PlayerStats row = this->peers[clientId]->Expect<PlayerStats>(NetMessageType::PlayerStats);
            rows[row.header.clientId] = row;
        }
        return rows;
    }

    /// the records a player receives until the answer to a stats request it sends now, and the answer's rows
    std::vector<std::vector<uint8_t>> ReceiveUntilAnswer(int clientId, int numRows, std::map<int, PlayerStats>* rows)
    {
        this->peers[clientId]->Send(From<StatsRequest>(clientId));
        std::vector<std::vector<uint8_t>> received;
        while ((int)rows->size() < numRows)
        {
            std::vector<uint8_t> record = this->peers[clientId]->Receive();
            if (record.empty())
            {
                ADD_FAILURE() << "no answer to the stats request of player " << clientId;
                break;
            }
            NetMessageHeader header = Read<NetMessageHeader>(record.data());
            if ((header.type == NetMessageType::PlayerStats) && (Read<PlayerStats>(record.data()).answer == 1))
            {
                (*rows)[header.clientId] = Read<PlayerStats>(record.data());
                continue;
            }
            received.push_back(record);
        }
        return received;
    }

    /// the lobby, the start and the deploy phase of the players joined so far; the battle runs and the statistics
    /// were pushed
    void StartBattle(int towers)
    {
        this->Settings(towers);
        for (const auto& [id, name] : this->joined)
        {
            this->Ready(id);
        }
        for (const auto& [id, name] : this->joined)
        {
            this->peers[id]->Expect<TeamAssignment>(NetMessageType::TeamAssignment);
            this->peers[id]->Expect<TowerShare>(NetMessageType::TowerShare);
            this->peers[id]->Expect<PhaseDone>(NetMessageType::PhaseDone);
        }
        this->EndDeployPhase();
    }

    /// every player joined so far ends the deploy phase; the battle runs and the statistics were pushed
    void EndDeployPhase()
    {
        for (const auto& [id, name] : this->joined)
        {
            this->peers[id]->Send(From<PhaseDone>(id));
        }
        for (const auto& [id, name] : this->joined)
        {
            this->peers[id]->Expect<PhaseDone>(NetMessageType::PhaseDone);
        }
        GameClient::Instance()->StartBattle();
        for (const auto& [id, name] : this->joined)
        {
            this->ExpectStats(id, (int)this->joined.size());
        }
    }

    /// the address the host listens on; empty: any
    const char* bindAddress = "127.0.0.1";
    /// the address guests come from, null: loopback; and the one they connect to
    const char* guestAddress = nullptr;
    const char* hostAddress = nullptr;
    GameServer* server = nullptr;
    int port = 0;
    std::map<int, std::unique_ptr<MatchPeer>> peers;
    std::map<int, std::string> joined;
    std::map<int, int> colors;
};

TEST_F(GameServerTest, MatchRunsFromLobbyToWinnerWithStatistics)
{
    this->Join(0, "Alice", 1);
    this->Join(1, "Bob", 2);
    this->Join(2, "Carol", 3);

    // lobby settings count only from the host's client
    LobbySettings fromGuest = From<LobbySettings>(1);
    fromGuest.towersPerTeam = 2;
    this->peers[1]->Send(fromGuest);
    this->peers[1]->Send(From<Chat>(1));
    for (int id : { 0, 1, 2 })
    {
        EXPECT_EQ(this->peers[id]->Expect<Chat>(NetMessageType::Chat).header.clientId, 1);
    }
    this->Settings(5);
    this->StepColor(2, -1, 2);

    this->Ready(0);
    this->Ready(0);
    this->Ready(1);
    this->Ready(2);
    this->ExpectStart(0, 0, 1, 2, 0, 5);
    this->ExpectStart(1, 1, 2, 2, 0, 2);
    this->ExpectStart(2, 1, 2, 2, 2, 3);

    // before the battle, placed towers are shown to the own team only
    TowerPlaced placed = From<TowerPlaced>(0);
    placed.teamIndex = 0;
    this->peers[0]->Send(placed);
    EXPECT_EQ(this->peers[0]->Expect<TowerPlaced>(NetMessageType::TowerPlaced).teamIndex, 0);
    placed.teamIndex = 1;
    placed.towerIndex = 4;
    this->peers[2]->Send(placed);
    for (int id : { 1, 2 })
    {
        EXPECT_EQ(this->peers[id]->Expect<TowerPlaced>(NetMessageType::TowerPlaced).towerIndex, 4);
    }

    this->peers[0]->Send(From<PhaseDone>(0));
    this->Sync(0, 3);
    this->peers[1]->Send(From<PhaseDone>(1));
    this->Sync(1, 3);
    this->peers[2]->Send(From<PhaseDone>(2));
    for (int id : { 0, 1, 2 })
    {
        EXPECT_EQ(this->peers[id]->Expect<PhaseDone>(NetMessageType::PhaseDone).header.clientId, 2);
    }

    GameClient::Instance()->StartBattle();
    MatchPeer late;
    EXPECT_FALSE(late.Connect(this->port));
    for (int id : { 0, 1, 2 })
    {
        std::map<int, PlayerStats> rows = this->ExpectStats(id, 3);
        EXPECT_STREQ(rows[2].name, "Carol");
        EXPECT_EQ(rows[2].colorIndex, 2);
    }

    // in the battle, placed towers are shown to the other teams
    this->peers[1]->Send(placed);
    EXPECT_EQ(this->peers[0]->Expect<TowerPlaced>(NetMessageType::TowerPlaced).teamIndex, 1);

    Shot shot = From<Shot>(0);
    shot.towerIndex = 1;
    for (int shooter : { 0, 1 })
    {
        // each from the shooter's own team: Alice's 0 and Bob's 1
        shot.ammoKind = (int8_t)shooter;
        shot.teamIndex = (int8_t)shooter;
        this->peers[shooter]->Send(shot);
        for (int id : { 0, 1, 2 })
        {
            Shot received = this->peers[id]->Expect<Shot>(NetMessageType::Shot);
            EXPECT_EQ(received.header.clientId, shooter);
            EXPECT_EQ(received.sequenceNumber, shooter);
        }
    }

    // the first report of a hit pushes the statistics and is passed on; a repeat is dropped
    TowerHit hit = From<TowerHit>(0);
    hit.teamIndex = 1;
    hit.towerIndex = 2;
    hit.shooterId = 0;
    hit.projectileId = 0;
    hit.damage = 20;
    this->peers[0]->Send(hit);
    this->peers[0]->Send(hit);
    this->peers[0]->Send(From<StatsRequest>(0));
    for (int id : { 0, 1, 2 })
    {
        EXPECT_EQ(this->ExpectStats(id, 3)[0].projectilesHit, 0);
        EXPECT_EQ(this->peers[id]->Expect<TowerHit>(NetMessageType::TowerHit).projectileId, 0);
    }
    std::map<int, PlayerStats> afterHit = this->ExpectStats(0, 3);
    EXPECT_EQ(afterHit[0].projectilesFired, 1);
    EXPECT_EQ(afterHit[0].projectilesHit, 1);
    EXPECT_EQ(afterHit[1].projectilesFired, 0);

    ProjectileImpact impact = From<ProjectileImpact>(0);
    impact.projectileId = 0;
    this->peers[0]->Send(impact);
    this->peers[0]->Send(impact);
    TowerDestroyed destroyed = From<TowerDestroyed>(2);
    destroyed.teamIndex = 1;
    destroyed.killerId = 0;
    destroyed.position[1] = 7.5f;
    for (int id : { 0, 1, 2 })
    {
        EXPECT_EQ(this->peers[id]->Expect<ProjectileImpact>(NetMessageType::ProjectileImpact).projectileId, 0);
    }
    this->Sync(0, 3);
    this->peers[2]->Send(destroyed);
    for (int id : { 0, 1, 2 })
    {
        PunkNotice notice = this->peers[id]->Expect<PunkNotice>(NetMessageType::PunkNotice);
        EXPECT_EQ(notice.header.clientId, -1);
        EXPECT_EQ(notice.killerColor, 1);
        EXPECT_STREQ(notice.killerName, "Alice");
        EXPECT_EQ(notice.victimColor, 2);
        EXPECT_STREQ(notice.victimName, "Carol");
        EXPECT_EQ(notice.position[1], 7.5f);
    }

    // the second-to-last team's last player out decides the match
    this->peers[1]->Send(From<PlayerLost>(1));
    EXPECT_EQ(this->Sync(1, 3)[1].winner, 0);
    this->peers[2]->Send(From<PlayerLost>(2));
    for (int id : { 0, 1, 2 })
    {
        EXPECT_EQ(this->peers[id]->Expect<Winner>(NetMessageType::Winner).colorIndex, 1);
    }
    std::map<int, PlayerStats> final = this->Sync(2, 3);
    EXPECT_EQ(final[0].winner, 1);
    EXPECT_EQ(final[0].didPunk, 1);
    EXPECT_EQ(final[2].wasPunked, 1);
    EXPECT_EQ(final[2].winner, 0);
}

TEST_F(GameServerTest, ConnectionsThatNeverJoinNeitherHoldTheStartNorTheMatch)
{
    this->server->GetHost()->SetJoinTimeout(0.5);
    this->Join(0, "Alice", 1);
    MatchPeer silent;
    MatchPeer halfRecord;
    ASSERT_TRUE(silent.Connect(this->port));
    ASSERT_TRUE(halfRecord.Connect(this->port));
    PlayerJoined name;
    std::strcpy(name.name, "Mallory");
    std::string frame = MatchPeer::Frame(&name, sizeof(name));
    halfRecord.SendBytes(frame.substr(0, frame.size() / 2));
    this->Join(1, "Bob", 2);
    this->Settings(1);
    this->Ready(0);
    this->Ready(1);
    this->ExpectStart(0, 0, 1, 2, 0, 1);
    this->ExpectStart(1, 1, 1, 2, 0, 1);
    EXPECT_TRUE(silent.WaitClosed());
    EXPECT_TRUE(halfRecord.WaitClosed());

    this->peers[0]->Send(From<PhaseDone>(0));
    this->Sync(0, 2);
    this->peers[1]->Send(From<PhaseDone>(1));
    for (int id : { 0, 1 })
    {
        EXPECT_EQ(this->peers[id]->Expect<PhaseDone>(NetMessageType::PhaseDone).header.clientId, 1);
    }
    GameClient::Instance()->StartBattle();
    for (int id : { 0, 1 })
    {
        this->ExpectStats(id, 2);
    }
    this->peers[1]->Send(From<PlayerLost>(1));
    for (int id : { 0, 1 })
    {
        EXPECT_EQ(this->peers[id]->Expect<Winner>(NetMessageType::Winner).colorIndex, 1);
    }
    // neither connection ever reached a player: no departure was announced for it
    EXPECT_EQ(this->Sync(0, 2).size(), 2u);
}

TEST_F(GameServerTest, LeaveNoticeSpeaksForItsSenderOnceAndRelaysOnlyTheHeader)
{
    this->Join(0, "Alice", 1);
    this->Join(1, "Bob", 2);
    this->Join(2, "Carol", 3);
    this->Settings(2);
    for (int id : { 0, 1, 2 })
    {
        this->Ready(id);
    }
    this->ExpectStart(0, 0, 1, 3, 0, 2);
    this->ExpectStart(1, 1, 1, 3, 0, 2);
    this->ExpectStart(2, 2, 1, 3, 0, 2);
    this->EndDeployPhase();

    // the fuzz finding, a 24-byte ClientDisconnected naming client id -1, and a chat line after it
    Chat chat = From<Chat>(1);
    this->peers[1]->SendBytes(std::string("\x02"
                                          "0300000018000000\xff?\xff?\xff?\xff?"
                                          "000000000000000000000000\x03",
                                          50) +
                              MatchPeer::Frame(&chat, sizeof(chat)));
    for (int id : { 0, 2 })
    {
        std::vector<uint8_t> notice = this->peers[id]->Receive();
        ASSERT_EQ(notice.size(), sizeof(NetMessageHeader)) << "at " << id;
        NetMessageHeader header = Read<NetMessageHeader>(notice.data());
        EXPECT_EQ(header.type, NetMessageType::ClientDisconnected);
        EXPECT_EQ(header.size, 12);
        EXPECT_EQ(header.clientId, 1);
    }
    EXPECT_TRUE(this->peers[1]->WaitClosed());

    // a notice naming another player is the sender's own, and decides the match for the one left
    this->peers[2]->Send(From<ClientDisconnected>(0));
    EXPECT_EQ(this->peers[0]->Expect<Winner>(NetMessageType::Winner).colorIndex, 1);
    EXPECT_EQ(this->peers[0]->Expect<ClientDisconnected>(NetMessageType::ClientDisconnected).header.clientId, 2);
    EXPECT_TRUE(this->peers[2]->WaitClosed());

    // the host's own notice for a player that already left changes nothing
    ASSERT_TRUE(this->server->GetHost()->GrabSemaphore());
    this->server->ClientLost(From<ClientDisconnected>(2).header);
    this->server->GetHost()->ReleaseSemaphore();
    std::map<int, PlayerStats> rows = this->Sync(0, 3);
    EXPECT_EQ(rows[0].winner, 1);
    EXPECT_EQ(rows[2].winner, 0);
}

TEST_F(GameServerTest, TheHostGoingDownIsNobodysWin)
{
    // three colour teams in battle; the hosting player (client 0) leaves, then the host shuts down
    this->Join(0, "Alice", 1);
    this->Join(1, "Bob", 2);
    this->Join(2, "Carol", 3);
    this->Settings(1);
    for (int id : { 0, 1, 2 })
    {
        this->Ready(id);
    }
    for (int id : { 0, 1, 2 })
    {
        this->ExpectStart(id, id, 1, 3, 0, 1);
    }
    for (int id : { 0, 1, 2 })
    {
        this->peers[id]->Send(From<PhaseDone>(id));
    }
    for (int id : { 0, 1, 2 })
    {
        this->peers[id]->Expect<PhaseDone>(NetMessageType::PhaseDone);
    }
    GameClient::Instance()->StartBattle();
    for (int id : { 0, 1, 2 })
    {
        // pushed, not asked for
        for (const auto& [row, stats] : this->ExpectStats(id, 3))
        {
            EXPECT_EQ(stats.answer, 0) << "row " << row;
        }
    }
    this->peers[0]->Send(From<ClientDisconnected>(0));
    for (int id : { 1, 2 })
    {
        EXPECT_EQ(this->peers[id]->Expect<ClientDisconnected>(NetMessageType::ClientDisconnected).header.clientId, 0);
    }
    // with the hosting player gone, the next departure leaves one team but decides nothing either
    this->peers[1]->Send(From<ClientDisconnected>(1));
    EXPECT_EQ(this->peers[2]->Expect<ClientDisconnected>(NetMessageType::ClientDisconnected).header.clientId, 1);
    this->server->Shutdown();
    for (std::vector<uint8_t> record = this->peers[2]->Receive(); !record.empty(); record = this->peers[2]->Receive())
    {
        EXPECT_EQ(Read<NetMessageHeader>(record.data()).type, NetMessageType::PlayerStats);
    }
    EXPECT_TRUE(this->peers[2]->WaitClosed());
}

TEST_F(GameServerTest, ColorsStepAroundTheTableAndSharedColorsMakeOneTeam)
{
    this->Join(0, "Alice", 1);
    this->Join(1, "Bob", 2);
    this->StepColor(0, -1, 8);
    this->StepColor(0, 1, 1);
    this->StepColor(1, -1, 1);
    this->Join(2, "Carol", 2);
    this->Settings(5);
    this->Ready(0);
    this->Ready(1);
    this->Ready(2);
    this->ExpectStart(0, 0, 2, 2, 0, 2);
    this->ExpectStart(1, 0, 2, 2, 2, 3);
    this->ExpectStart(2, 1, 1, 2, 0, 5);
}

TEST_F(GameServerTest, TeamsAndSharesWalkTheConnectedPlayersOnly)
{
    this->Join(0, "Alice", 1);
    this->Join(1, "Bob", 2);
    this->Join(2, "Carol", 3);
    this->Settings(4);
    this->peers[1]->Close();
    this->joined.erase(1);
    for (int id : { 0, 2 })
    {
        EXPECT_EQ(this->peers[id]->Expect<ClientDisconnected>(NetMessageType::ClientDisconnected).header.clientId, 1);
    }
    this->Ready(0);
    this->Ready(2);
    this->ExpectStart(0, 0, 1, 2, 0, 4);
    this->ExpectStart(2, 1, 1, 2, 0, 4);
}

TEST_F(GameServerTest, DeployKeepsDonePlayersAcrossConnectionsAndDepartures)
{
    this->Join(0, "Alice", 1);
    this->Join(1, "Bob", 2);
    this->Join(2, "Carol", 3);
    this->Settings(3);
    this->Ready(0);
    this->Ready(1);
    this->Ready(2);
    this->ExpectStart(0, 0, 1, 3, 0, 3);
    this->ExpectStart(1, 1, 1, 3, 0, 3);
    this->ExpectStart(2, 2, 1, 3, 0, 3);

    this->peers[0]->Send(From<PhaseDone>(0));
    this->Sync(0, 3);
    this->peers[1]->Send(From<PhaseDone>(1));
    this->Sync(1, 3);
    // a late player joins during the deploy phase and takes no part
    this->Join(3, "Dan", 4);
    this->peers[2]->Close();
    this->joined.erase(2);
    for (int id : { 0, 1, 3 })
    {
        EXPECT_EQ(this->peers[id]->Expect<ClientDisconnected>(NetMessageType::ClientDisconnected).header.clientId, 2);
        EXPECT_EQ(this->peers[id]->Expect<PhaseDone>(NetMessageType::PhaseDone).header.clientId, -1);
    }
}

TEST_F(GameServerTest, RepeatedReportsPassAgainOnlyAfterFiveSeconds)
{
    MatchPeer& peer = this->Join(0, "Alice", 1);
    ObstacleHit obstacle = From<ObstacleHit>(0);
    struct Report
    {
        double time;
        int projectileId;
        bool passed;
    };
    const Report reports[] = { { 100.0, 7, true }, { 104.0, 7, false }, { 106.0, 8, true }, { 106.0, 7, true } };
    for (const Report& report : reports)
    {
        Now = report.time;
        obstacle.projectileId = report.projectileId;
        peer.Send(obstacle);
        if (report.passed)
        {
            EXPECT_EQ(peer.Expect<ObstacleHit>(NetMessageType::ObstacleHit).projectileId, report.projectileId);
        }
        // a chat line comes back once the report was handled
        peer.Send(From<Chat>(0));
        peer.Expect<Chat>(NetMessageType::Chat);
    }
}

TEST_F(GameServerTest, NamesAndChatTextsFitTheirFields)
{
    this->Join(0, "Alice", 1);
    MatchPeer& long_ = this->Connect(1);
    PlayerJoined joined;
    std::memset(joined.name, 'x', sizeof(joined.name));
    long_.Send(joined);
    EXPECT_STREQ(this->peers[0]->Expect<PlayerJoined>(NetMessageType::PlayerJoined).name, std::string(19, 'x').c_str());

    Chat chat = From<Chat>(1);
    chat.colorIndex = -1;
    std::memset(chat.name, 'y', sizeof(chat.name));
    std::memset(chat.text, 'z', sizeof(chat.text));
    long_.Send(chat);
    Chat relayed = this->peers[0]->Expect<Chat>(NetMessageType::Chat);
    EXPECT_EQ(relayed.colorIndex, 2);
    EXPECT_STREQ(relayed.name, std::string(19, 'x').c_str());
    EXPECT_EQ(strnlen(relayed.text, sizeof(relayed.text)), sizeof(relayed.text) - 1);
}

TEST_F(GameServerTest, LyingRecordsAreDroppedAndTheSenderStaysServed)
{
    this->Join(0, "Alice", 1);
    this->Join(1, "Mallory", 2);
    this->Settings(4);
    MatchPeer& mallory = *this->peers[1];
    TowerAim aim = From<TowerAim>(1);
    aim.towerIndex = 3;
    std::string aimBytes((const char*)&aim, sizeof(aim));
    // an unknown type first: the log takes a few lines a second from a player
    NetMessageHeader unknown(40, 12);
    mallory.Send(unknown);

    mallory.SendBytes(MatchPeer::Frame(aimBytes.data(), 8));
    mallory.SendBytes(MatchPeer::Frame((aimBytes + std::string(12, '\0')).data(), 40));
    TowerAim shortAim = aim;
    shortAim.header.size = 20;
    mallory.SendBytes(MatchPeer::Frame(&shortAim, 20));
    Shot badKind = From<Shot>(1);
    badKind.ammoKind = 3;
    mallory.Send(badKind);
    TowerAim badTower = aim;
    badTower.towerIndex = 4;
    mallory.Send(badTower);
    TowerPlaced badColor = From<TowerPlaced>(1);
    badColor.colorIndex = 9;
    mallory.Send(badColor);
    Chat badChat = From<Chat>(1);
    badChat.colorIndex = 12;
    mallory.Send(badChat);
    LobbySettings badLevel = From<LobbySettings>(0);
    badLevel.towersPerTeam = 4;
    badLevel.levelIndex = 2;
    this->peers[0]->Send(badLevel);
    mallory.SendBytes("\x02" "123\x03");

    // in the lobby nobody has towers yet: a chat line is what passes
    mallory.Send(From<Chat>(1));
    EXPECT_EQ(this->peers[0]->Expect<Chat>(NetMessageType::Chat).header.clientId, 1);
    EXPECT_EQ(mallory.Expect<Chat>(NetMessageType::Chat).header.clientId, 1);
    this->peers[0]->Send(From<PlayerReady>(0));
    EXPECT_EQ(mallory.Expect<PlayerReady>(NetMessageType::PlayerReady).header.clientId, 0);

    std::ifstream log(LogWriter::Instance()->GetFileName().Get());
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find(":: \n Message with type: 40 and length 12 received from client with id 1:\n("),
              std::string::npos);
    EXPECT_NE(text.str().find(":: \n Refused message with type: 6 and length 48 received from client with id 1:\n"),
              std::string::npos);
}

struct FloodCase
{
    const char* name;
    std::vector<uint8_t> record;
};

void
PrintTo(const FloodCase& c, std::ostream* os)
{
    *os << c.name;
}

template<class RECORD> std::vector<uint8_t>
FloodRecord(RECORD record)
{
    std::vector<uint8_t> bytes(sizeof(RECORD));
    Write(bytes.data(), record);
    return bytes;
}

class GameServerFloodTest : public GameServerTest, public testing::WithParamInterface<FloodCase>
{
};

// unknown records and records whose fields are refused weigh alike: a flood of either drops its sender
TEST_P(GameServerFloodTest, AFloodOfUnheardRecordsWritesLittleAndDropsItsSender)
{
    NetPrint::SetEnabled(false);
    this->Join(0, "Alice", 1);
    MatchPeer& flood = this->Join(1, "Mallory", 2);
    // with towers to name, each record is refused for its own fault only
    this->Settings(4);
    const std::streamoff before = LogEnd();
    const std::vector<uint8_t>& record = GetParam().record;
    const std::string frame = MatchPeer::Frame(record.data(), (int)record.size());
    std::string frames;
    for (int i = 0; i < 50000; i++)
    {
        frames += frame;
    }
    flood.SendBytes(frames);
    EXPECT_TRUE(flood.WaitClosed());
    EXPECT_EQ(this->peers[0]->Expect<ClientDisconnected>(NetMessageType::ClientDisconnected).header.clientId, 1);
    this->peers[0]->Send(From<PlayerReady>(0));
    EXPECT_EQ(this->peers[0]->Expect<PlayerReady>(NetMessageType::PlayerReady).header.clientId, 0);

    const std::string written = LogSince(before);
    // a few lines of about a hundred bytes and the count, where every record once wrote its own line
    EXPECT_LT(written.size(), 1024u) << written;
    EXPECT_NE(written.find("more unknown or refused messages from client with id 1 were not written; it was dropped "
                           "for them"),
              std::string::npos)
        << written;
}

INSTANTIATE_TEST_SUITE_P(Cases, GameServerFloodTest, testing::Values(
    FloodCase{"UnknownType", FloodRecord(NetMessageHeader(40, 12))},
    FloodCase{"ShotOfNoKind", FloodRecord([] { Shot r; r.ammoKind = 3; return r; }())},
    FloodCase{"TowerOfNoTeam", FloodRecord([] { TowerPlaced r; r.teamIndex = 99; return r; }())},
    FloodCase{"HitFromAGuest", FloodRecord(TowerHit())},
    FloodCase{"PunkReportWithoutATeam", FloodRecord(TowerDestroyed())}),
    [](const testing::TestParamInfo<FloodCase>& info) { return std::string(info.param.name); });

TEST_F(GameServerTest, ClientConnectedFromAPlayerDoesNotClearTheReadyFlags)
{
    this->Join(0, "Alice", 1);
    this->Join(1, "Bob", 2);
    this->Settings(2);
    this->Ready(0);
    this->peers[1]->Send(From<ClientConnected>(1));
    this->Ready(1);
    this->ExpectStart(0, 0, 1, 2, 0, 2);
    this->ExpectStart(1, 1, 1, 2, 0, 2);
}

TEST_F(GameServerTest, OversizedFrameDropsOnlyItsSender)
{
    this->Join(0, "Alice", 1);
    MatchPeer& flood = this->Join(1, "Bob", 2);
    std::string huge(100000, '\0');
    NetMessageHeader header(8, (int32_t)huge.size());
    std::memcpy(huge.data(), &header, sizeof(header));
    flood.SendBytes(MatchPeer::Frame(huge.data(), (int)huge.size()));
    EXPECT_TRUE(flood.WaitClosed());
    EXPECT_EQ(this->peers[0]->Expect<ClientDisconnected>(NetMessageType::ClientDisconnected).header.clientId, 1);
    this->peers[0]->Send(From<PlayerReady>(0));
    EXPECT_EQ(this->peers[0]->Expect<PlayerReady>(NetMessageType::PlayerReady).header.clientId, 0);
}

TEST_F(GameServerTest, PlayerThatStopsReadingIsDroppedWithoutStallingTheOthers)
{
    NetPrint::SetEnabled(false);
    this->Join(0, "Alice", 1);
    this->Join(1, "Bob", 2);
    this->peers[2].reset(new MatchPeer);
    MatchPeer& stuck = *this->peers[2];
    ASSERT_TRUE(stuck.Connect(this->port, 4096));
    PlayerJoined joined;
    std::strcpy(joined.name, "Stuck");
    stuck.Send(joined);
    for (int id : { 0, 1 })
    {
        EXPECT_EQ(this->peers[id]->Expect<PlayerJoined>(NetMessageType::PlayerJoined).header.clientId, 2);
    }

    // Alice and Bob take turns sending bursts of chat lines, which reach all three players
    const int BurstSize = 64;
    std::string bursts[2];
    for (int id : { 0, 1 })
    {
        Chat line = From<Chat>(id);
        for (int i = 0; i < BurstSize; i++)
        {
            bursts[id] += MatchPeer::Frame(&line, sizeof(line));
        }
    }
    int linesBeforeDrop = 0;
    int notices[2] = { 0, 0 };
    double slowest = 0.0;
    for (int round = 0; (round < 2000) && (notices[0] == 0); round++)
    {
        int speaker = round % 2;
        auto start = std::chrono::steady_clock::now();
        this->peers[speaker]->SendBytes(bursts[speaker]);
        for (int id : { speaker, 1 - speaker })
        {
            for (int lines = 0; lines < BurstSize;)
            {
                std::vector<uint8_t> record = this->peers[id]->Receive();
                ASSERT_GE(record.size(), sizeof(NetMessageHeader)) << "round " << round;
                NetMessageHeader header = Read<NetMessageHeader>(record.data());
                if (header.type == NetMessageType::Chat)
                {
                    lines++;
                    linesBeforeDrop += ((id == 0) && (notices[0] == 0)) ? 1 : 0;
                    continue;
                }
                EXPECT_EQ(header.type, NetMessageType::ClientDisconnected);
                EXPECT_EQ(header.clientId, 2);
                notices[id]++;
            }
            if (id == speaker)
            {
                slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
        }
    }
    EXPECT_EQ(notices[0], 1);
    EXPECT_EQ(notices[1], 1);
    EXPECT_LT(slowest, 0.5);
    // dropped once its outbox was full, not before
    EXPECT_GT((int64_t)linesBeforeDrop * NetFraming::FrameSize(sizeof(Chat)), (int64_t)HostSendThread::MaxQueuedBytes);
    EXPECT_TRUE(stuck.WaitClosed());
    this->peers[0]->Send(From<Chat>(0));
    for (int id : { 0, 1 })
    {
        this->peers[id]->Expect<Chat>(NetMessageType::Chat);
    }
}

TEST_F(GameServerTest, TornloberRecordsReachTheTeamMatesWithTheSendersName)
{
    this->Join(0, "Alice", 1);
    this->Join(1, "Bob", 2);
    this->Join(2, "Carol", 3);
    this->StepColor(2, -1, 2);
    this->Settings(4);
    this->Ready(0);
    this->Ready(1);
    this->Ready(2);
    this->ExpectStart(0, 0, 1, 2, 0, 4);
    this->ExpectStart(1, 1, 2, 2, 0, 2);
    this->ExpectStart(2, 1, 2, 2, 2, 2);

    TornloberSpawned spawned = From<TornloberSpawned>(1);
    spawned.towerIndex = 1;
    this->peers[1]->Send(spawned);
    TornloberSpawned received = this->peers[2]->Expect<TornloberSpawned>(NetMessageType::TornloberSpawned);
    EXPECT_EQ(received.header.clientId, 1);
    EXPECT_STREQ(received.playerName, "Bob");
    TowerOccupied occupied = From<TowerOccupied>(1);
    occupied.teamIndex = 1;
    occupied.towerIndex = -1;
    this->peers[1]->Send(occupied);
    for (int id : { 1, 2 })
    {
        EXPECT_EQ(this->peers[id]->Expect<TowerOccupied>(NetMessageType::TowerOccupied).towerIndex, -1);
    }
    this->peers[0]->Send(From<PlayerReady>(0));
    this->peers[0]->Send(From<TornloberTarget>(0));
    EXPECT_EQ(this->Sync(0, 3).size(), 3u);
}

// a peer's tower of a team not its own reached other screens as a ghost tower ("99:0")
TEST_F(GameServerTest, TowerRecordsOfAForeignOrAbsurdTeamReachNobody)
{
    this->Join(0, "Alice", 1);
    this->Join(1, "Bob", 2);
    this->Join(2, "Carol", 3);
    this->StepColor(2, -1, 2);
    this->Settings(4);
    for (int id : { 0, 1, 2 })
    {
        this->Ready(id);
    }
    this->ExpectStart(0, 0, 1, 2, 0, 4);
    this->ExpectStart(1, 1, 2, 2, 0, 2);
    this->ExpectStart(2, 1, 2, 2, 2, 2);
    MatchPeer& bob = *this->peers[1];
    auto lies = [&bob](std::initializer_list<int32_t> teams) {
        for (int32_t team : teams)
        {
            TowerPlaced placed = From<TowerPlaced>(1);
            placed.teamIndex = team;
            placed.towerIndex = 1;
            bob.Send(placed);
            TowerMoved moved = From<TowerMoved>(1);
            moved.teamIndex = team;
            bob.Send(moved);
            TowerAim aim = From<TowerAim>(1);
            aim.teamIndex = team;
            bob.Send(aim);
            TowerState state = From<TowerState>(1);
            state.teamIndex = team;
            bob.Send(state);
            TowerOccupied occupied = From<TowerOccupied>(1);
            occupied.teamIndex = team;
            bob.Send(occupied);
        }
    };
    TowerPlaced own = From<TowerPlaced>(1);
    own.teamIndex = 1;
    own.towerIndex = 2;
    TowerAim ownAim = From<TowerAim>(1);
    ownAim.teamIndex = 1;

    // deploying, a placement of Alice's team would have gone to Alice; the first records to arrive are Bob's own
    lies({ 0, 99, 2147483647, -1 });
    bob.Send(own);
    bob.Send(ownAim);
    EXPECT_EQ(bob.Expect<TowerPlaced>(NetMessageType::TowerPlaced).teamIndex, 1);
    EXPECT_EQ(this->peers[2]->Expect<TowerPlaced>(NetMessageType::TowerPlaced).teamIndex, 1);
    EXPECT_EQ(this->peers[2]->Expect<TowerAim>(NetMessageType::TowerAim).teamIndex, 1);
    EXPECT_EQ(this->peers[0]->Expect<TowerAim>(NetMessageType::TowerAim).teamIndex, 1);

    this->EndDeployPhase();

    // in the battle, placements go to the other teams: Alice's own team index would have reached Bob and Carol
    lies({ 0, 99, 2147483647 });
    bob.Send(own);
    bob.Send(ownAim);
    EXPECT_EQ(this->peers[0]->Expect<TowerPlaced>(NetMessageType::TowerPlaced).teamIndex, 1);
    EXPECT_EQ(this->peers[0]->Expect<TowerAim>(NetMessageType::TowerAim).teamIndex, 1);
    EXPECT_EQ(this->peers[2]->Expect<TowerAim>(NetMessageType::TowerAim).teamIndex, 1);
    std::map<int, PlayerStats> rows;
    EXPECT_TRUE(this->ReceiveUntilAnswer(1, 3, &rows).empty()) << "a lie came back to its sender";
}

// a guest reported a hit for itself, or a shot from another team's tower, and its statistics grew
TEST_F(GameServerTest, HitsAndShotsOfAWrongTeamOrMissingTowerCountNothing)
{
    this->Join(0, "Alice", 1);
    this->Join(1, "Bob", 2);
    this->StartBattle(4);
    MatchPeer& bob = *this->peers[1];
    for (int team : { 0, 99, -1 })
    {
        Shot shot = From<Shot>(1);
        shot.teamIndex = (int8_t)team;
        bob.Send(shot);
    }
    Shot fromMissingTower = From<Shot>(1);
    fromMissingTower.teamIndex = 1;
    fromMissingTower.towerIndex = 4;
    bob.Send(fromMissingTower);
    // only the host judges contacts: a guest's hit and impact, even for its own shot, are lies
    TowerHit ownHit = From<TowerHit>(1);
    ownHit.teamIndex = 0;
    ownHit.shooterId = 1;
    ownHit.projectileId = 0;
    ownHit.damage = 20;
    bob.Send(ownHit);
    ProjectileImpact impact = From<ProjectileImpact>(1);
    bob.Send(impact);
    Shot real = From<Shot>(1);
    real.teamIndex = 1;
    real.towerIndex = 3;
    bob.Send(real);
    std::map<int, PlayerStats> rows;
    std::vector<std::vector<uint8_t>> received = this->ReceiveUntilAnswer(1, 2, &rows);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(Read<Shot>(received[0].data()).towerIndex, 3);
    EXPECT_EQ(rows[1].projectilesFired, 1);

    // the host reports hits on any team's towers; those of a missing team or tower are refused
    TowerHit hit = From<TowerHit>(0);
    hit.damage = 20;
    struct Report
    {
        int team;
        int tower;
        int shooter;
        int projectileId;
        bool passes;
    };
    const Report reports[] = { { 2, 0, 0, 5, false }, { 99, 0, 0, 6, false }, { 1, 4, 0, 7, false },
                               { 1, 0, 0, 8, true },
                               // Bob's shot on Alice's tower: the guest's earlier lie did not take its projectile
                               { 0, 1, 1, 0, true } };
    for (const Report& report : reports)
    {
        hit.teamIndex = (int8_t)report.team;
        hit.towerIndex = (int8_t)report.tower;
        hit.shooterId = (int8_t)report.shooter;
        hit.projectileId = report.projectileId;
        this->peers[0]->Send(hit);
    }
    for (int id : { 0, 1 })
    {
        rows.clear();
        std::vector<int> hits;
        for (const std::vector<uint8_t>& record : this->ReceiveUntilAnswer(id, 2, &rows))
        {
            if (Read<NetMessageHeader>(record.data()).type == NetMessageType::TowerHit)
            {
                hits.push_back(Read<TowerHit>(record.data()).projectileId);
            }
            EXPECT_NE(Read<NetMessageHeader>(record.data()).type, NetMessageType::ProjectileImpact) << "at " << id;
        }
        EXPECT_EQ(hits, (std::vector<int>{ 8, 0 })) << "at " << id;
        // projectile 8 was never fired: its hit damages the tower but counts for nobody
        EXPECT_EQ(rows[0].projectilesFired, 0) << "at " << id;
        EXPECT_EQ(rows[0].projectilesHit, 0) << "at " << id;
        EXPECT_EQ(rows[1].projectilesFired, 1) << "at " << id;
        EXPECT_EQ(rows[1].projectilesHit, 1) << "at " << id;
    }
}

/// Alice (client 0) alone in team 0, Bob (1) and Carol (2) together in team 1, two towers a team
class GameServerTeamsTest : public GameServerTest
{
protected:
    static constexpr int Team[3] = { 0, 1, 1 };

    /// the lobby and the start of the match: Alice has towers 0 and 1, Bob tower 0, Carol tower 1
    void StartMatch()
    {
        this->Join(0, "Alice", 1);
        this->Join(1, "Bob", 2);
        this->Join(2, "Carol", 3);
        this->StepColor(2, -1, 2);
        this->Settings(2);
        for (int id : { 0, 1, 2 })
        {
            this->Ready(id);
        }
        this->ExpectStart(0, 0, 1, 2, 0, 2);
        this->ExpectStart(1, 1, 2, 2, 0, 1);
        this->ExpectStart(2, 1, 2, 2, 1, 1);
    }

    /// a player places a tower of its team, which its team is shown while deploying and the other teams in the battle
    void Place(int clientId, int towerIndex, bool inBattle)
    {
        TowerPlaced placed = From<TowerPlaced>(clientId);
        placed.teamIndex = Team[clientId];
        placed.towerIndex = (int8_t)towerIndex;
        this->peers[clientId]->Send(placed);
        for (int id : { 0, 1, 2 })
        {
            if ((Team[id] == Team[clientId]) != inBattle)
            {
                EXPECT_EQ(this->peers[id]->Expect<TowerPlaced>(NetMessageType::TowerPlaced).towerIndex, towerIndex);
            }
        }
    }

    /// the number of records of a type a player receives until the answer to its stats request, and the answer
    int CountUntilAnswer(int clientId, int type, std::map<int, PlayerStats>* rows)
    {
        rows->clear();
        int count = 0;
        for (const std::vector<uint8_t>& record : this->ReceiveUntilAnswer(clientId, 3, rows))
        {
            count += (Read<NetMessageHeader>(record.data()).type == type) ? 1 : 0;
        }
        return count;
    }
};

struct Placement
{
    int player;
    int tower;
};

struct PunkReport
{
    int sender;
    int32_t team;
    int32_t killer;
};

struct Punks
{
    int didPunk;
    int wasPunked;
    int teamPunk;
};

struct PunkCase
{
    const char* name;
    /// towers placed while deploying, and once the battle runs
    std::vector<Placement> placed;
    std::vector<Placement> placedInBattle;
    std::vector<PunkReport> reports;
    /// the reports that count, each told to every player
    int counted;
    Punks rows[3];
};

void
PrintTo(const PunkCase& c, std::ostream* os)
{
    *os << c.name;
}

class GameServerPunkTest : public GameServerTeamsTest, public testing::WithParamInterface<PunkCase>
{
};

// a guest's 30 reports of its own towers with the host as killer, and 5 naming the absent client 7, counted 30
// punks for the host, made a row for 7 that took the host's place in every table, and told everybody 35 times
TEST_P(GameServerPunkTest, OnlyReportsOfTheSendersStandingTowersByAPlayerCountAndAreTold)
{
    NetPrint::SetEnabled(false);
    const PunkCase& c = GetParam();
    this->StartMatch();
    for (const Placement& placement : c.placed)
    {
        this->Place(placement.player, placement.tower, false);
    }
    this->EndDeployPhase();
    for (const Placement& placement : c.placedInBattle)
    {
        this->Place(placement.player, placement.tower, true);
    }
    const std::streamoff logStart = LogEnd();

    int notices[3] = { 0, 0, 0 };
    std::map<int, PlayerStats> rows;
    for (const PunkReport& report : c.reports)
    {
        TowerDestroyed destroyed = From<TowerDestroyed>(report.sender);
        destroyed.teamIndex = report.team;
        destroyed.killerId = report.killer;
        this->peers[report.sender]->Send(destroyed);
        // handled once its sender has the answer to a later request
        notices[report.sender] += this->CountUntilAnswer(report.sender, NetMessageType::PunkNotice, &rows);
    }
    for (int id : { 0, 1, 2 })
    {
        notices[id] += this->CountUntilAnswer(id, NetMessageType::PunkNotice, &rows);
        EXPECT_EQ(notices[id], c.counted) << "punk notices at " << id;
        ASSERT_EQ(rows.size(), 3u) << "at " << id;
        EXPECT_STREQ(rows[0].name, "Alice") << "at " << id;
        for (int row : { 0, 1, 2 })
        {
            EXPECT_EQ(rows[row].didPunk, c.rows[row].didPunk) << "row " << row << " at " << id;
            EXPECT_EQ(rows[row].wasPunked, c.rows[row].wasPunked) << "row " << row << " at " << id;
            EXPECT_EQ(rows[row].teamPunk, c.rows[row].teamPunk) << "row " << row << " at " << id;
        }
    }
    // nothing else is on its way: no row of an absent player, no notice
    this->peers[0]->Send(From<Chat>(0));
    for (int id : { 0, 1, 2 })
    {
        this->peers[id]->Expect<Chat>(NetMessageType::Chat);
    }
    const bool refused = c.counted < (int)c.reports.size();
    EXPECT_EQ(LogSince(logStart).find("Refused message with type: 17 ") != std::string::npos, refused);
}

INSTANTIATE_TEST_SUITE_P(Cases, GameServerPunkTest, testing::Values(
    PunkCase{"TrueReport", {{1, 0}}, {}, {{1, 1, 0}}, 1, {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}},
    PunkCase{"TheHostsOwnTower", {{0, 1}}, {}, {{0, 0, 2}}, 1, {{0, 1, 0}, {0, 0, 0}, {1, 0, 0}}},
    PunkCase{"ATeamMatesKillIsATeamPunk", {{1, 0}}, {}, {{1, 1, 2}}, 1, {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}}},
    // the victim is whoever sat in the tower, a team mate's tower too
    PunkCase{"InATeamMatesTower", {{1, 0}}, {}, {{2, 1, 0}}, 1, {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}}},
    PunkCase{"AnotherTeamsTower", {{0, 0}, {1, 0}}, {}, {{1, 0, 1}, {2, 0, 2}}, 0, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    // a refused report takes no tower: the true one after it counts
    PunkCase{"AnAbsentKiller", {{1, 0}}, {}, {{1, 1, 7}, {1, 1, -1}, {1, 1, 99}, {1, 1, 0}}, 1,
             {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}},
    PunkCase{"NoTowerPlaced", {}, {}, {{1, 1, 0}, {0, 0, 1}}, 0, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    // placed again, a tower is still one tower
    PunkCase{"MoreReportsThanTowersPlaced", {{1, 0}, {2, 1}, {1, 0}}, {}, {{1, 1, 0}, {2, 1, 0}, {1, 1, 0}, {1, 1, 0}},
             2, {{2, 0, 0}, {0, 1, 0}, {0, 1, 0}}},
    // in the battle a placement shows a placed tower again; one not placed while deploying is a ghost
    PunkCase{"ATowerFirstPlacedInTheBattle", {{1, 0}}, {{1, 1}, {1, 0}}, {{1, 1, 0}, {1, 1, 0}}, 1,
             {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}}),
    [](const testing::TestParamInfo<PunkCase>& info) { return std::string(info.param.name); });

struct Firing
{
    int shooter;
    int8_t kind;
};

struct HitReport
{
    int32_t shell;
    int8_t team;
    int8_t shooter;
    int32_t damage;
    /// seconds the clock moves on before the report
    double later;
};

struct Tally
{
    int64_t fired;
    int64_t hit;
    int64_t hitPercent;
    int64_t score;
};

struct HitCase
{
    const char* name;
    std::vector<Firing> shots;
    std::vector<HitReport> hits;
    Tally players[3];
    Tally teams[2];
};

void
PrintTo(const HitCase& c, std::ostream* os)
{
    *os << c.name;
}

class GameServerHitTest : public GameServerTeamsTest, public testing::WithParamInterface<HitCase>
{
};

/// the fired, hit, hit% and score columns of a score table row
Tally
TallyOf(const Tarnhold::GameState_Score::Row& row)
{
    return Tally{ row.values[0], row.values[1], row.values[2], row.values[8] };
}

void
ExpectTally(const Tally& actual, const Tally& expected, const std::string& where)
{
    EXPECT_EQ(actual.fired, expected.fired) << where;
    EXPECT_EQ(actual.hit, expected.hit) << where;
    EXPECT_LE(actual.hit, actual.fired) << where;
    EXPECT_EQ(actual.hitPercent, expected.hitPercent) << where;
    EXPECT_EQ(actual.score, expected.score) << where;
}

// smoke and flak hits counted while only explosive shells counted as fired: one explosive and one flak hit gave
// fired 1, hit 2, 200%, and three smoke hits 0 fired, 3 hits and 150 points
TEST_P(GameServerHitTest, OnlyHitsOfTheShootersOwnExplosiveShellsCountOnce)
{
    const HitCase& c = GetParam();
    this->StartMatch();
    this->EndDeployPhase();
    for (const Firing& firing : c.shots)
    {
        Shot shot = From<Shot>(firing.shooter);
        shot.teamIndex = (int8_t)Team[firing.shooter];
        shot.ammoKind = firing.kind;
        this->peers[firing.shooter]->Send(shot);
        for (int id : { 0, 1, 2 })
        {
            EXPECT_EQ(this->peers[id]->Expect<Shot>(NetMessageType::Shot).header.clientId, firing.shooter);
        }
    }
    std::map<int, PlayerStats> rows;
    for (const HitReport& report : c.hits)
    {
        if (report.later > 0.0)
        {
            this->ReceiveUntilAnswer(0, 3, &rows);
            Now = Now + report.later;
        }
        TowerHit hit = From<TowerHit>(0);
        hit.teamIndex = report.team;
        hit.shooterId = report.shooter;
        hit.projectileId = report.shell;
        hit.damage = report.damage;
        this->peers[0]->Send(hit);
    }
    rows.clear();
    this->ReceiveUntilAnswer(0, 3, &rows);

    const Util::Array<Tarnhold::GameState_Score::Row> players = Tarnhold::GameState_Score::PlayerRows(rows);
    ASSERT_EQ(players.Size(), 3);
    for (int id : { 0, 1, 2 })
    {
        ExpectTally(TallyOf(players[id]), c.players[id], "player " + std::to_string(id));
    }
    const Util::Array<Tarnhold::GameState_Score::Row> teams = Tarnhold::GameState_Score::TeamRows(rows, 2);
    ASSERT_EQ(teams.Size(), 2);
    for (int team : { 0, 1 })
    {
        ExpectTally(TallyOf(teams[team]), c.teams[team], "team " + std::to_string(team));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GameServerHitTest, testing::Values(
    HitCase{"AnExplosiveShell", {{0, 0}}, {{0, 1, 0, 20, 0.0}},
            {{1, 1, 100, 45}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {{1, 1, 100, 45}, {0, 0, 0, 0}}},
    HitCase{"AnExplosiveAndAFlakShell", {{0, 0}, {0, 2}}, {{0, 1, 0, 20, 0.0}, {1, 1, 0, 30, 0.0}},
            {{1, 1, 100, 45}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {{1, 1, 100, 45}, {0, 0, 0, 0}}},
    HitCase{"SmokeOnly", {{1, 1}, {1, 1}, {1, 1}}, {{0, 0, 1, 10, 0.0}, {1, 0, 1, 10, 0.0}, {2, 0, 1, 10, 0.0}},
            {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
    HitCase{"EveryKindInATeam", {{1, 0}, {2, 0}, {2, 2}, {2, 1}},
            {{0, 0, 1, 20, 0.0}, {2, 0, 2, 30, 0.0}, {3, 0, 2, 10, 0.0}},
            {{0, 0, 0, 0}, {1, 1, 100, 45}, {1, 0, 0, -5}}, {{0, 0, 0, 0}, {2, 1, 50, 40}}},
    HitCase{"AShellOfAnotherShooter", {{0, 0}}, {{0, 0, 1, 20, 0.0}},
            {{1, 0, 0, -5}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {{1, 0, 0, -5}, {0, 0, 0, 0}}},
    // the second shell's hit makes the five-second filter forget the first: its repeat passes, but it hit already
    HitCase{"OneShellTwiceFarApart", {{0, 0}, {0, 0}}, {{0, 1, 0, 20, 0.0}, {1, 1, 0, 20, 6.0}, {0, 1, 0, 20, 0.0}},
            {{2, 2, 100, 90}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {{2, 2, 100, 90}, {0, 0, 0, 0}}},
    HitCase{"AShellNeverFired", {}, {{5, 1, 0, 20, 0.0}},
            {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
    HitCase{"TheOwnTeamsTower", {{1, 0}}, {{0, 1, 1, 20, 0.0}},
            {{0, 0, 0, 0}, {1, 0, 0, -5}, {0, 0, 0, 0}}, {{0, 0, 0, 0}, {1, 0, 0, -5}}}),
    [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

// the match on a private network of its own, where guests come from another address than the host's own client
class GameServerGuestTest : public GameServerTest
{
protected:
    void SetUp() override
    {
        if (!PrivateNetwork::IsPossible())
        {
            GTEST_SKIP() << "guests from another address need a network namespace of their own, which only root may make";
        }
        std::string error;
        ASSERT_TRUE(this->network.Enter(&error)) << error;
        this->bindAddress = "";
        this->guestAddress = PrivateNetwork::Far;
        this->hostAddress = PrivateNetwork::Near;
        GameServerTest::SetUp();
    }

    PrivateNetwork network;
};

// the first guest was taken by the accept loop still waiting for the host's own client, and closed
TEST_F(GameServerGuestTest, GuestsFromAnotherComputerJoinFromTheFirstOnAndTheMatchStartsWithEveryPlayer)
{
    this->Join(0, "Alice", 1);
    this->Join(1, "Bob", 2);
    this->Join(2, "Carol", 3);
    this->Settings(2);
    for (int id : { 0, 1, 2 })
    {
        this->Ready(id);
    }
    for (int id : { 0, 1, 2 })
    {
        this->ExpectStart(id, id, 1, 3, 0, 2);
    }
}

TEST_F(GameServerGuestTest, AGuestAheadOfTheHostsNameJoinsAndIdZeroStaysTheHosts)
{
    // before the host's own client, another computer is turned away
    MatchPeer early;
    ASSERT_TRUE(early.ConnectFrom(PrivateNetwork::Far, PrivateNetwork::Near, this->port));
    EXPECT_TRUE(early.WaitClosed());

    this->Connect(0);
    // the guest names itself first and takes the first colour, but not id 0
    this->Join(1, "Bob", 1);
    this->Name(0, "Alice", 2);
    this->Join(2, "Carol", 3);
    this->Settings(1);
    for (int id : { 0, 1, 2 })
    {
        this->Ready(id);
    }
    this->ExpectStart(0, 1, 1, 3, 0, 1);
    this->ExpectStart(1, 0, 1, 3, 0, 1);
    this->ExpectStart(2, 2, 1, 3, 0, 1);
}

TEST(GameServerHostTest, StartHostReportsAPortInUse)
{
    GameServer* server = GameServer::Instance();
    ASSERT_TRUE(server->StartHost(0, "127.0.0.1"));
    int port = server->GetHost()->GetPort();
    NetListener nobody;
    NetHost other(port, &nobody, "127.0.0.1");
    EXPECT_FALSE(other.IsListening());
    server->Shutdown();
    NetHost holder(port, &nobody, "127.0.0.1");
    ASSERT_TRUE(holder.IsListening());
    EXPECT_FALSE(server->StartHost(port, "127.0.0.1"));
    EXPECT_EQ(server->GetHost(), nullptr);
}
} // namespace
