//------------------------------------------------------------------------------
//  tests/framework/application/framethrottletest.cc
//------------------------------------------------------------------------------
#include "application/framethrottle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace
{
typedef std::chrono::steady_clock Clock;

/// how long a loaded machine may take for Waits that should not sleep at all
const std::chrono::seconds Deadline(60);

/// seconds from a point of the clock to now
double
SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// seconds taken by a number of Waits in a row
double
SecondsForWaits(Application::FrameThrottle& throttle, int waits)
{
    Clock::time_point start = Clock::now();
    for (int i = 0; i < waits; i++)
    {
        throttle.Wait();
    }
    return SecondsSince(start);
}

/// true when a number of Waits, on a thread of their own, end before the deadline; a throttle
/// that sleeps instead is left sleeping there
bool
WaitsEndBeforeTheDeadline(const std::shared_ptr<Application::FrameThrottle>& throttle, int waits)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ended = done->get_future();
    std::thread([throttle, waits, done] {
        for (int i = 0; i < waits; i++)
        {
            throttle->Wait();
        }
        done->set_value();
    }).detach();
    return std::future_status::ready == ended.wait_for(Deadline);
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
    for (double rate : { 0.0, -5.0 })
    {
        auto throttle = std::make_shared<Application::FrameThrottle>();
        // a frame of a thousand seconds has begun
        throttle->SetRate(0.001);
        throttle->Wait();
        throttle->SetRate(rate);
        EXPECT_EQ(throttle->GetRate(), 0.0) << rate;
        // at the earlier rate the next Wait would sleep for a thousand seconds, at the default one
        // these would take almost three minutes
        EXPECT_TRUE(WaitsEndBeforeTheDeadline(throttle, 10000)) << rate;
    }
}

TEST(FrameThrottleTest, AnOverrunFrameIsNotMadeUpByShorterOnes)
{
    Application::FrameThrottle throttle;
    throttle.SetRate(10.0);
    throttle.Wait();
    // the frame's work takes longer than its period
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // the late frame ends at once, and the next one gets its whole period again from there: were the
    // late time made up, the next frame would end 0.2 s after the first, 0.05 s after this point
    const Clock::time_point late = Clock::now();
    throttle.Wait();
    throttle.Wait();
    EXPECT_GE(SecondsSince(late), 0.099);
}
