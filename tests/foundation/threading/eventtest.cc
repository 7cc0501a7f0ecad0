//------------------------------------------------------------------------------
//  tests/foundation/threading/eventtest.cc
//------------------------------------------------------------------------------
#include "threading/win360/win360event.h"
#include "timing/timer.h"

#include <gtest/gtest.h>
#include <atomic>
#include <thread>

TEST(EventTest, WaitTimesOutWhenNotSignalled)
{
    Win360::Win360Event event;
    Timing::Timer timer;
    timer.Start();
    EXPECT_FALSE(event.WaitTimeout(80));
    timer.Stop();
    EXPECT_GE(timer.GetTicks(), 80);
}

TEST(EventTest, AutoResetEventIsConsumedByOneWait)
{
    Win360::Win360Event event;
    EXPECT_FALSE(event.Peek());
    event.Signal();
    EXPECT_TRUE(event.Peek());
    EXPECT_FALSE(event.Peek());
    event.Signal();
    EXPECT_TRUE(event.WaitTimeout(0));
    EXPECT_FALSE(event.WaitTimeout(0));
}

TEST(EventTest, ManualResetEventStaysSignalled)
{
    Win360::Win360Event event(true);
    event.Signal();
    EXPECT_TRUE(event.Peek());
    EXPECT_TRUE(event.WaitTimeout(0));
    event.Wait();
    EXPECT_TRUE(event.Peek());
}

TEST(EventTest, SignalFromOtherThreadWakesWaiter)
{
    Win360::Win360Event request;
    Win360::Win360Event reply;
    std::thread other([&] {
        request.Wait();
        reply.Signal();
    });
    request.Signal();
    EXPECT_TRUE(reply.WaitTimeout(5000));
    other.join();
}

TEST(EventTest, AutoResetSignalReleasesOneOfTwoWaiters)
{
    Win360::Win360Event event;
    Win360::Win360Event woken;
    std::atomic<int> numWoken(0);
    auto waiter = [&] {
        event.Wait();
        numWoken++;
        woken.Signal();
    };
    std::thread first(waiter);
    std::thread second(waiter);
    event.Signal();
    EXPECT_TRUE(woken.WaitTimeout(5000));
    EXPECT_FALSE(woken.WaitTimeout(50));
    EXPECT_EQ(numWoken.load(), 1);
    event.Signal();
    first.join();
    second.join();
    EXPECT_EQ(numWoken.load(), 2);
}
