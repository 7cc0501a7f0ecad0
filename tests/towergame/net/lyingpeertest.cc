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
#include <map>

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

// 30 reports of the liar's own towers naming the host as killer and 5 naming the absent client 7: the host's
// table counted 30 punks, lost its own row, name and winner star to a row made for 7, and its HUD told 35 punks
TEST_F(LyingPeerTest, ForgedPunkReportsLeaveTheHostsTableAndHudTrue)
{
    this->StartMatch();
    this->Place(1, 0);
    this->Place(1, 1);
    this->SendFromClient(From<PhaseDone>(0));
    this->liar.Send(From<PhaseDone>(1));
    ASSERT_TRUE(DrainUntil([this]() { return this->client->IsPhaseDone(); }));
    this->client->StartBattle();
    EnterState("GameState_Battle");
    ClearCalls();

    TowerDestroyed report = From<TowerDestroyed>(1);
    report.teamIndex = 1;
    for (int32_t killer : { 0, 7 })
    {
        report.killerId = killer;
        for (int i = 0; i < (killer == 0 ? 30 : 5); i++)
        {
            this->liar.Send(report);
        }
    }
    // the win comes after every report was handled
    this->liar.Send(From<PlayerLost>(1));
    ASSERT_TRUE(DrainUntil([this]() { return this->client->IsWon(); }));
    this->SendFromClient(From<StatsRequest>(0));
    ASSERT_TRUE(DrainUntil([this]() { return this->client->GetPlayerStats().GetRows().size() == 2; }));

    // the liar had two towers to lose
    EXPECT_EQ(Calls("TowerHud::ShowPunkNotice").size(), 2u);
    const std::map<int, PlayerStats> rows = this->client->GetPlayerStats().GetRows();
    EXPECT_STREQ(rows.at(0).name, "Host");
    EXPECT_EQ(rows.at(0).winner, 1);
    EXPECT_EQ(rows.at(0).didPunk, 2);
    EXPECT_STREQ(rows.at(1).name, "Mallory");
    EXPECT_EQ(rows.at(1).wasPunked, 2);
}
