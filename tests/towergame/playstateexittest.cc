//------------------------------------------------------------------------------
//  playstateexittest.cc
//
//  Leaving a play state for "Exit" after the deploy state closes the match
//  through the deploy state's leave: the HUD, the punk output and the
//  in-game menu close.
//------------------------------------------------------------------------------
#include "flycamlevel.h"
#include "ingamemenu.h"
#include "towerhud.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class PlayStateExitTest : public FlyCamLevelTest, public testing::WithParamInterface<const char*>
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

TEST_P(PlayStateExitTest, ExitClosesTheMatchThroughTheDeployStatesLeave)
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

INSTANTIATE_TEST_SUITE_P(States, PlayStateExitTest,
                         testing::Values("GameState_Battle", "GameState_FollowTornlober"));
