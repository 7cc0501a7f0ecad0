//------------------------------------------------------------------------------
//  gameclienthostiletest.cc
//
//  A host that lies: a scripted socket sends the client records that are
//  short, unterminated or out of range. The client survives them and reads
//  only what its fields hold.
//------------------------------------------------------------------------------
#include "framework/application/warningcapture.h"
#include "support/clientrecord.h"
#include "support/printcapture.h"
#include "towergame/clientworld.h"
#include "game/entity.h"
#include "net/netmessages.h"
#include "net/netrecordcheck.h"
#include "towerhud.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using namespace NetMessage;
using Strings = std::vector<std::string>;

namespace
{
using TestSupport::From;

class HostileHostTest : public ClientWorld
{
protected:
    void SetUp() override
    {
        ClientWorld::SetUp();
        this->peer = &this->ConnectToScriptedHost();
        EnterState("GameState_Menu");
        this->peer->Send(From<PlayerJoined>(1));
        LobbySettings settings;
        settings.towersPerTeam = 4;
        this->peer->Send(settings);
        this->Sync();
        ClearCalls();
    }

    /// wait until the client handled everything sent so far
    void Sync()
    {
        this->peer->Send(From<PhaseDone>(-1));
        EXPECT_TRUE(DrainUntil([this]() { return this->client->IsPhaseDone(); }));
        this->client->ClearPhaseDone();
    }

    MatchPeer* peer = nullptr;
};
} // namespace

TEST_F(HostileHostTest, ShortAndMisSizedRecordsOfEveryTypeAreDropped)
{
    for (int32_t type = 0; type < 40; type++)
    {
        if (NetRecordCheck::LayoutSize(type) == (int)sizeof(NetMessageHeader))
        {
            continue;
        }
        // a header claiming the type's full layout, followed by nothing
        NetMessageHeader header(type, NetRecordCheck::LayoutSize(type));
        header.clientId = 1;
        this->peer->SendBytes(MatchPeer::Frame(&header, sizeof(header)));
        // a record whose header size says less than its layout (a 12-byte type 28 among them)
        uint8_t bytes[256] = {};
        NetMessageHeader small(type, sizeof(NetMessageHeader));
        small.clientId = 1;
        std::memcpy(bytes, &small, sizeof(small));
        this->peer->SendBytes(MatchPeer::Frame(bytes, sizeof(small)));
    }
    // a frame with an odd number of characters
    Winner winner = From<Winner>(1);
    this->peer->SendBytes("\x02" + MatchPeer::Frame(&winner, sizeof(winner)).substr(1, 30) + "3\x03");
    this->Sync();
    EXPECT_EQ(this->client->GetPlayersInLobby(), 1);
    EXPECT_FALSE(this->client->IsLost());
    EXPECT_FALSE(this->client->IsWon());
    EXPECT_TRUE(Calls("Tarnhold::").empty());
    EXPECT_TRUE(Calls("VFX::").empty());
    EXPECT_TRUE(Calls("TowerHud::").empty());
}

TEST_F(HostileHostTest, TextsAreReadOnlyWithinTheirFields)
{
    PlayerJoined joined = From<PlayerJoined>(3);
    std::memset(joined.name, 'a', sizeof(joined.name));
    Chat chat = From<Chat>(3);
    chat.colorIndex = 100;
    std::memset(chat.name, 'b', sizeof(chat.name));
    std::memset(chat.text, 'c', sizeof(chat.text));
    PunkNotice notice;
    notice.killerColor = 200;
    notice.victimColor = -3;
    std::memset(notice.killerName, 'k', sizeof(notice.killerName));
    std::memset(notice.victimName, 'v', sizeof(notice.victimName));
    this->peer->Send(joined);
    this->peer->Send(chat);
    this->peer->Send(notice);
    this->Sync();
    EXPECT_EQ(Calls("Tarnhold::GameState_Menu::UpdatePlayerFrame"),
              (Strings{ "Tarnhold::GameState_Menu::UpdatePlayerFrame 3 " + std::string(20, 'a') }));
    EXPECT_EQ(Calls("Tarnhold::GameState_Menu::AddChatLine"),
              (Strings{ "Tarnhold::GameState_Menu::AddChatLine " + std::string(20, 'b') + ": " +
                        std::string(103, 'c') }));
    // colours outside the table paint in colour 0
    EXPECT_EQ(Calls("TowerHud::ShowPunkNotice"),
              (Strings{ "TowerHud::ShowPunkNotice 0 " + std::string(20, 'k') + " 0.607 0.607 0.607 punked " +
                        std::string(20, 'v') + " 0.607 0.607 0.607" }));
    // the mark plays 10 above the notice's position
    EXPECT_EQ(Effects(), (Strings{ "VFX::GraphicsEffect punk_mark 0 10 0 playing" }));
}

