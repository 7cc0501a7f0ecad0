//------------------------------------------------------------------------------
//  switchtowertest.cc
//
//  The switch-tower state on the test level: choosing the tower to control,
//  teleporting an own tower and the wait after the controlled tower is lost.
//  The own towers stand where the host's placements put them; each is one
//  Tower box whose physics entity names the tower.
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "flycamlevel.h"
#include "game/entity.h"
#include "gamestate_switchtower.h"
#include "ingamemenu.h"
#include "kernel/ntimeserver.h"
#include "managers/entitymanager.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "physics/collidecategory.h"
#include "physics/contactpoint.h"
#include "physics/filterset.h"
#include "physics/server.h"
#include "standingtower.h"
#include "towerhud.h"

#include <cstring>

namespace SwitchTowerTest
{
using Properties::StandingTower;

using Input2::Key;
using Input2::MouseButton;
using NetMessage::TowerMoved;
using NetMessage::TowerOccupied;
using Tarnhold::GameState_SwitchTower;

/// where the mouse finds the own towers 0 and 1, and a free spot of the deployment area
const vector2 TowerMouse[] = { vector2(0.5f, 0.9f), vector2(0.3f, 0.9f) };
const vector2 FreeSpotMouse(0.7f, 0.9f);
/// the engine time on entering
const double StartTime = 100.0;

/// the engine's time, which the match client reads here (other suites give it clocks of their own)
double
EngineTime()
{
    return nTimeServer::Instance()->GetTime();
}

class SwitchTowerTest : public FlyCamLevelTest
{
protected:
    void AddToWorld() override { StandingTower::AddTo(this->world); }

