//------------------------------------------------------------------------------
//  tests/foundation/threading/threadtest.cc
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "threading/thread.h"
#include "threading/win360/win360event.h"
#include "util/localstringatomtable.h"
#include "util/stringatom.h"

#include <gtest/gtest.h>
#include <cstring>
#include <pthread.h>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace
{
/// fill 128 KB of stack, far more than the 16 KB a thread asks for by default
__attribute__((noinline)) void
UseLargeFrame()
{
    volatile char frame[128 * 1024];
    memset((char*)frame, 1, sizeof(frame));
}

/// a thread that records what it sees at its start and then blocks until stopped
class WorkerThread : public Threading::Thread
{
    CoreDeclareClass(WorkerThread);

public:
    /// ThreadMain returns after the first wake-up without looking at stop requests
    bool returnAfterWakeUp = false;
    /// use a large stack frame at the start
    bool useLargeFrame = false;

    std::string seenName;
    std::string seenOsName;
    bool seenLocalTable = false;
    const char* seenAtom = nullptr;
    int seenNice = 0;
    Win360::Win360Event started;

protected:
    void WakeUp() override
    {
        this->wake.Signal();
    }

    void ThreadMain() override
    {
        const char* name = GetMyThreadName();
        this->seenName = (nullptr != name) ? name : "(null)";
        char osName[16] = { 0 };
        pthread_getname_np(pthread_self(), osName, sizeof(osName));
        this->seenOsName = osName;
        this->seenLocalTable = Util::LocalStringAtomTable::HasInstance();
        this->seenAtom = Util::StringAtom("threadtest-atom").Value();
        this->seenNice = getpriority(PRIO_PROCESS, (id_t)gettid());
        if (this->useLargeFrame)
        {
            UseLargeFrame();
        }
        this->started.Signal();
        while (!this->returnAfterWakeUp && !this->IsStopRequested())
        {
            this->wake.Wait();
        }
        if (this->returnAfterWakeUp)
        {
            this->wake.Wait();
        }
    }

private:
    Win360::Win360Event wake;
};
CoreImplementClass(WorkerThread, 'TWKT', Threading::Thread);

/// wait until a thread has ended by itself, at most five seconds
bool
WaitUntilEnded(const Win360::Win360Thread& thread)
{
    Win360::Win360Event tick;
    for (int i = 0; (i < 500) && thread.IsRunning(); i++)
    {
        tick.WaitTimeout(10);
    }
    return !thread.IsRunning();
}
} // namespace

TEST(ThreadTest, StartReturnsWithThreadRunningNamedAndWithAtomTable)
{
    Ptr<WorkerThread> thread = WorkerThread::Create();
    thread->SetName("WorkerWithAVeryLongName");
    thread->Start();
    EXPECT_TRUE(thread->IsRunning());
    ASSERT_TRUE(thread->started.WaitTimeout(5000));
    EXPECT_EQ(thread->seenName, "WorkerWithAVeryLongName");
    EXPECT_EQ(thread->seenOsName, "WorkerWithAVery") << "the OS name is cut to 15 characters";
    EXPECT_TRUE(thread->seenLocalTable);
    EXPECT_EQ(thread->seenAtom, Util::StringAtom("threadtest-atom").Value());
    thread->Stop();
    EXPECT_FALSE(thread->IsRunning());
}

TEST(ThreadTest, StopWakesBlockedThreadAndThreadCanRestart)
{
    // without WakeUp the thread would stay blocked and Stop would never return
    Ptr<WorkerThread> thread = WorkerThread::Create();
    for (int run = 0; run < 2; run++)
    {
        thread->Start();
        ASSERT_TRUE(thread->started.WaitTimeout(5000));
        EXPECT_EQ(thread->seenName, "") << "a thread without a name gets the empty name";
        thread->Stop();
        EXPECT_FALSE(thread->IsRunning());
    }
}

TEST(ThreadTest, RestartedThreadIgnoresStopRequestOfPreviousRun)
{
    // the first run ends on WakeUp without consuming the stop request
    Ptr<WorkerThread> thread = WorkerThread::Create();
    thread->returnAfterWakeUp = true;
    thread->Start();
    thread->Stop();
    thread->returnAfterWakeUp = false;
    thread->Start();
    ASSERT_TRUE(thread->started.WaitTimeout(5000));
    Win360::Win360Event never;
    never.WaitTimeout(50);
    EXPECT_TRUE(thread->IsRunning()) << "the second run must not see the first run's stop request";
    thread->Stop();
}

TEST(ThreadTest, SmallStackSizeIsRaisedAndPriorityApplied)
{
    Ptr<WorkerThread> thread = WorkerThread::Create();
    EXPECT_EQ(thread->GetStackSize(), 16384);
    EXPECT_EQ(thread->GetPriority(), Win360::Win360Thread::Normal);
    thread->useLargeFrame = true;
    thread->SetPriority(Win360::Win360Thread::Low);
    thread->Start();
    ASSERT_TRUE(thread->started.WaitTimeout(5000));
    EXPECT_EQ(thread->seenNice, getpriority(PRIO_PROCESS, 0) + 1);
    thread->Stop();
}

TEST(ThreadTest, ThreadWhoseWorkReturnsAtOnceEndsByItself)
{
    Ptr<Threading::Thread> thread = Threading::Thread::Create();
    thread->Start();
    EXPECT_TRUE(WaitUntilEnded(*thread));
    EXPECT_DEATH(thread->Stop(), "this->IsRunning\\(\\)");
}

TEST(ThreadTest, ThreadNamesAreKeptPerThread)
{
    EXPECT_STREQ(Win360::Win360Thread::GetMyThreadName(), "MainThread");
    std::string otherBefore;
    std::string otherAfter;
    uint otherId = 0;
    std::thread other([&] {
        const char* before = Win360::Win360Thread::GetMyThreadName();
        otherBefore = (nullptr != before) ? before : "(null)";
        static const char name[] = "OtherNamedThreadX";
        Win360::Win360Thread::SetMyThreadName(name);
        otherAfter = (Win360::Win360Thread::GetMyThreadName() == name) ? "kept pointer" : "copied";
        otherId = Win360::Win360Thread::GetMyThreadId();
    });
    other.join();
    EXPECT_EQ(otherBefore, "(null)");
    EXPECT_EQ(otherAfter, "kept pointer");
    EXPECT_NE(otherId, 0u);
    EXPECT_NE(otherId, Win360::Win360Thread::GetMyThreadId());
    EXPECT_STREQ(Win360::Win360Thread::GetMyThreadName(), "MainThread");
}

TEST(ThreadDeathTest, StartingRunningThreadFails)
{
    // the worker thread runs: the death test starts a fresh process instead of forking a threaded one
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Ptr<WorkerThread> thread = WorkerThread::Create();
    thread->Start();
    EXPECT_DEATH(thread->Start(), "!this->IsRunning\\(\\)");
    thread->Stop();
}

TEST(ThreadTest, ThreadClassesAreRegisteredWithTheirCodes)
{
    EXPECT_EQ(Win360::Win360Thread::RTTI.GetFourCC(), Util::FourCC('THRD'));
    EXPECT_EQ(Threading::Thread::RTTI.GetFourCC(), Util::FourCC('TRED'));
    EXPECT_TRUE(Threading::Thread::RTTI.IsDerivedFrom(Win360::Win360Thread::RTTI));
    EXPECT_TRUE(Threading::Thread::RTTI.IsDerivedFrom(Core::RefCounted::RTTI));
    EXPECT_FALSE(Win360::Win360Thread::RTTI.IsDerivedFrom(Threading::Thread::RTTI));
}
