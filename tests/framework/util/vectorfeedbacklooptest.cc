//------------------------------------------------------------------------------
//  tests/framework/util/vectorfeedbacklooptest.cc
//------------------------------------------------------------------------------
#include "util/vectorfeedbackloop.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
/// the state after steps of state += step * gain * (state - goal), computed in closed form
float
Expected(float start, float goal, float step, float gain, int steps)
{
    return goal + (start - goal) * std::pow(1.0f + step * gain, (float)steps);
}
} // namespace

TEST(VectorFeedbackLoopTest, StartsAtZeroWithStepOneMillisecondAndGainMinusOne)
{
    VectorFeedbackLoop loop;
    loop.SetGoal(vector3(1.0f, 0.0f, 0.0f));
    loop.Update(0.01);
    // ten steps of 0.001 s with gain -1
    EXPECT_NEAR(loop.GetState().x, Expected(0.0f, 1.0f, 0.001f, -1.0f, 10), 1e-6f);
}

TEST(VectorFeedbackLoopTest, FollowsTheGoalOnEveryAxisInFixedSteps)
{
    VectorFeedbackLoop loop;
    loop.Reset(10.0, 0.0001f, -7.0f, vector3(0.0f, 2.0f, -4.0f));
    EXPECT_EQ(loop.GetGoal().y, 2.0f);
    loop.SetGoal(vector3(1.0f, 1.0f, 1.0f));
    loop.Update(10.1);
    const vector3& s = loop.GetState();
    // about half way after 0.1 s with gain -7
    EXPECT_NEAR(s.x, 0.5f, 0.01f);
    EXPECT_NEAR(s.x, Expected(0.0f, 1.0f, 0.0001f, -7.0f, 1000), 1e-3f);
    EXPECT_NEAR(s.y, Expected(2.0f, 1.0f, 0.0001f, -7.0f, 1000), 1e-3f);
    // within one step of the closed form: the float step makes the count 1000 or 1001
    EXPECT_NEAR(s.z, Expected(-4.0f, 1.0f, 0.0001f, -7.0f, 1000), 4e-3f);
}

TEST(VectorFeedbackLoopTest, ATimeBeforeTheStoredTimeRestartsThereWithoutMoving)
{
    VectorFeedbackLoop loop;
    loop.Reset(5.0, 0.001f, -10.0f, vector3(0.0f, 0.0f, 0.0f));
    loop.SetGoal(vector3(1.0f, 0.0f, 0.0f));
    loop.Update(4.0);
    EXPECT_EQ(loop.GetState().x, 0.0f);
    // the stored time is now 4: one more step reaches 4.001
    loop.Update(4.001);
    EXPECT_NEAR(loop.GetState().x, 0.01f, 1e-6f);
}

TEST(VectorFeedbackLoopTest, ALagOverHalfASecondIsCutToHalfASecond)
{
    VectorFeedbackLoop lagging;
    lagging.Reset(0.0, 0.001f, -2.0f, vector3(0.0f, 0.0f, 0.0f));
    lagging.SetGoal(vector3(1.0f, 0.0f, 0.0f));
    lagging.Update(2.0);

    VectorFeedbackLoop halfSecond;
    halfSecond.Reset(1.5, 0.001f, -2.0f, vector3(0.0f, 0.0f, 0.0f));
    halfSecond.SetGoal(vector3(1.0f, 0.0f, 0.0f));
    halfSecond.Update(2.0);

    EXPECT_FLOAT_EQ(lagging.GetState().x, halfSecond.GetState().x);
    EXPECT_NEAR(lagging.GetState().x, Expected(0.0f, 1.0f, 0.001f, -2.0f, 500), 1e-3f);
}

TEST(VectorFeedbackLoopDeathTest, AStepOfZeroIsRefused)
{
    VectorFeedbackLoop loop;
    EXPECT_DEATH(loop.Reset(0.0, 0.0f, -1.0f, vector3(0.0f, 0.0f, 0.0f)), "step > 0.0f");
}