    /// from the deploy state into the switch-tower state, the own towers 0 and 1 placed under their mouse spots
    GameState_SwitchTower* Enter()
    {
        GameClient::Instance()->SetClock(EngineTime);
        this->SetUpMatch(0);
        nTimeServer::Instance()->SetTime(StartTime);
        this->EnterDeploy();
        this->Point(TowerMouse[0]);
        for (int index : { 0, 1 })
        {
            NetMessage::TowerPlaced placed;
            placed.teamIndex = 0;
            placed.towerIndex = (int8_t)index;
            placed.colorIndex = 4;
            const matrix44 at = At(GroundUnder(TowerMouse[index]));
            std::memcpy(placed.transform, &at.m[0][0], sizeof(placed.transform));
            Deliver(placed);
        }
        this->Frame();
        this->app->SetState("GameState_SwitchTower");
        // the deploy state's leave announces the placements
        for (int i = 0; i < 2; i++)
        {
            this->host.Expect<NetMessage::TowerPlaced>(NetMessageType::TowerPlaced);
        }
        return static_cast<GameState_SwitchTower*>(this->app->FindStateHandler("GameState_SwitchTower"));
    }
    /// the mouse at a spot, two frames later: the mouse ray uses the view of the last frame drawn
    void Point(const vector2& spot) const
    {
        MoveMouse(spot.x, spot.y);
        this->Frame();
        this->Frame();
    }
    /// a button down and up before the next frame; the frame's result
    std::string Click(MouseButton::Code button) const
    {
        Button(button, true);
        Button(button, false);
        return this->Frame();
    }
    /// the ground point under a mouse spot
    static vector3 GroundUnder(const vector2& spot)
    {
        Physics::FilterSet ground;
        ground.SetCollideBits(Physics::Environment);
        const Physics::ContactPoint* contact =
            Physics::Server::Instance()->GetClosestContactUnderMouse(spot, 1000.0f, ground);
        EXPECT_NE(nullptr, contact);
        return contact ? contact->GetPosition() : vector3();
    }
    /// a transform at a position
    static matrix44 At(const vector3& position)
    {
        matrix44 m;
        m.SetPosition(position);
        return m;
    }
    /// the own tower of an index
    static Game::Entity* Tower(int index) { return GameClient::Instance()->FindTower(index); }
    /// the live entity of a graphics resource, or null
    static Game::Entity* WithGraphics(const char* resource)
    {
        return Managers::EntityManager::Instance()->GetEntityByAttr(Attr::Attribute(Attr::Graphics, nString(resource)),
                                                                   true, false);
    }
    /// the next TowerOccupied record as (occupied, team, tower)
    std::vector<int> NextOccupied()
    {
        const TowerOccupied record = this->host.Expect<TowerOccupied>(NetMessageType::TowerOccupied);
        EXPECT_EQ(record.header.clientId, 0);
        return { record.occupied, record.teamIndex, record.towerIndex };
    }
    /// the host's occupied flag of an own tower, as every client receives it
    static void Occupy(int index)
    {
        TowerOccupied occupied;
        occupied.occupied = 1;
        occupied.towerIndex = index;
        Deliver(occupied, 1);
    }
    /// pick an own tower for teleport with the middle button, the wait being over
    void PickForTeleport(int index)
    {
        nTimeServer::Instance()->SetTime(StartTime + 8.5);
        this->Point(TowerMouse[index]);
        this->Click(MouseButton::MiddleButton);
    }
    /// nothing more arrived at the host
    void ExpectNoRecord() { EXPECT_TRUE(this->host.Receive(200).empty()); }
};

TEST_F(SwitchTowerTest, TheFirstChoiceOccupiesTheTowerAndGoesToBattle)
{
    this->Enter();
    GameClient* client = GameClient::Instance();
    ASSERT_NE(Tower(1), nullptr);
    this->Point(TowerMouse[1]);
    EXPECT_EQ(this->Click(MouseButton::LeftButton), "GameState_Battle");
    // leaving the current tower (none yet), then occupying the chosen one
    EXPECT_EQ(this->NextOccupied(), (std::vector<int>{ 0, 0, -1 }));
    EXPECT_EQ(this->NextOccupied(), (std::vector<int>{ 1, 0, 1 }));
    this->host.Expect<NetMessage::TornloberSpawned>(NetMessageType::TornloberSpawned);
    EXPECT_EQ(client->GetCurrentTowerIndex(), 1);

    // in tower 1 after the battle: a later choice only leaves it, and the Tornlober walks
    client->SetCurrentTowerEntity(Tower(1));
    this->Point(TowerMouse[0]);
    EXPECT_EQ(this->Click(MouseButton::LeftButton), "GameState_FollowTornlober");
    EXPECT_EQ(this->NextOccupied(), (std::vector<int>{ 0, 0, 1 }));
    this->host.Expect<NetMessage::TornloberTarget>(NetMessageType::TornloberTarget);
    EXPECT_EQ(client->GetCurrentTowerIndex(), 1);
}

TEST_F(SwitchTowerTest, TheCurrentTowerIsChosenOnlyWhenNoOtherIsFree)
{
    this->Enter();
    GameClient* client = GameClient::Instance();
    client->SetCurrentTowerEntity(Tower(0));
    client->SetCurrentTowerIndex(0);
    this->Point(TowerMouse[0]);
    EXPECT_EQ(this->Click(MouseButton::LeftButton), "GameState_SwitchTower");
    this->ExpectNoRecord();

    // a team mate sits in tower 1
    Occupy(1);
    this->Frame();
    EXPECT_EQ(this->Click(MouseButton::LeftButton), "GameState_Battle");
    EXPECT_EQ(this->NextOccupied(), (std::vector<int>{ 0, 0, 0 }));
    EXPECT_EQ(this->NextOccupied(), (std::vector<int>{ 1, 0, 0 }));
}

TEST_F(SwitchTowerTest, ClicksBesideTheOwnTowersChooseNothing)
{
    this->Enter();
    // the ground, then a tower of the other team
    this->Point(FreeSpotMouse);
    EXPECT_EQ(this->Click(MouseButton::LeftButton), "GameState_SwitchTower");
    Tower(1)->SetString(Attr::Name, "1:1");
    this->Point(TowerMouse[1]);
    EXPECT_EQ(this->Click(MouseButton::LeftButton), "GameState_SwitchTower");
    this->ExpectNoRecord();
}

TEST_F(SwitchTowerTest, ATeleportPickBeforeTheWaitIsOverDoesNothing)
{
    this->Enter();
    nTimeServer::Instance()->SetTime(StartTime + 7.9);
    this->Point(TowerMouse[0]);
    this->Click(MouseButton::MiddleButton);
    EXPECT_EQ(WithGraphics("towers/tower_01_red"), nullptr);
    EXPECT_EQ(WithGraphics("effects/tower_selection"), nullptr);
    EXPECT_EQ(GameClient::Instance()->GetPendingTower(), -1);
}

TEST_F(SwitchTowerTest, TheTKeyPicksLikeTheMiddleButton)
{
    this->Enter();
    nTimeServer::Instance()->SetTime(StartTime + 8.5);
    this->Point(TowerMouse[1]);
    Press(Key::T_Key);
    this->Frame();
    EXPECT_NE(WithGraphics("effects/tower_selection"), nullptr);
    EXPECT_EQ(GameClient::Instance()->GetPendingTower(), 1);
}

TEST_F(SwitchTowerTest, APickedTowerIsTeleportedToAGreenSpot)
{
    this->Enter();
    this->PickForTeleport(0);
    GameClient* client = GameClient::Instance();
    // the pick: selection effect on the tower, its spot released, a ghost and the deployment area
    Game::Entity* effect = WithGraphics("effects/tower_selection");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->GetTransform().GetPosition().IsEqual(Tower(0)->GetTransform().GetPosition(), 1e-5f));
    EXPECT_FLOAT_EQ(client->GetTowerPositions()[0].x, 1000.0f);
    EXPECT_NE(WithGraphics("deploymentareas/nightlevel_2_0"), nullptr);

