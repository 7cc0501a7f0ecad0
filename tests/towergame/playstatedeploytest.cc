//------------------------------------------------------------------------------
//  playstatedeploytest.cc
//
//  The play states after the deploy state: leaving for "Exit" closes the
//  match through the deploy state's leave (the HUD, the punk output and the
//  in-game menu close), and the battle keeps the level music going.
//------------------------------------------------------------------------------
#include "audio/audioentity.h"
#include "flycamlevel.h"
#include "gamestate_deploy.h"
#include "ingamemenu.h"
#include "towerhud.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class PlayStateDeployTest : public FlyCamLevelTest, public testing::WithParamInterface<const char*>
{
protected:
    /// true while a window of a GUI resource is open
    static bool IsOpen(const nString& resource)
    {
        const std::vector<std::string> open = OpenResources();
        return std::find(open.begin(), open.end(), resource.Get()) != open.end();
    }
};
} // namespace

TEST_P(PlayStateDeployTest, ExitClosesTheMatchThroughTheDeployStatesLeave)
{
    this->SetUpMatch(0);
    this->EnterDeploy();
    this->app->SetState(GetParam());
    ASSERT_TRUE(IsOpen(TowerHud::GetGuiResourceName("tower_ui")));
    ASSERT_TRUE(IsOpen(TowerHud::GetGuiResourceName("punkoutput")));
    ASSERT_TRUE(IsOpen(TowerHud::GetGuiResourceName("in_game_menu")));
    this->app->GetCurrentStateHandler()->OnStateLeave("Exit");
    EXPECT_FALSE(IsOpen(TowerHud::GetGuiResourceName("tower_ui")));
    EXPECT_FALSE(IsOpen(TowerHud::GetGuiResourceName("punkoutput")));
    EXPECT_FALSE(IsOpen(TowerHud::GetGuiResourceName("in_game_menu")));
}

INSTANTIATE_TEST_SUITE_P(States, PlayStateDeployTest,
                         testing::Values("GameState_Battle", "GameState_FollowTornlober"));

TEST_F(PlayStateDeployTest, TheBattleRestartsTheLevelThemeWhenTheMusicEnded)
{
    this->SetUpMatch(0);
    Tarnhold::GameState_Deploy* deploy = this->EnterDeploy();
    this->app->SetState("GameState_Battle");
    ASSERT_NE(deploy->GetMusic(), nullptr);
    deploy->GetMusic()->Stop();
    this->app->GetCurrentStateHandler()->OnFrame();
    ASSERT_NE(deploy->GetMusic(), nullptr);
    EXPECT_STREQ(deploy->GetMusic()->GetResourceName().Get(), "Level1_Theme");
    EXPECT_TRUE(deploy->GetMusic()->IsPlaying());
}
