//------------------------------------------------------------------------------
//  lyingpeertest.cc
//
//  The host's match client and server in one process on loopback, and a
//  scripted guest that lies about its team: nothing it claims for another
//  team shows on the host's screen.
//------------------------------------------------------------------------------
#include "game/entity.h"
#include "net/gameserver.h"
#include "net/nethost.h"
#include "net/netmessages.h"
#include "support/clientrecord.h"
#include "towergame/clientworld.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace NetMessage;

namespace
{
using TestSupport::From;

class LyingPeerTest : public ClientWorld
{
protected:
    void SetUp() override
    {
        ClientWorld::SetUp();
        this->server = GameServer::Instance();
        this->HostOnLoopback();
    }

    /// the host's client (team 0) and the liar (team 1) through the lobby into the deploy phase, two towers a team
    void StartMatch()
    {
        PlayerJoined own;
        std::strcpy(own.name, "Host");
        this->client->Send(&own);
        ASSERT_TRUE(DrainUntil([this]() { return this->client->GetOwnColorIndex() == 1; }));
        ASSERT_TRUE(this->liar.Connect(this->server->GetHost()->GetPort()));
        PlayerJoined joined;
        std::strcpy(joined.name, "Mallory");
        this->liar.Send(joined);
        ASSERT_EQ(this->liar.Expect<PlayerJoined>(NetMessageType::PlayerJoined).header.clientId, 1);
        this->liar.Send(From<PlayerColor>(1));
        ASSERT_TRUE(DrainUntil([]() { return !Calls("Tarnhold::GameState_Menu::SetPlayerColor 1 2").empty(); }));
        LobbySettings settings;
        settings.towersPerTeam = 2;
        this->client->Send(&settings);
        this->SendFromClient(From<PlayerReady>(0));
        ASSERT_TRUE(DrainUntil([]() { return !Calls("Tarnhold::GameState_Menu::SetPlayerReady 0").empty(); }));
        this->liar.Send(From<PlayerReady>(1));
        ASSERT_TRUE(DrainUntil([this]() { return this->client->IsPhaseDone(); }));
        ASSERT_EQ(this->client->GetOwnTeamIndex(), 0);
        ASSERT_EQ(this->client->GetNumTeams(), 2);
        this->client->ClearPhaseDone();
        EnterState("GameState_Deploy");
    }

    /// send a record from the host's client
    template<class RECORD> void SendFromClient(const RECORD& record) { this->client->Send(&record); }

    /// the liar's placement of a tower of a team
    void Place(int32_t team, int index)
    {
        TowerPlaced placed = From<TowerPlaced>(1);
        placed.teamIndex = team;
        placed.towerIndex = (int8_t)index;
        placed.colorIndex = 2;
        this->liar.Send(placed);
    }

    GameServer* server = nullptr;
    MatchPeer liar;
};
} // namespace

TEST_F(LyingPeerTest, TowersAndShotsClaimedForAnotherTeamShowOnNoScreen)
{
    this->StartMatch();
    // deploying, a placement for the host's team would have become one of the host's own towers
    this->Place(0, 1);
    this->SendFromClient(From<PhaseDone>(0));
    this->liar.Send(From<PhaseDone>(1));
    ASSERT_TRUE(DrainUntil([this]() { return this->client->IsPhaseDone(); }));
    EXPECT_EQ(Entity("0:1"), nullptr);
    EXPECT_EQ(this->client->GetOwnTeamTowerCount(), 0);

    // in the battle, a placement goes to every other team: an absurd team made a ghost tower there, and a shot
    // from a tower of the host's team flew on every screen
    this->client->StartBattle();
    EnterState("GameState_Battle");
    this->Place(99, 0);
    this->Place(2147483647, 0);
    Shot shot = From<Shot>(1);
    shot.teamIndex = 0;
    this->liar.Send(shot);
    this->Place(1, 0);
    ASSERT_TRUE(DrainUntil([]() { return Entity("1:0") != nullptr; }));
    for (const char* ghost : { "99:0", "2147483647:0", "1" })
    {
        EXPECT_EQ(Entity(ghost), nullptr) << ghost;
    }
}