    // the ghost follows the mouse: green on a free spot of the area
    this->Point(FreeSpotMouse);
    const vector3 spot = GroundUnder(FreeSpotMouse);
    Game::Entity* ghost = WithGraphics("towers/tower_01_green");
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->GetTransform().GetPosition().IsEqual(spot, 1e-3f));

    // pressed and released there: the frame after the release sends the teleport and removes the helpers
    Button(MouseButton::LeftButton, true);
    this->Frame();
    Button(MouseButton::LeftButton, false);
    this->Frame();
    EXPECT_EQ(this->Frame(), "GameState_SwitchTower");
    const TowerMoved moved = this->host.Expect<TowerMoved>(NetMessageType::TowerMoved);
    EXPECT_EQ(moved.header.clientId, 0);
    EXPECT_EQ(moved.teamIndex, 0);
    EXPECT_EQ(moved.towerIndex, 0);
    EXPECT_TRUE(vector3(moved.transform[12], moved.transform[13], moved.transform[14]).IsEqual(spot, 1e-3f));
    EXPECT_EQ(WithGraphics("towers/tower_01_green"), nullptr);
    EXPECT_EQ(WithGraphics("effects/tower_selection"), nullptr);
    EXPECT_EQ(WithGraphics("deploymentareas/nightlevel_2_0"), nullptr);
    EXPECT_EQ(client->GetPendingTower(), -1);
    // the wait starts again
    EXPECT_FALSE(client->IsTeleportTimeUp());
}

TEST_F(SwitchTowerTest, TheSelectionEffectFollowsItsTowerTeleportedByAMate)
{
    this->Enter();
    this->PickForTeleport(0);
    TowerMoved moved;
    moved.teamIndex = 0;
    moved.towerIndex = 0;
    const matrix44 target = At(vector3(-20.0f, 0.0f, -30.0f));
    std::memcpy(moved.transform, &target.m[0][0], sizeof(moved.transform));
    // the level's effect bank has no "tower_teleport": the teleport runs without it
    Deliver(moved, 1);
    this->Frame();
    Game::Entity* effect = WithGraphics("effects/tower_selection");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->GetTransform().GetPosition().IsEqual(target.GetPosition(), 1e-5f));
}

TEST_F(SwitchTowerTest, ARedGhostKeepsThePickAndEscapeCancelsIt)
{
    this->Enter();
    this->PickForTeleport(0);
    GameClient* client = GameClient::Instance();
    // beside tower 1 the ghost is red; a release there sends nothing and keeps the pick
    this->Point(TowerMouse[1]);
    ASSERT_NE(WithGraphics("towers/tower_01_red"), nullptr);
    this->Click(MouseButton::MiddleButton);
    this->ExpectNoRecord();
    ASSERT_NE(WithGraphics("towers/tower_01_red"), nullptr);

    Press(Key::Escape);
    this->Frame();
    EXPECT_EQ(WithGraphics("towers/tower_01_red"), nullptr);
    EXPECT_EQ(WithGraphics("effects/tower_selection"), nullptr);
    EXPECT_EQ(client->GetPendingTower(), -1);
    // the tower's spot blocks again; the next Escape opens the menu
    EXPECT_TRUE(client->GetTowerPositions()[0].IsEqual(Tower(0)->GetTransform().GetPosition(), 1e-5f));
    EXPECT_TRUE(InGameMenu::Instance()->IsHidden());
    Press(Key::Escape);
    this->Frame();
    EXPECT_FALSE(InGameMenu::Instance()->IsHidden());
}

