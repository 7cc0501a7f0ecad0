//------------------------------------------------------------------------------
//  tests/towergame/battletest.cc
//
//  The battle state over the test level: a missing tower, the held Space
//  key, the in-game menu switching the tower's input and crosshair, the
//  centred cursor, and the wreck view with its five seconds of world.
//------------------------------------------------------------------------------
#include "foundation/net/nettestutil.h"
#include "game/entity.h"
#include "gamestate_battle.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "ingamemenu.h"
#include "input2/inputserver.h"
#include "kernel/ntimeserver.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "playstatefixture.h"
#include "properties/towerinputproperty.h"
#include "properties/towerproperty.h"
#include "towerhud.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
/// the battle on own tower 0 at (5, 0, 7)
class BattleTest : public PlayStateTest
{
protected:
    void SetUp() override
    {
        PlayStateTest::SetUp();
        this->tower = this->MakeTower(0, vector3(5.0f, 0.0f, 7.0f));
        // The battle finds its tower through this index when it is entered, so it is set before
        // any test calls Enter.
        this->client->SetCurrentTowerIndex(0);
    }

    void TearDown() override
    {
        // The menu is reached through a global instance and a test may end with it open, so it is
        // closed here before the base fixture is taken down.
        InGameMenu::Instance()->Hide();
        PlayStateTest::TearDown();
    }

    /// true while the tower takes input
    bool TowerInputEnabled() const
    {
        // The cast is unchecked: the tower must still exist and carry this property.
        return static_cast<Properties::TowerInputProperty*>(
                   this->tower->FindProperty(Properties::TowerInputProperty::RTTI))
            ->IsEnabled();
    }

    // Only the Custom mode counts as shown; every other visibility mode reads as hidden.
    static bool CursorShown()
    {
        return nGfxServer2::Instance()->GetCursorVisibility() == nGfxServer2::Custom;
    }

    Game::Entity* tower = nullptr;
};
} // namespace

TEST_F(BattleTest, EnteringFocusesTheCurrentTowerAndAMissingOneLeavesAtTheFirstFrameWithoutInput)
{
    this->Enter("GameState_Battle");
    EXPECT_EQ(this->client->GetCurrentTowerEntity(), this->tower);
    EXPECT_FALSE(CursorShown());
    EXPECT_EQ(DepthOfField(), (std::vector<float>{ 50.0f, 700.0f, 10.0f, 3.0f }));
    EXPECT_EQ(this->StateFrame(), "GameState_Battle");

    // Only tower 0 was made, so index 3 names no tower. Entering still works, and the state asks
    // to leave at its first frame.
    this->client->SetCurrentTowerIndex(3);
    this->Enter("GameState_Battle");
    // Armed by hand, so that the check at the end proves the state switched the countdown off and
    // not that it never ran.
    TowerHud::Instance()->ArmFiveSecondTimer(true);
    Press(Input2::Key::Escape);
    EXPECT_EQ(this->StateFrame(), "GameState_SwitchTower");
    // the input did not run: Escape opened no menu
    EXPECT_FALSE(InGameMenu::Instance()->IsShown());
    EXPECT_FALSE(TowerHud::Instance()->punkCountdownActive);
}

TEST_F(BattleTest, SpaceSwitchesTowersWhileHeldNotOnlyInTheFrameItWentDown)
{
    this->Enter("GameState_Battle");
    Hold(Input2::Key::Space);
    // an input frame passes: Space is held but no longer went down
    Input2::InputServer::Instance()->BeginFrame();
    Input2::InputServer::Instance()->EndFrame();
    EXPECT_EQ(this->StateFrame(), "GameState_SwitchTower");
    // The release also needs an input frame to pass before the next state frame is checked.
    Release(Input2::Key::Space);
    Input2::InputServer::Instance()->BeginFrame();
    Input2::InputServer::Instance()->EndFrame();
    EXPECT_EQ(this->StateFrame(), "GameState_Battle");
}

TEST_F(BattleTest, TheMenuTurnsTheTowerInputAndCrosshairOffUntilItIsClosed)
{
    this->Enter("GameState_Battle");
    ASSERT_TRUE(CrosshairVisible());
    Press(Input2::Key::Escape);
    EXPECT_EQ(this->StateFrame(), "GameState_Battle");
    ASSERT_TRUE(InGameMenu::Instance()->IsShown());
    EXPECT_TRUE(CursorShown());
    // The tower's input and the crosshair are checked only after this second frame, the first with
    // the menu already open.
    EXPECT_EQ(this->StateFrame(), "GameState_Battle");
    EXPECT_FALSE(TowerInputEnabled());
    EXPECT_FALSE(CrosshairVisible());

    InGameMenu::Instance()->Hide();
    // Closing the menu is followed by one state frame before input, crosshair and cursor are
    // expected back.
    EXPECT_EQ(this->StateFrame(), "GameState_Battle");
    EXPECT_TRUE(TowerInputEnabled());
    EXPECT_TRUE(CrosshairVisible());
    EXPECT_FALSE(CursorShown());
}

TEST_F(BattleTest, EnteringWhileTheMenuIsShownKeepsTheTowerInputOffAndLeavingTurnsItOn)
{
    InGameMenu::Instance()->Show();
    // No state frame runs before the checks, so entering must itself take account of an open menu.
    this->Enter("GameState_Battle");
    EXPECT_FALSE(TowerInputEnabled());
    EXPECT_FALSE(CrosshairVisible());
    EXPECT_TRUE(CursorShown());

    // The menu is still open here; leaving the battle must give the input back regardless, or the
    // tower would stay deaf in the next state.
    this->Enter("TestLevel");
    EXPECT_TRUE(TowerInputEnabled());
}

