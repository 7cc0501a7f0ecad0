//------------------------------------------------------------------------------
//  tests/framework/util/angularfeedbacklooptest.cc
//------------------------------------------------------------------------------
#include "util/angularfeedbackloop.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Turns an angle toward a goal by feedback and checks that it takes the shorter way, through 0
// where that is nearer. A loop gets Reset, then SetGoal, then Update with an absolute time, and
// the expected states come from the closed form of repeated proportional steps.
const float TwoPi = 6.2831855f;
} // namespace

TEST(AngularFeedbackLoopTest, AnglesNormaliseAndMeasureTheShorterWay)
{
    struct Case
    {
        float a;
        float b;
        float distance;
    };
    // The sign gives the direction from a to b: 0.1 to TwoPi - 0.1 is 6.083 raw, and -0.2 once a
    // full turn is taken off.
    for (const Case& c : { Case{ 0.1f, 0.3f, 0.2f }, Case{ 0.1f, TwoPi - 0.1f, -0.2f }, Case{ TwoPi - 0.1f, 0.1f, 0.2f },
             Case{ -0.1f, 0.1f, 0.2f }, Case{ 0.0f, 3.0f, 3.0f }, Case{ 0.0f, 3.5f, 3.5f - TwoPi } })
    {
        EXPECT_NEAR(AngularFeedbackLoop::AngularDistance(c.a, c.b), c.distance, 1e-5f) << c.a << " " << c.b;
    }
    EXPECT_NEAR(AngularFeedbackLoop::NormalizeAngle(-0.5f), TwoPi - 0.5f, 1e-6f);
    EXPECT_NEAR(AngularFeedbackLoop::NormalizeAngle(TwoPi + 0.5f), 0.5f, 1e-6f);
}

TEST(AngularFeedbackLoopTest, TurnsAcrossTheSeamAndStaysInOneTurn)
{
    AngularFeedbackLoop loop;
    loop.Reset(0.0, 0.001f, -6.0f, 0.1f);
    loop.SetGoal(TwoPi - 0.1f);
    loop.Update(0.01);
    // ten steps of 0.6 % of the remaining error, the short way through 0
    const float expected = 0.1f - 0.2f * (1.0f - std::pow(1.0f - 0.006f, 10.0f));
    EXPECT_NEAR(loop.GetState(), expected, 1e-5f);
    // Some 490 further steps carry the state below 0, so it must wrap to about 6.19.
    loop.Update(0.5);
    EXPECT_GE(loop.GetState(), 0.0f);
    EXPECT_LT(loop.GetState(), TwoPi);
    EXPECT_NEAR(AngularFeedbackLoop::AngularDistance(loop.GetState(), loop.GetGoal()), 0.0f, 0.2f);
}

TEST(AngularFeedbackLoopTest, SettlesOnTheGoalAndCatchesUpAtMostHalfASecond)
{
    AngularFeedbackLoop loop;
    // A gain of 1000 times a step of 0.001 removes the whole error in one step, hence the exact
    // comparison.
    loop.Reset(0.0, 0.001f, -1000.0f, 1.0f);
    loop.SetGoal(2.0f);
    loop.Update(0.1);
    EXPECT_EQ(loop.GetState(), 2.0f);

    AngularFeedbackLoop slow;
    slow.Reset(0.0, 0.001f, -1.0f, 0.0f);
    slow.SetGoal(1.0f);
    // 500 steps leave 0.999^500, about 0.61 of the error, so the state ends near 0.39; without the
    // limit it would be almost 1.
    slow.Update(100.0);
    // only the last half second of steps is made
    EXPECT_NEAR(slow.GetState(), 1.0f - std::pow(1.0f - 0.001f, 500.0f), 2e-3f);
}
