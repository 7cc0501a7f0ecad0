//------------------------------------------------------------------------------
//  flycamtest.cc
//
//  The fly camera of the deploy state on the test level: the start position
//  of each team, the key speed, the camera box found around (0, 20, 0).
//------------------------------------------------------------------------------
#include "flycamlevel.h"
#include "gamestate_deploy.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "input2/inputevent.h"
#include "input2/inputserver.h"
#include "kernel/ntimeserver.h"
#include "net/gameclient.h"
#include "net/netmessages.h"

#include <cmath>
#include <tuple>
#include <vector>

namespace
{
using Input2::Key;
using Tarnhold::GameState_AbstractFlyCam;

/// a vector as text, for failure messages
std::string
Show(const vector3& v)
{
    return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
}

class FlyCamTest : public FlyCamLevelTest
{
};

// One row of the start position test: the team index handed to the client and the world position
// its camera must begin at.
struct StartCase
{
    int team;
    vector3 position;
};

class FlyCamStartTest : public FlyCamLevelTest, public testing::WithParamInterface<StartCase>
{
};

TEST_P(FlyCamStartTest, TheCameraStartsAtTheTeamsStartPositionLookingLevel)
{
    const StartCase& c = GetParam();
    // SetUpMatch leaves the player in team 0, so the assignment delivered below is what makes the
    // second case a team 1 player. ProcessMessages has to run before EnterDeploy, because Deliver
    // merely hands the record over as the receive thread would.
    this->SetUpMatch(0);
    NetMessage::TeamAssignment team;
    team.teamIndex = (int8_t)c.team;
    team.teamSize = 1;
    team.numTeams = 2;
    Deliver(team);
    GameClient::Instance()->ProcessMessages();
    this->EnterDeploy();
    const matrix44& camera = Graphics::Server::Instance()->GetCamera()->GetTransform();
    EXPECT_TRUE(camera.GetPosition().IsEqual(c.position, 1e-5f)) << Show(camera.GetPosition());
    // A camera looks along its own negative z axis. The start positions look along +z, so the
    // camera's z axis must come out as (0, 0, -1); its zero y component is the level view.
    EXPECT_TRUE(camera.GetZAxis().IsEqual(vector3(0, 0, -1), 1e-5f)) << Show(camera.GetZAxis());
    // The goal starts at the camera's own position, so there is nothing to glide to on entry.
    EXPECT_TRUE(GameState_AbstractFlyCam::GetGoalPosition().IsEqual(c.position, 1e-5f));
    // the match client keeps the start entity's own transform
    EXPECT_TRUE(GameClient::Instance()->GetFlyCamStartTransform().GetPosition().IsEqual(c.position, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(Teams, FlyCamStartTest,
    testing::Values(StartCase{ 0, vector3(0, 20, -50) }, StartCase{ 1, vector3(0, 20, 50) }));

TEST_F(FlyCamTest, HoldingUpSpeedsTheGoalUpToAboutTwoUnitsAFrame)
{
    this->SetUpMatch(0);
    this->EnterDeploy();
    // away from the screen edges
    MoveMouse(0.5f, 0.5f);
    Hold(Key::Up);
    std::vector<float> steps;
    for (int i = 0; i < 24; i++)
    {
        // Each step is the goal's z after the frame minus its z before it, so the list holds
        // speeds and not positions.
        const float before = GameState_AbstractFlyCam::GetGoalPosition().z;
        this->Frame();
        steps.push_back(GameState_AbstractFlyCam::GetGoalPosition().z - before);
    }
    for (int i = 0; i < 20; i++)
    {
        // The key adds 0.1 to the speed per frame, beginning with a frame that does not move: step
        // 0 is 0, step 1 is 0.1 and step 19 is 1.9. Together they carry the goal 19 units, from z
        // = -50 to -31, still far from the box wall at z = 100.
        EXPECT_NEAR(steps[i], 0.1f * i, 1e-4f) << "frame " << i;
    }
    // then it swings by 0.1 a frame about 2; where the swing starts depends on the rounding of the sums
    for (int i = 20; i < 24; i++)
    {
        // This admits steps from 1.9 to 2.1 with a little room for rounding. The next check also
        // wants neighbouring steps 0.1 apart, so a constant 2.0 would fail.
        EXPECT_NEAR(steps[i], 2.0f, 0.1001f) << "frame " << i;
        EXPECT_NEAR(std::fabs(steps[i] - steps[i - 1]), 0.1f, 1e-4f) << "frame " << i;
    }
}

TEST_F(FlyCamTest, TheWheelLowersOrRaisesTheGoalByThreeOncePerFrame)
{
    this->SetUpMatch(0);
    this->EnterDeploy();
    MoveMouse(0.5f, 0.5f);
    this->Frame();
    // Two forward events still lower the goal by 3 and not by 6. From the start height of 20 the
    // goal goes to 17 and then back to 20, clear of the box's floor and ceiling.
    for (const auto& [type, events, dy] : { std::tuple{ Input2::InputEvent::WheelForward, 2, -3.0f },
                                            std::tuple{ Input2::InputEvent::WheelBackward, 1, 3.0f } })
    {
        const float before = GameState_AbstractFlyCam::GetGoalPosition().y;
        for (int i = 0; i < events; i++)
        {
            Input2::InputEvent event;
            event.SetType(type);
            event.SetRelMousePos(vector2(0.5f, 0.5f));
            // The events are queued before a single Frame call, so they fall into the same frame.
            Input2::InputServer::Instance()->PutEvent(event);
        }
        this->Frame();
        EXPECT_NEAR(GameState_AbstractFlyCam::GetGoalPosition().y - before, dy, 1e-4f) << events;
    }
}

TEST_F(FlyCamTest, AWindowsEdgeScrollsTheViewOnlyWhileTheWindowHasTheKeyboardFocus)
{
    this->SetUpMatch(0);
    this->EnterDeploy();
    // the cursor last seen at the right edge, as when it left the window there
    MoveMouse(0.99f, 0.5f);
    SetGameWindowFocus(false);
    const vector3 before = GameState_AbstractFlyCam::GetGoalPosition();
    // One frame would prove nothing, since even a scrolling view moves by 0 on its first step. By
    // the third frame a scroll would show.
    for (int i = 0; i < 3; i++)
    {
        this->Frame();
    }
    EXPECT_TRUE(GameState_AbstractFlyCam::GetGoalPosition().IsEqual(before, 0.0f));
    SetGameWindowFocus(true);
    // the first step moves at the speed of rest, 0
    this->Frame();
    this->Frame();
    EXPECT_GT(std::fabs(GameState_AbstractFlyCam::GetGoalPosition().x - before.x), 0.0f);
}

TEST_F(FlyCamTest, GameOverFliesOnFromTheDeployCameraOnceAFrame)
{
    this->SetUpMatch(0);
    // The clock is pinned before the deploy state starts, so the times set further down continue
    // from a known 100.0.
    nTimeServer::Instance()->SetTime(100.0);
    this->EnterDeploy();
    MoveMouse(0.5f, 0.5f);
    Hold(Key::Right);
    for (int i = 0; i < 5; i++)
    {
        this->Frame();
    }
    Lift(Key::Right);
    const vector3 goal = GameState_AbstractFlyCam::GetGoalPosition();
    // With the view along +z, right is -x. At the step sizes of the speed test, five frames add up
    // to 0 + 0.1 + 0.2 + 0.3 + 0.4 = 1.0, well past the 0.5 asked for here.
    ASSERT_LT(goal.x, -0.5f);
    GameClient::Instance()->SendLost();
    // Frame returns the name of the state wanted next; the test makes the switch itself with
    // SetState.
    ASSERT_EQ(this->Frame(), "GameState_GameOver");
    this->app->SetState("GameState_GameOver");
    // the goal and the camera box are kept
    EXPECT_TRUE(GameState_AbstractFlyCam::GetGoalPosition().IsEqual(goal, 0.0f));
    EXPECT_TRUE(GameState_AbstractFlyCam::ClampToCamBox(vector3(130, 20, 0)).IsEqual(vector3(100, 20, 0), 1e-4f));
    // the camera glides to the goal: after a second 99.9 % of the way
    this->Frame();
    const vector3 start = Graphics::Server::Instance()->GetCamera()->GetTransform().GetPosition();
    for (int i = 1; i <= 20; i++)
    {
        // Twenty steps of 0.05 take the time from 100.05 to 101.0, which is the one second of the
        // glide.
        nTimeServer::Instance()->SetTime(100.0 + 0.05 * i);
        this->Frame();
    }
    this->Frame();
    const vector3 reached = Graphics::Server::Instance()->GetCamera()->GetTransform().GetPosition();
    // A glide of 99.9 % leaves 0.001 of the distance, and the bound allows twice that. The added
    // 1e-4 keeps the check meaningful when the camera started close to the goal.
    EXPECT_LT((reached - goal).Length(), 0.002f * (start - goal).Length() + 1e-4f) << Show(reached);

    // keys move the goal from rest by one step a frame, as in every fly-camera state
    Hold(Key::Up);
    std::vector<float> steps;
    for (int i = 0; i < 3; i++)
    {
        const float before = GameState_AbstractFlyCam::GetGoalPosition().z;
        this->Frame();
        steps.push_back(GameState_AbstractFlyCam::GetGoalPosition().z - before);
    }
    // Moving the goal twice per frame would give 0.1, 0.5 and 0.9 instead of 0, 0.1 and 0.2.
    EXPECT_NEAR(steps[0], 0.0f, 1e-4f);
    EXPECT_NEAR(steps[1], 0.1f, 1e-4f);
    EXPECT_NEAR(steps[2], 0.2f, 1e-4f);
}

// One row of the clamp test: a goal, the point it must be clamped to, and a label that names the
// row in a failure message.
struct ClampCase
{
    const char* what;
    vector3 goal;
    vector3 clamped;
};

class FlyCamClampTest : public FlyCamLevelTest, public testing::WithParamInterface<ClampCase>
{
};

TEST_P(FlyCamClampTest, AGoalOutsideTheCamBoxEndsOnTheWallsItCrossed)
{
    const ClampCase& c = GetParam();
    this->SetUpMatch(0);
    // The box is looked up on entering the deploy state, so ClampToCamBox has walls to work with
    // from here on.
    this->EnterDeploy();
    const vector3 clamped = GameState_AbstractFlyCam::ClampToCamBox(c.goal);
    EXPECT_TRUE(clamped.IsEqual(c.clamped, 1e-4f)) << c.what << ": " << Show(clamped);
}

// Axes are clamped independently: the corner row crosses three walls and (-150, 90, 120) becomes
// (-100, 60, 100), while the "-z" row keeps its x of 5. The floor row ends at y = 1, the box's
// inner face, and not at the ground's 0.
INSTANTIATE_TEST_SUITE_P(Walls, FlyCamClampTest,
    testing::Values(ClampCase{ "inside", vector3(10, 20, -30), vector3(10, 20, -30) },
                    ClampCase{ "+x", vector3(130, 20, 0), vector3(100, 20, 0) },
                    ClampCase{ "-z", vector3(5, 20, -180), vector3(5, 20, -100) },
                    ClampCase{ "floor", vector3(0, -4, 0), vector3(0, 1, 0) },
                    ClampCase{ "ceiling corner", vector3(-150, 90, 120), vector3(-100, 60, 100) }));

using FlyCamDeathTest = FlyCamLevelTest;

TEST_F(FlyCamDeathTest, ALevelWithoutCamBoxEndsWithTheDataError)
{
    // In this style googletest starts the test program afresh for the child process and runs this
    // test again from its beginning, instead of continuing in a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The flag has to be set before the level loads, because that is when the boxes are added.
    withoutCamBox = true;
    this->SetUpMatch(0);
    // The expected text is a regular expression matched against the child's stderr, hence the
    // escaped brackets.
    EXPECT_EXIT(this->EnterDeploy(), testing::ExitedWithCode(Application::App::ExitDataError),
                "Problem: level 'nightlevel': no wall of the fly camera's box \\(physics category 'FlyCamBox'\\) "
                "around the point \\(0, 20, 0\\)");
}
} // namespace