TEST_F(HostileHostTest, OutOfRangeColoursIdsSharesAndKindsChangeNothingTheyShouldNot)
{
    PlayerColor color = From<PlayerColor>(1);
    color.color = 200;
    this->peer->Send(color);
    for (int id : { 12, -1, 8 })
    {
        this->peer->Send(From<PlayerJoined>(id));
        this->peer->Send(From<PlayerReady>(id));
        PlayerColor other = From<PlayerColor>(id);
        other.color = 2;
        this->peer->Send(other);
        this->peer->Send(From<ClientDisconnected>(id));
    }
    TowerShare share = From<TowerShare>(1);
    share.firstTowerIndex = 2;
    share.numTowers = 3;   // towers 2 to 4 of a table of 4
    this->peer->Send(share);
    share.firstTowerIndex = 0x7fffffff;
    share.numTowers = 1;
    this->peer->Send(share);
    share.firstTowerIndex = -1;
    this->peer->Send(share);
    TornloberSpawned spawned = From<TornloberSpawned>(5);
    spawned.kind = 7;
    this->peer->Send(spawned);
    // a tower count no 8-bit tower index can reach would only grow the position table
    LobbySettings settings;
    settings.towersPerTeam = 0x7fffffff;
    this->peer->Send(settings);
    // a level index outside the level list would leave the deploy state without a level
    for (int32_t level : { -1, 2, 0x7fffffff })
    {
        settings.towersPerTeam = 3;
        settings.levelIndex = level;
        this->peer->Send(settings);
    }
    this->Sync();
    EXPECT_EQ(std::string(this->client->GetLevelName().Get()), "nightlevel");

    EXPECT_EQ(this->client->GetOwnColorIndex(), 0);
    EXPECT_EQ(this->client->GetTowersPerTeam(), 4);
    EXPECT_EQ(this->client->GetTowerPositions().Size(), 4);
    EXPECT_EQ(this->client->GetFirstOwnTowerIndex(), 0);
    EXPECT_EQ(this->client->GetOwnTowerCount(), 0);
    EXPECT_EQ(Entity("Tornlober5"), nullptr);
    // only the own frame was painted; ids without a frame reach no lobby frame
    EXPECT_EQ(Calls("Tarnhold::GameState_Menu::SetPlayerColor"),
              (Strings{ "Tarnhold::GameState_Menu::SetPlayerColor 1 200" }));
    EXPECT_TRUE(Calls("Tarnhold::GameState_Menu::UpdatePlayerFrame").empty());
    EXPECT_TRUE(Calls("Tarnhold::GameState_Menu::SetPlayerReady").empty());
    EXPECT_TRUE(Calls("Tarnhold::GameState_Menu::ResetPlayerFrame").empty());
    EXPECT_EQ(&this->client->GetTeamColor(200), &this->client->GetTeamColor(0));

    // a share that fits is taken
    share.firstTowerIndex = 2;
    share.numTowers = 2;
    this->peer->Send(share);
    this->Sync();
    EXPECT_EQ(this->client->GetFirstOwnTowerIndex(), 2);
    EXPECT_EQ(this->client->GetOwnTowerCount(), 2);
}

// the fuzz finding: a NaN in a placed tower reached the physics through the Tornlober spawned there
TEST_F(HostileHostTest, PlacementsWithNaNsOrFarOutsideTheLevelAreDropped)
{
    TowerPlaced placed = From<TowerPlaced>(1);
    placed.teamIndex = 1;
    placed.transform[13] = std::numeric_limits<float>::quiet_NaN();
    this->peer->Send(placed);
    placed.towerIndex = 1;
    placed.transform[13] = 0.0f;
    placed.transform[12] = 1e9f;
    this->peer->Send(placed);
    placed.towerIndex = 2;
    placed.transform[12] = 3.0f;
    this->peer->Send(placed);
    TornloberSpawned spawned = From<TornloberSpawned>(1);
    spawned.towerIndex = 0;
    this->peer->Send(spawned);
    this->Sync();
    EXPECT_EQ(Entity("1:0"), nullptr);
    EXPECT_EQ(Entity("1:1"), nullptr);
    EXPECT_NE(Entity("1:2"), nullptr);
}

TEST_F(HostileHostTest, AForeignWinnerBeforeTheLossIsWarnedAboutAndCountsAsLost)
{
    PlayerColor color = From<PlayerColor>(1);
    color.color = 4;
    this->peer->Send(color);
    Winner winner;
    winner.colorIndex = 6;
    this->peer->Send(winner);
    PrintCapture console;
    WarningCapture warnings;
    this->Sync();
    EXPECT_EQ(warnings.Text(), "We should already sent a lost message because we're not the winner.");
    EXPECT_TRUE(this->client->IsLost());
    EXPECT_FALSE(this->client->IsWon());
}

// the fuzz finding: a shot of a tower placed again after it left the world ended the game, as the row of the
// first tower, which keeps the name, came first
TEST_F(HostileHostTest, AShotOfATowerPlacedAgainAfterItLeftTheWorldIsTaken)
{
    TowerPlaced placed = From<TowerPlaced>(2);
    placed.teamIndex = 1;
    placed.transform[12] = 3.0f;
    this->peer->Send(placed);
    this->Sync();
    ASSERT_NE(Entity("1:0"), nullptr);
    this->entityManager->RemoveEntity(Entity("1:0"));
    this->entityManager->OnFrame();
    ASSERT_EQ(Entity("1:0"), nullptr);
    this->peer->Send(placed);

    Shot shot = From<Shot>(2);
    shot.teamIndex = 1;
    shot.velocity[1] = 5.0f;
    this->peer->Send(shot);
    this->Sync();
    EXPECT_NE(Entity("2"), nullptr);
}