TEST_F(BattleTest, TheCursorIsCentredOnlyWhileTheGameWindowHasTheKeyboardFocus)
{
    this->Enter("GameState_Battle");
    this->StateFrame();
    EXPECT_TRUE(CursorMoves().empty());

    SetGameWindowFocus(true);
    this->StateFrame();
    const nDisplayMode2& mode = nGfxServer2::Instance()->GetDisplayMode();
    nString centre;
    // Integer halves, so a width of 1023 would give 511. The list compared below must hold exactly
    // this one move, as only one frame ran with focus.
    centre.Format("SetCursorPosition(%d, %d, 0x0)", mode.GetWidth() / 2, mode.GetHeight() / 2);
    EXPECT_EQ(CursorMoves(), std::vector<std::string>{ centre.Get() });
}

TEST_F(BattleTest, ALostTowerShowsItsWreckForFiveSecondsOfWorldThenSwitchesTowers)
{
    // the start view looks along +x
    matrix44 start;
    start.RotateY(1.5707964f);
    start.SetPosition(vector3(100.0f, 30.0f, -20.0f));
    this->client->GetFlyCamStartTransform() = start;
    // The clock is set by hand, so the five seconds run from 10.0 to 15.0 whatever the test's real
    // duration.
    nTimeServer::Instance()->SetTime(10.0);
    this->Enter("GameState_Battle");
    ASSERT_EQ(this->client->GetCurrentTowerEntity(), this->tower);

    Properties::TowerProperty* property =
        static_cast<Properties::TowerProperty*>(this->tower->FindProperty(Properties::TowerProperty::RTTI));
    // Enough damage to destroy the tower. The camera is checked with no state frame in between, so
    // the wreck view must be in place when this call returns.
    property->TakeDamage(1000, 4);
    const matrix44& view = Graphics::Server::Instance()->GetCamera()->GetTransform();
    vector3 back = -start.GetZAxis();
    back.Normalize();
    // The camera stands 40 units from the wreck, along the negated z axis of the start view, and
    // takes that direction as its own z axis. The start position (100, 30, -20) plays no part, and
    // since the axis is level the height stays 0.
    const vector3 expected = vector3(5.0f, 0.0f, 7.0f) + back * 40.0f;
    EXPECT_TRUE(view.GetPosition().IsEqual(expected, 0.001f)) << view.GetPosition().x << " " << view.GetPosition().z;
    EXPECT_TRUE(view.GetZAxis().IsEqual(back, 0.001f));
    EXPECT_TRUE(view.GetYAxis().IsEqual(vector3(0.0f, 1.0f, 0.0f), 0.001f));

    // world only: neither Space nor Escape act
    Hold(Input2::Key::Space);
    Press(Input2::Key::Escape);
    // The loss was at 10.0, so 14.99 is still inside the wait. Space is held throughout and would
    // otherwise switch towers at the first of these frames.
    for (double t : { 10.0, 12.0, 14.99 })
    {
        nTimeServer::Instance()->SetTime(t);
        EXPECT_EQ(this->StateFrame(), "GameState_Battle") << t;
    }
    EXPECT_FALSE(InGameMenu::Instance()->IsShown());
    EXPECT_TRUE(TowerHud::Instance()->punkCountdownActive);
    nTimeServer::Instance()->SetTime(15.0);
    EXPECT_EQ(this->StateFrame(), "GameState_SwitchTower");
    EXPECT_FALSE(TowerHud::Instance()->punkCountdownActive);
}

TEST_F(BattleTest, ALostTowerGivesTheSwitchTowerStateItsFiveSecondsToo)
{
    // two placed towers of the team keep the match going without tower 0
    for (int8_t index : { 1, 2 })
    {
        NetMessage::TowerPlaced placed;
        placed.teamIndex = 1;
        placed.towerIndex = index;
        // Gives -20 for tower 1 and -40 for tower 2, so the two don't share a place.
        placed.transform[12] = -20.0f * index;
        this->host->Send(placed);
    }
    // The messages arrive over the network, and the count changes only as the client processes
    // them, so the condition itself does the processing on each try.
    NetTest::WaitUntil([this]() {
        this->client->ProcessMessages();
        return this->client->GetOwnTeamTowerCount() >= 2;
    }, std::chrono::seconds(20));
    // Catches a wait that ran out as well as a surplus tower. Tower 0 from the set-up is not part
    // of this count.
    ASSERT_EQ(this->client->GetOwnTeamTowerCount(), 2);
    // The battle is entered first to make tower 0 the current tower entity, which the switch state
    // must then keep.
    this->Enter("GameState_Battle");
    this->Enter("GameState_SwitchTower");
    ASSERT_EQ(this->client->GetCurrentTowerEntity(), this->tower);
    nTimeServer::Instance()->SetTime(10.0);
    static_cast<Properties::TowerProperty*>(this->tower->FindProperty(Properties::TowerProperty::RTTI))
        ->TakeDamage(1000, 4);
    // No state frame has run since the damage, so the loss itself must have armed the countdown.
    ASSERT_TRUE(TowerHud::Instance()->punkCountdownActive);
    nTimeServer::Instance()->SetTime(14.99);
    this->StateFrame();
    EXPECT_TRUE(TowerHud::Instance()->punkCountdownActive);
    // the wait is over: the state disarms the HUD's countdown
    nTimeServer::Instance()->SetTime(15.0);
    // Here the returned name means that the state stays as it is; only the countdown ends.
    EXPECT_EQ(this->StateFrame(), "GameState_SwitchTower");
    EXPECT_FALSE(TowerHud::Instance()->punkCountdownActive);
}
