//------------------------------------------------------------------------------
//  gameclientmatchtest.cc
//
//  One process on loopback: the match server on a free port, the client
//  under test as the host (client id 0), and a scripted second player.
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "attrids/gameattrids.h"
#include "game/entity.h"
#include "message/entitymessages.h"
#include "net/gameserver.h"
#include "net/nethost.h"
#include "net/netmessages.h"
#include "support/clientrecord.h"
#include "towergame/clientworld.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace NetMessage;
using Strings = std::vector<std::string>;

namespace
{
using TestSupport::From;

class GameClientMatchTest : public ClientWorld
{
protected:
    void SetUp() override
    {
        ClientWorld::SetUp();
        this->server = GameServer::Instance();
        this->HostOnLoopback();
    }

    /// a TowerPlaced record of a team, tower index and colour at x
    static TowerPlaced Placed(int team, int index, int color, float x)
    {
        TowerPlaced placed;
        placed.teamIndex = team;
        placed.towerIndex = (int8_t)index;
        placed.colorIndex = (int8_t)color;
        matrix44 m = At(x, 0.0f, 0.0f);
        std::memcpy(placed.transform, &m.m[0][0], sizeof(placed.transform));
        return placed;
    }

    /// send a record from the client under test
    template<class RECORD> void SendFromClient(const RECORD& record) { this->client->Send(&record); }

    /// true when an entity of the name is locked by its physics entity
    static bool IsLocked(const char* name)
    {
        Ptr<Message::GetPhysicsEntity> ask = Message::GetPhysicsEntity::Create();
        Entity(name)->GetDispatcher()->HandleMessage(ask);
        return ask->GetEntity()->IsLocked();
    }

    GameServer* server = nullptr;
    MatchPeer peer;
};
} // namespace

