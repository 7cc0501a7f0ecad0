//------------------------------------------------------------------------------
//  tests/foundation/timing/timertest.cc
//------------------------------------------------------------------------------
#include "core/sysfunc.h"
#include "timing/timer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
typedef std::chrono::steady_clock Clock;

/// seconds from a point of the monotonic clock, the timer's own, to now
double
SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}
} // namespace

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
    Clock::time_point start = Clock::now();
    timer.Start();
    Core::SysFunc::Sleep(0.1);
    timer.Stop();
    double running = SecondsSince(start);
    double firstRun = timer.GetTime();
    Core::SysFunc::Sleep(0.3);
    EXPECT_EQ(timer.GetTime(), firstRun) << "a stopped timer must not advance";
    start = Clock::now();
    timer.Start();
    Core::SysFunc::Sleep(0.1);
    timer.Stop();
    running += SecondsSince(start);
    EXPECT_GE(timer.GetTime(), 0.2);
    // the spans measured around each Start and Stop hold the timer's time, and not the stopped 0.3 s
    EXPECT_LE(timer.GetTime(), running) << "the stopped 0.3 s must not count";
    EXPECT_NEAR((double)timer.GetTicks(), timer.GetTime() * 1000.0, 1.0);
}

TEST(TimerTest, ResetOfRunningTimerRestartsFromZero)
{
    Timing::Timer timer;
    timer.Start();
    Core::SysFunc::Sleep(0.2);
    const Clock::time_point reset = Clock::now();
    timer.Reset();
    EXPECT_TRUE(timer.IsRunning());
    const double sinceReset = timer.GetTime();
    EXPECT_LE(sinceReset, SecondsSince(reset)) << "the 0.2 s before the reset must not count";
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
