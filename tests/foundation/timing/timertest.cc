//------------------------------------------------------------------------------
//  tests/foundation/timing/timertest.cc
//------------------------------------------------------------------------------
#include "core/sysfunc.h"
#include "timing/timer.h"

#include <gtest/gtest.h>

TEST(TimerTest, NewTimerIsStoppedAtZero)
{
    Timing::Timer timer;
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.GetTime(), 0.0);
    EXPECT_EQ(timer.GetTicks(), 0);
}

TEST(TimerTest, TimeSpentStoppedIsNotCounted)
{
    Timing::Timer timer;
    timer.Start();
    Core::SysFunc::Sleep(0.1);
    timer.Stop();
    double firstRun = timer.GetTime();
    Core::SysFunc::Sleep(0.3);
    EXPECT_EQ(timer.GetTime(), firstRun) << "a stopped timer must not advance";
    timer.Start();
    Core::SysFunc::Sleep(0.1);
    timer.Stop();
    EXPECT_GE(timer.GetTime(), 0.2);
    EXPECT_LT(timer.GetTime(), 0.45) << "the stopped 0.3 s must not count";
    EXPECT_NEAR((double)timer.GetTicks(), timer.GetTime() * 1000.0, 1.0);
}

TEST(TimerTest, ResetOfRunningTimerRestartsFromZero)
{
    Timing::Timer timer;
    timer.Start();
    Core::SysFunc::Sleep(0.2);
    timer.Reset();
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_LT(timer.GetTime(), 0.1);
    timer.Stop();
    timer.Reset();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.GetTicks(), 0);
}

TEST(TimerDeathTest, StartingRunningOrStoppingStoppedTimerFails)
{
    Timing::Timer timer;
    EXPECT_DEATH(timer.Stop(), "this->running");
    timer.Start();
    EXPECT_DEATH(timer.Start(), "!this->running");
}