TEST_F(SwitchTowerTest, APendingTeleportWhoseTowerIsGoneIsCancelled)
{
    this->Enter();
    this->PickForTeleport(1);
    ASSERT_NE(WithGraphics("effects/tower_selection"), nullptr);
    Managers::EntityManager::Instance()->DeleteEntity(Tower(1));
    this->Frame();
    this->Frame();
    EXPECT_EQ(WithGraphics("effects/tower_selection"), nullptr);
    EXPECT_EQ(WithGraphics("towers/tower_01_red"), nullptr);
    EXPECT_EQ(WithGraphics("towers/tower_01_green"), nullptr);
    EXPECT_EQ(GameClient::Instance()->GetPendingTower(), -1);
}

TEST_F(SwitchTowerTest, TheCurrentTowerIsTeleportedOnlyWhenTheOthersAreGone)
{
    this->Enter();
    GameClient* client = GameClient::Instance();
    client->SetCurrentTowerEntity(Tower(0));
    this->PickForTeleport(0);
    EXPECT_EQ(WithGraphics("effects/tower_selection"), nullptr);
    EXPECT_EQ(client->GetPendingTower(), -1);

    Managers::EntityManager::Instance()->DeleteEntity(Tower(1));
    this->Frame();
    this->Click(MouseButton::MiddleButton);
    EXPECT_NE(WithGraphics("effects/tower_selection"), nullptr);
    EXPECT_EQ(client->GetPendingTower(), 0);
}

TEST_F(SwitchTowerTest, AfterTheControlledTowerIsLostOnlyTheWorldRunsForFiveSeconds)
{
    GameState_SwitchTower* state = this->Enter();
    this->PickForTeleport(0);
    ASSERT_NE(WithGraphics("effects/tower_selection"), nullptr);
    const double now = nTimeServer::Instance()->GetTime();
    state->OnCurrentTowerDestroyed(now + 5.0);
    TowerHud* hud = TowerHud::Instance();
    hud->ArmFiveSecondTimer(true);
    // no input is handled: Escape does not cancel the pick
    Press(Key::Escape);
    this->Frame();
    EXPECT_NE(WithGraphics("effects/tower_selection"), nullptr);
    EXPECT_TRUE(hud->punkCountdownActive);
    nTimeServer::Instance()->SetTime(now + 5.0);
    Press(Key::Escape);
    this->Frame();
    EXPECT_EQ(WithGraphics("effects/tower_selection"), nullptr);
    EXPECT_FALSE(hud->punkCountdownActive);
}

TEST_F(SwitchTowerTest, LeavingRemovesThePickAndExitClosesTheMatch)
{
    GameState_SwitchTower* state = this->Enter();
    this->PickForTeleport(0);
    ASSERT_NE(WithGraphics("deploymentareas/nightlevel_2_0"), nullptr);
    state->OnStateLeave("GameState_GameOver");
    this->Frame();
    EXPECT_EQ(WithGraphics("effects/tower_selection"), nullptr);
    EXPECT_EQ(WithGraphics("deploymentareas/nightlevel_2_0"), nullptr);
    EXPECT_EQ(WithGraphics("towers/tower_01_green"), nullptr);
    ASSERT_FALSE(OpenResources().empty());
    // the deploy state's leave for "Exit" closes the HUD, the punk output and the menu
    state->OnStateLeave("Exit");
    EXPECT_TRUE(OpenResources().empty());
}

TEST_F(SwitchTowerTest, ATeamThatPlacedNoTowerHasLostWhenTheBattleBegins)
{
    GameClient::Instance()->SetClock(EngineTime);
    this->SetUpMatch(0);
    this->EnterDeploy();
    this->Frame();
    this->app->SetState("GameState_SwitchTower");
    this->host.Expect<NetMessage::PlayerLost>(NetMessageType::PlayerLost);
    this->host.Expect<NetMessage::PhaseDone>(NetMessageType::PhaseDone);
    EXPECT_TRUE(GameClient::Instance()->IsLost());
    EXPECT_EQ(this->Frame(), "GameState_GameOver");
}

TEST_F(SwitchTowerTest, TheEndOfTheMatchLeadsToGameOver)
{
    this->Enter();
    GameClient::Instance()->SendLost();
    EXPECT_EQ(this->Frame(), "GameState_GameOver");
}
} // namespace SwitchTowerTest