TEST_F(GameClientMatchTest, HostClientPlaysAMatchAgainstAPlayerFromLobbyToWinner)
{
    // joining: the host's client is id 0 and announces its colour from the lobby
    PlayerJoined own;
    std::strcpy(own.name, "Host");
    this->client->Send(&own);
    ASSERT_TRUE(DrainUntil([this]() { return this->client->GetOwnColorIndex() == 1; }));
    EXPECT_EQ(this->client->GetOwnClientId(), 0);

    ASSERT_TRUE(this->peer.Connect(this->server->GetHost()->GetPort()));
    PlayerJoined joined;
    std::strcpy(joined.name, "Bob");
    this->peer.Send(joined);
    EXPECT_EQ(this->peer.Expect<PlayerJoined>(NetMessageType::PlayerJoined).header.clientId, 1);
    EXPECT_EQ(this->peer.Expect<PlayerJoined>(NetMessageType::PlayerJoined).header.clientId, 0);
    EXPECT_EQ(this->peer.Expect<PlayerColor>(NetMessageType::PlayerColor).color, 1);
    this->peer.Send(From<PlayerColor>(1));
    EXPECT_EQ(this->peer.Expect<PlayerColor>(NetMessageType::PlayerColor).color, 2);
    ASSERT_TRUE(DrainUntil([]() { return !Calls("Tarnhold::GameState_Menu::SetPlayerColor 1 2").empty(); }));
    EXPECT_EQ(this->client->GetPlayersInLobby(), 2);
    EXPECT_EQ(Calls("Tarnhold::GameState_Menu::UpdatePlayerFrame"),
              (Strings{ "Tarnhold::GameState_Menu::UpdatePlayerFrame 0 Host",
                        "Tarnhold::GameState_Menu::UpdatePlayerFrame 1 Bob" }));

    // the host's settings and everybody ready: teams, shares and the phase flag
    LobbySettings settings;
    settings.deployTime = 30;
    settings.towersPerTeam = 2;
    this->client->Send(&settings);
    EXPECT_EQ(this->peer.Expect<LobbySettings>(NetMessageType::LobbySettings).towersPerTeam, 2);
    this->SendFromClient(From<PlayerReady>(0));
    ASSERT_TRUE(DrainUntil([]() { return !Calls("Tarnhold::GameState_Menu::SetPlayerReady 0").empty(); }));
    this->peer.Send(From<PlayerReady>(1));
    ASSERT_TRUE(DrainUntil([this]() { return this->client->IsPhaseDone(); }));
    EXPECT_EQ(Calls("Tarnhold::GameState_Menu::SetPlayerReady"),
              (Strings{ "Tarnhold::GameState_Menu::SetPlayerReady 0", "Tarnhold::GameState_Menu::SetPlayerReady 1" }));
    EXPECT_EQ(this->client->GetTowersPerTeam(), 2);
    EXPECT_EQ(this->client->GetOwnTeamIndex(), 0);
    EXPECT_EQ(this->client->GetNumTeams(), 2);
    EXPECT_EQ(this->client->GetFirstOwnTowerIndex(), 0);
    EXPECT_EQ(this->client->GetOwnTowerCount(), 2);
    this->client->ClearPhaseDone();

    // deploy: the own placement comes back to the own team only
    EnterState("GameState_Deploy");
    TowerPlaced mine = Placed(0, 1, 1, 4.0f);
    this->client->Send(&mine);
    this->peer.Send(Placed(1, 0, 2, 9.0f));
    ASSERT_TRUE(DrainUntil([]() { return Entity("0:1") != nullptr; }));
    EXPECT_EQ(Entity("0:1")->GetInt(Attr::ColorID), 1);
    EXPECT_FLOAT_EQ(this->client->GetTowerPositions()[1].x, 4.0f);
    EXPECT_TRUE(IsLocked("0:1"));

    // battle: the other team's towers arrive, locked, without a position entry
    this->SendFromClient(From<PhaseDone>(0));
    this->peer.Send(From<PhaseDone>(1));
    ASSERT_TRUE(DrainUntil([this]() { return this->client->IsPhaseDone(); }));
    this->client->StartBattle();
    EnterState("GameState_Battle");
    this->peer.Send(Placed(1, 0, 2, 9.0f));
    ASSERT_TRUE(DrainUntil([]() { return Entity("1:0") != nullptr; }));
    EXPECT_EQ(Entity("1:0")->GetInt(Attr::ColorID), 2);
    EXPECT_TRUE(IsLocked("1:0"));
    EXPECT_FLOAT_EQ(this->client->GetTowerPositions()[0].x, 1000.0f);

    // shots: the host stamps them; only the own one is kept
    Shot shot = From<Shot>(0);
    shot.towerIndex = 1;
    this->client->Send(&shot);
    ASSERT_TRUE(DrainUntil([this]() { return this->client->GetOwnLastProjectile().isvalid(); }));
    Shot theirs = From<Shot>(1);
    theirs.teamIndex = 1;
    this->peer.Send(theirs);
    ASSERT_TRUE(DrainUntil([]() { return Entity("1") != nullptr; }));
    EXPECT_EQ(Entity("0")->GetInt(Attr::ProjectileID), 0);
    EXPECT_EQ(Entity("1")->GetInt(Attr::ProjectileID), 1);
    EXPECT_EQ(this->client->GetOwnLastProjectile()->GetInt(Attr::ProjectileID), 0);

    // the other player gives up: the host's colour wins
    this->peer.Send(From<PlayerLost>(1));
    ASSERT_TRUE(DrainUntil([this]() { return this->client->IsWon(); }));
    EXPECT_FALSE(this->client->IsLost());

    // the host goes away: handled once
    ClearCalls();
    EnterState("GameState_Menu");
    this->server->Shutdown();
    ASSERT_TRUE(DrainUntil([this]() { return this->client->IsConnectionLost(); }));
    this->client->ProcessMessages();
    EXPECT_EQ(Calls("Tarnhold::GameState_Menu::ShowNewGamePage").size(), 1u);
}
