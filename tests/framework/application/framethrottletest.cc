//------------------------------------------------------------------------------
//  tests/framework/application/framethrottletest.cc
//------------------------------------------------------------------------------
#include "application/framethrottle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
typedef std::chrono::steady_clock Clock;

/// seconds taken by a number of Waits in a row
double
SecondsForWaits(Application::FrameThrottle& throttle, int waits)
{
    Clock::time_point start = Clock::now();
    for (int i = 0; i < waits; i++)
    {
        throttle.Wait();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}
} // namespace

TEST(FrameThrottleTest, FramesTakeAtLeastThePeriodOfTheRate)
{
    Application::FrameThrottle throttle;
    EXPECT_NEAR(throttle.GetRate(), Application::FrameThrottle::DefaultRate, 1e-3);
    throttle.SetRate(100.0);
    EXPECT_NEAR(throttle.GetRate(), 100.0, 1e-3);
    // the first Wait only starts the first frame
    EXPECT_GE(SecondsForWaits(throttle, 11), 0.1);
}

TEST(FrameThrottleTest, NoRateLetsEveryFrameRunAtOnce)
{
    Application::FrameThrottle throttle;
    throttle.SetRate(0.0);
    EXPECT_EQ(throttle.GetRate(), 0.0);
    // a throttle that slept would take seconds
    EXPECT_LT(SecondsForWaits(throttle, 1000), 1.0);
}

TEST(FrameThrottleTest, AnOverrunFrameIsNotMadeUpByShorterOnes)
{
    Application::FrameThrottle throttle;
    throttle.SetRate(10.0);
    throttle.Wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // the late frame ends at once, the next one gets its whole period again
    EXPECT_LT(SecondsForWaits(throttle, 1), 0.05);
    EXPECT_GE(SecondsForWaits(throttle, 1), 0.099);
}
