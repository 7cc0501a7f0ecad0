//------------------------------------------------------------------------------
//  tests/foundation/threading/criticalsectiontest.cc
//------------------------------------------------------------------------------
#include "threading/interlocked.h"
#include "threading/win360/win360criticalsection.h"
#include "threading/win360/win360event.h"

#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include <vector>

// Checks the lock and the atomic operations with real threads: nested entry, exclusion under
// contention, and waiters that must all be woken. Events carry news from one thread to another,
// and a wait that runs out of time serves as the sign that a thread is still blocked.
TEST(CriticalSectionTest, RecursiveEntryBlocksOtherThreadUntilLastLeave)
{
    Win360::Win360CriticalSection critSect;
    Win360::Win360Event entered;
    critSect.Enter();
    critSect.Enter();
    std::thread other([&] {
        critSect.Enter();
        entered.Signal();
        critSect.Leave();
    });
    critSect.Leave();
    // One of the two entries is still held here, so the other thread cannot have signalled.
    EXPECT_FALSE(entered.WaitTimeout(50)) << "a single Leave must not free a lock entered twice";
    critSect.Leave();
    EXPECT_TRUE(entered.WaitTimeout(5000));
    other.join();
}

TEST(CriticalSectionTest, ContendedThreadsNeverOverlap)
{
    const int numThreads = 8;
    const int numRounds = 20000;
    Win360::Win360CriticalSection critSect;
    // Plain integers guarded by the lock alone, so an update lost to an overlap would leave
    // counter below 8 * 20000 = 160000.
    int counter = 0;
    int inside = 0;
    std::atomic<int> overlaps(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < numThreads; t++)
    {
        threads.emplace_back([&] {
            for (int i = 0; i < numRounds; i++)
            {
                critSect.Enter();
                critSect.Enter();
                // inside is 0 whenever the lock is free, so the owner must count to 1; a second
                // thread in the section could reach 2.
                if (1 != ++inside)
                {
                    overlaps++;
                }
                counter++;
                inside--;
                critSect.Leave();
                critSect.Leave();
            }
        });
    }
    for (std::thread& t : threads)
    {
        t.join();
    }
    EXPECT_EQ(counter, numThreads * numRounds);
    EXPECT_EQ(overlaps.load(), 0);
}

TEST(CriticalSectionTest, WaitersBlockedOnSemaphoreAllGetTheLock)
{
    // the owner holds the lock long enough for every other thread to give up
    // spinning and sleep on the semaphore
    const int numWaiters = 6;
    Win360::Win360CriticalSection critSect;
    std::atomic<int> started(0);
    std::atomic<int> finished(0);
    critSect.Enter();
    std::vector<std::thread> threads;
    for (int t = 0; t < numWaiters; t++)
    {
        threads.emplace_back([&] {
            started++;
            critSect.Enter();
            finished++;
            critSect.Leave();
        });
    }
    while (started.load() < numWaiters)
    {
        std::this_thread::yield();
    }
    Win360::Win360Event never;
    // Nobody signals this event, so the wait is just a pause in which the waiters get from
    // started++ into Enter().
    never.WaitTimeout(100);
    EXPECT_EQ(finished.load(), 0);
    // This one Leave() has to be enough for all six, as each waiter lets the next one in with its
    // own Leave(). A lost wake-up would leave a join() below hanging.
    critSect.Leave();
    for (std::thread& t : threads)
    {
        t.join();
    }
    EXPECT_EQ(finished.load(), numWaiters);
}

TEST(InterlockedTest, CountsAcrossThreadsAndExchangesOnlyOnMatch)
{
    volatile int32_t value = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; t++)
    {
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; i++)
            {
                // Two steps up and one down make a net gain of 1 per round, so 4 threads with
                // 10000 rounds give 40000.
                Threading::Interlocked::Increment(value);
                Threading::Interlocked::Increment(value);
                Threading::Interlocked::Decrement(value);
            }
        });
    }
    for (std::thread& t : threads)
    {
        t.join();
    }
    EXPECT_EQ(value, 40000);
    EXPECT_EQ(Threading::Interlocked::Decrement(value), 39999);
    // The new value comes before the expected one, and the result is the value found, whether or
    // not it was replaced. Here 5 does not match 39999, so nothing is stored; the call below
    // matches, stores 7 and still returns 39999.
    EXPECT_EQ(Threading::Interlocked::CompareExchange(value, 7, 5), 39999);
    EXPECT_EQ(value, 39999);
    EXPECT_EQ(Threading::Interlocked::CompareExchange(value, 7, 39999), 39999);
    EXPECT_EQ(value, 7);
}
