//------------------------------------------------------------------------------
//  deploytest.cc
//
//  The deploy state on the test level: the pending tower's colour, placing
//  towers, the countdown and the ready handshake, Escape, the end of the
//  phase and the leave for "Exit".
//------------------------------------------------------------------------------
#include "attrids/coreattrids.h"
#include "audio/audioentity.h"
#include "flycamlevel.h"
#include "game/entity.h"
#include "gfx/recording/calllog.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx2/nd3d9server.h"
#include "gamestate_deploy.h"
#include "ingamemenu.h"
#include "kernel/ntimeserver.h"
#include "managers/entitymanager.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "ui/element.h"

#include <cstdio>

namespace
{
using Input2::Key;
using Input2::MouseButton;
using Tarnhold::GameState_Deploy;

/// the mouse over team 0's deployment area, away from the screen edges
const float AreaMouseX = 0.5f;
const float AreaMouseY = 0.9f;

class DeployTest : public FlyCamLevelTest
{
protected:
    /// into the deploy state with the mouse over the deployment area, after two frames
    GameState_Deploy* Deploy(int deployTime)
    {
        this->SetUpMatch(deployTime);
        nTimeServer::Instance()->SetTime(100.0);
        GameState_Deploy* deploy = this->EnterDeploy();
        MoveMouse(AreaMouseX, AreaMouseY);
        // the mouse ray uses the view of the last frame drawn
        this->Frame();
        this->Frame();
        return deploy;
    }
    /// the pending tower's position
    static vector3 PendingPosition(GameState_Deploy* deploy)
    {
        return deploy->GetPendingTower()->GetTransform().GetPosition();
    }
    /// a left click: down and up before the next frame; the frame's result
    std::string LeftClick() const
    {
        Button(MouseButton::LeftButton, true);
        Button(MouseButton::LeftButton, false);
        return this->Frame();
    }
    /// click with the mouse at a height over the area, the host echoing the placement; the tower index placed
    int PlaceTower(float mouseX)
    {
        MoveMouse(mouseX, AreaMouseY);
        this->Frame();
        this->LeftClick();
        const NetMessage::TowerPlaced placed = this->host.Expect<NetMessage::TowerPlaced>(NetMessageType::TowerPlaced);
        EchoPlacement(placed);
        // the cursor goes back onto the placed tower
        this->Frame();
        return placed.towerIndex;
    }
    /// the host's copy of a placement, as every client receives it
    static void EchoPlacement(const NetMessage::TowerPlaced& placed)
    {
        Deliver(placed, placed.header.clientId);
    }
    /// the element's visibility
    static bool Visible(const char* name)
    {
        UI::Element* element = Element(name);
        EXPECT_NE(nullptr, element) << name;
        return element && element->IsVisible();
    }
};

TEST_F(DeployTest, ThePendingTowerIsRedCloserThanTenUnitsToAnOwnTower)
{
    GameState_Deploy* deploy = this->Deploy(0);
    const vector3 spot = PendingPosition(deploy);
    ASSERT_GT(spot.z, AreaMinZ);
    ASSERT_LT(spot.z, AreaMaxZ);
    EXPECT_NEAR(spot.y, 0.0f, 1e-3f);
    EXPECT_TRUE(deploy->IsPlacementValid());
    EXPECT_EQ(std::string(deploy->GetPendingTower()->GetString(Attr::Graphics).Get()), "towers/tower_01_green");

    // heights do not count; the comparison is strictly below 10 units
    Util::Array<vector3>& positions = GameClient::Instance()->GetTowerPositions();
    positions[1] = vector3(spot.x + 9.99f, 30.0f, spot.z);
    this->Frame();
    EXPECT_FALSE(deploy->IsPlacementValid());
    EXPECT_EQ(std::string(deploy->GetPendingTower()->GetString(Attr::Graphics).Get()), "towers/tower_01_red");
    positions[1] = vector3(spot.x + 10.0f, 30.0f, spot.z);
    this->Frame();
    EXPECT_TRUE(deploy->IsPlacementValid());
}

TEST_F(DeployTest, OutsideTheDeploymentAreaThePendingTowerIsRed)
{
    GameState_Deploy* deploy = this->Deploy(0);
    ASSERT_TRUE(deploy->IsPlacementValid());
    // the ground beyond the area's far edge
    MoveMouse(0.5f, 0.6f);
    this->Frame();
    EXPECT_GT(PendingPosition(deploy).z, AreaMaxZ);
    EXPECT_FALSE(deploy->IsPlacementValid());
    // a click there places nothing
    this->LeftClick();
    EXPECT_TRUE(this->host.Receive(200).empty());
    EXPECT_EQ(deploy->GetNextTowerToPlace(), 0);
}

TEST_F(DeployTest, ClicksPlaceTheTowersThenReadyDeclaresReadyOnce)
{
    GameState_Deploy* deploy = this->Deploy(0);
    EXPECT_EQ(Text("TowersLeftLabel"), "2");
    EXPECT_FALSE(Element("ReadyButton")->IsEnabled());
    const vector3 first = PendingPosition(deploy);
    this->LeftClick();
    NetMessage::TowerPlaced placed = this->host.Expect<NetMessage::TowerPlaced>(NetMessageType::TowerPlaced);
    EXPECT_EQ(placed.header.clientId, 0);
    EXPECT_EQ(placed.teamIndex, 0);
    EXPECT_EQ(placed.towerIndex, 0);
    EXPECT_EQ(placed.colorIndex, 4);
    EXPECT_TRUE(vector3(placed.transform[12], placed.transform[13], placed.transform[14]).IsEqual(first, 1e-5f));
    EXPECT_EQ(Text("TowersLeftLabel"), "1");

    // the host's copy makes the spot taken for the next tower, once the cursor is back on the tower
    EchoPlacement(placed);
    this->Frame();
    this->Frame();
    EXPECT_FALSE(deploy->IsPlacementValid());
    MoveMouse(0.3f, AreaMouseY);
    this->Frame();
    ASSERT_TRUE(deploy->IsPlacementValid());
    this->LeftClick();
    placed = this->host.Expect<NetMessage::TowerPlaced>(NetMessageType::TowerPlaced);
    EXPECT_EQ(placed.towerIndex, 1);
    EXPECT_EQ(Text("TowersLeftLabel"), "0");
    EXPECT_TRUE(Element("ReadyButton")->IsEnabled());

    // all placed: the pending tower hides
    this->Frame();
    EXPECT_EQ(deploy->GetNextTowerToPlace(), 2);
    EXPECT_FALSE(this->host.Receive(200).size());

    EXPECT_FALSE(Visible("WaitingForOtherPlayers"));
    this->Click("ReadyButton");
    this->host.Expect<NetMessage::PhaseDone>(NetMessageType::PhaseDone);
    EXPECT_TRUE(deploy->IsReady());
    EXPECT_TRUE(Visible("WaitingForOtherPlayers"));
    EXPECT_FALSE(Element("ReadyButton")->IsEnabled());
    // ready is sent once
    this->Click("ReadyButton");
    EXPECT_TRUE(this->host.Receive(200).empty());
}

TEST_F(DeployTest, HoldingTheButtonTurnsThePendingTowerTowardTheMouseAndPlacesItTurned)
{
    GameState_Deploy* deploy = this->Deploy(0);
    const vector3 spot = PendingPosition(deploy);
    Button(MouseButton::LeftButton, true);
    this->Frame();
    // the ground point beside the tower: left on the screen of a camera looking along +z is +x
    MoveMouse(0.3f, AreaMouseY);
    this->Frame();
    const matrix44& turned = deploy->GetPendingTower()->GetTransform();
    EXPECT_TRUE(turned.GetPosition().IsEqual(spot, 1e-5f));
    EXPECT_NEAR(turned.GetZAxis().y, 0.0f, 1e-5f);
    EXPECT_GT(turned.GetZAxis().x, 0.5f);
    Button(MouseButton::LeftButton, false);
    this->Frame();
    const NetMessage::TowerPlaced placed = this->host.Expect<NetMessage::TowerPlaced>(NetMessageType::TowerPlaced);
    EXPECT_TRUE(vector3(placed.transform[8], placed.transform[9], placed.transform[10]).IsEqual(turned.GetZAxis(), 1e-5f));
    EXPECT_TRUE(vector3(placed.transform[12], placed.transform[13], placed.transform[14]).IsEqual(spot, 1e-5f));
}

TEST_F(DeployTest, LettingGoAfterATurnPutsTheCursorBackOntoThePendingTower)
{
    GameState_Deploy* deploy = this->Deploy(0);
    Gfx::CallLog& calls = static_cast<Gfx::RecordingDevice*>(nD3D9Server::Instance()->GetD3D9Device())->GetLog();
    calls.Clear();
    Button(MouseButton::LeftButton, true);
    this->Frame();
    MoveMouse(0.3f, AreaMouseY);
    this->Frame();
    EXPECT_EQ(calls.Count("SetCursorPosition(*"), 0) << "no warp while the button is held";
    // the release places the tower; the frame after it puts the cursor back
    Button(MouseButton::LeftButton, false);
    this->Frame();
    EXPECT_EQ(deploy->GetNextTowerToPlace(), 1);
    this->Frame();
    ASSERT_EQ(calls.Count("SetCursorPosition(*"), 1);
    // back where the mouse was when the tower was put down
    const nDisplayMode2& mode = nD3D9Server::Instance()->GetDisplayMode();
    int x = -1;
    int y = -1;
    for (const std::string& call : calls.GetLines())
    {
        std::sscanf(call.c_str(), "SetCursorPosition(%d, %d", &x, &y);
    }
    EXPECT_NEAR(x, AreaMouseX * mode.GetWidth(), 2.0);
    EXPECT_NEAR(y, AreaMouseY * mode.GetHeight(), 2.0);
}

struct CountdownCase
{
    double seconds;
    const char* label;
    bool iconVisible;
};

class DeployCountdownTest : public DeployTest, public testing::WithParamInterface<CountdownCase>
{
};

TEST_P(DeployCountdownTest, TheLabelShowsTheSecondsLeftRoundedUp)
{
    const CountdownCase& c = GetParam();
    this->Deploy(5);
    nTimeServer::Instance()->SetTime(100.0 + c.seconds);
    this->Frame();
    EXPECT_EQ(Text("TimeLabel"), c.label) << c.seconds;
    EXPECT_EQ(Visible("MessageIcon"), c.iconVisible) << c.seconds;
    EXPECT_TRUE(this->host.Receive(100).empty());
}

INSTANTIATE_TEST_SUITE_P(Seconds, DeployCountdownTest,
    testing::Values(CountdownCase{ 0.0, "6", true }, CountdownCase{ 2.4, "3", true },
                    CountdownCase{ 2.5, "3", false }, CountdownCase{ 4.0, "2", false },
                    CountdownCase{ 4.001, "1", false }, CountdownCase{ 4.999, "1", false }));

TEST_F(DeployTest, WhenTheTimeRunsOutThePlayerIsReady)
{
    GameState_Deploy* deploy = this->Deploy(5);
    nTimeServer::Instance()->SetTime(105.0);
    this->Frame();
    this->host.Expect<NetMessage::PhaseDone>(NetMessageType::PhaseDone);
    EXPECT_TRUE(deploy->IsReady());
    EXPECT_TRUE(Visible("WaitingForOtherPlayers"));
    // ready shows the pending tower red
    this->Frame();
    EXPECT_FALSE(deploy->IsPlacementValid());
    this->LeftClick();
    EXPECT_TRUE(this->host.Receive(200).empty());
}

TEST_F(DeployTest, ADeployTimeOfZeroRunsNoCountdown)
{
    GameState_Deploy* deploy = this->Deploy(0);
    nTimeServer::Instance()->SetTime(100000.0);
    this->Frame();
    EXPECT_EQ(Text("TimeLabel"), "");
    EXPECT_FALSE(deploy->IsReady());
    EXPECT_TRUE(this->host.Receive(200).empty());
}

TEST_F(DeployTest, EscapeCancelsAMoveBeforeItOpensTheInGameMenu)
{
    GameState_Deploy* deploy = this->Deploy(0);
    ASSERT_EQ(this->PlaceTower(0.5f), 0);
    ASSERT_EQ(this->PlaceTower(0.3f), 1);
    ASSERT_EQ(deploy->GetNextTowerToPlace(), 2);
    // a tower picked to move
    GameClient::Instance()->SetPendingTower(1);
    Press(Key::Escape);
    this->Frame();
    EXPECT_EQ(GameClient::Instance()->TakePendingTower(), -1);
    EXPECT_TRUE(InGameMenu::Instance()->IsHidden());
    Press(Key::Escape);
    this->Frame();
    EXPECT_FALSE(InGameMenu::Instance()->IsHidden());
}

TEST_F(DeployTest, AReleaseAtAValidSpotMovesThePickedTower)
{
    GameState_Deploy* deploy = this->Deploy(0);
    ASSERT_EQ(this->PlaceTower(0.5f), 0);
    ASSERT_EQ(this->PlaceTower(0.3f), 1);
    // tower 0 picked to move: its own spot no longer blocks
    GameClient* client = GameClient::Instance();
    client->SetPendingTower(0);
    client->GetTowerPositions()[0] = vector3(1000, 1000, 1000);
    MoveMouse(0.7f, AreaMouseY);
    this->Frame();
    ASSERT_TRUE(deploy->IsPlacementValid());
    const vector3 spot = PendingPosition(deploy);
    this->LeftClick();
    const NetMessage::TowerMoved moved = this->host.Expect<NetMessage::TowerMoved>(NetMessageType::TowerMoved);
    EXPECT_EQ(moved.header.clientId, 0);
    EXPECT_EQ(moved.teamIndex, 0);
    EXPECT_EQ(moved.towerIndex, 0);
    EXPECT_TRUE(vector3(moved.transform[12], moved.transform[13], moved.transform[14]).IsEqual(spot, 1e-5f));
    EXPECT_EQ(client->TakePendingTower(), -1);
}

TEST_F(DeployTest, TheHostsPhaseDoneLeadsToSwitchTowerWithThePlacementsSent)
{
    GameState_Deploy* deploy = this->Deploy(0);
    ASSERT_EQ(this->PlaceTower(0.5f), 0);
    ASSERT_EQ(this->PlaceTower(0.3f), 1);
    ASSERT_EQ(GameClient::Instance()->GetOwnTeamTowerCount(), 2);

    Deliver(NetMessage::PhaseDone());
    EXPECT_EQ(this->Frame(), "GameState_SwitchTower");
    const Ptr<Game::Entity> pendingTower = deploy->GetPendingTower();
    this->app->SetState("GameState_SwitchTower");
    for (int index : { 0, 1 })
    {
        NetMessage::TowerPlaced placed = this->host.Expect<NetMessage::TowerPlaced>(NetMessageType::TowerPlaced);
        EXPECT_EQ(placed.towerIndex, index);
    }
    EXPECT_TRUE(Managers::EntityManager::Instance()->HasDelayedJob(pendingTower));
    EXPECT_TRUE(IsWindowOpen("tower_ui"));
    EXPECT_FALSE(IsWindowOpen("deploy_ui"));
}

TEST_F(DeployTest, LosingTheMatchLeadsToGameOver)
{
    this->Deploy(0);
    GameClient::Instance()->SendLost();
    EXPECT_EQ(this->Frame(), "GameState_GameOver");
}

TEST_F(DeployTest, TheExitLeaveClosesTheMatchsWindowsMusicAndWorld)
{
    GameState_Deploy* deploy = this->Deploy(0);
    const Ptr<Audio::AudioEntity> music = deploy->GetMusic();
    ASSERT_TRUE(music.isvalid());
    ASSERT_TRUE(IsWindowOpen("deploy_ui"));
    ASSERT_TRUE(IsWindowOpen("in_game_menu"));
    // as every play state runs it
    deploy->OnStateLeave("Exit");
    EXPECT_TRUE(OpenResources().empty());
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(nullptr, Managers::EntityManager::Instance()->GetEntityByAttr(
                           Attr::Attribute(Attr::Name, nString("startpos_2_0")), true, false));
    // a second "Exit" (the score state's, then the program's) does nothing more
    deploy->OnStateLeave("Exit");
    EXPECT_TRUE(OpenResources().empty());
    EXPECT_TRUE(this->host.Receive(200).empty());
}

TEST_F(DeployTest, WithoutTheDeployWindowTheCountdownAndPlacementStillRun)
{
    // a resource without a canvas
    this->WritePlainResources({ "gui/deploy_ui", "gui/deploy_ui_43" });
    GameState_Deploy* deploy = this->Deploy(5);
    EXPECT_FALSE(IsWindowOpen("deploy_ui"));
    this->LeftClick();
    EXPECT_EQ(this->host.Expect<NetMessage::TowerPlaced>(NetMessageType::TowerPlaced).towerIndex, 0);
    nTimeServer::Instance()->SetTime(105.0);
    this->Frame();
    this->host.Expect<NetMessage::PhaseDone>(NetMessageType::PhaseDone);
    EXPECT_TRUE(deploy->IsReady());
}
} // namespace
