//------------------------------------------------------------------------------
//  tests/engine/kernel/ntimeservertest.cc
//
//  The engine clock: free, stopped, set, locked steps, frame time, commands.
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "kernel/nclass.h"
#include "kernel/ncmd.h"
#include "kernel/ncmdproto.h"
#include "kernel/nkernelserver.h"
#include "kernel/ntimeserver.h"
#include "support/printcapture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{
typedef std::chrono::steady_clock Clock;
/// what the conversions of the two monotonic clocks' counts to seconds may differ by
const double Slack = 1e-6;

/// seconds from a point of the monotonic clock, the time server's own, to now
double
SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class TimeServerTest : public testing::Test
{
protected:
    // The kernel must stay declared before the time pointer: members are initialised in order, and
    // Instance needs the server that comes with the kernel.
    nKernelServer kernel;
    nTimeServer* time = nTimeServer::Instance();
};
} // namespace

TEST_F(TimeServerTest, LockedClockAdvancesExactlyOneStepPerTrigger)
{
    ASSERT_EQ(this->time, this->kernel.GetTimeServer());
    this->time->LockDeltaT(0.04);
    EXPECT_EQ(this->time->GetLockDeltaT(), 0.04);
    // The expected value is built by the same repeated additions as the clock's, so exact
    // comparison of doubles works. Computing start + 3 * 0.04 could round differently.
    double expected = this->time->GetTime();
    // real time passes during the triggers; the locked clock ignores it
    this->time->WaitDeltaT(0.002);
    for (int i = 0; i < 3; i++)
    {
        this->time->Trigger();
        expected += 0.04;
        EXPECT_EQ(this->time->GetTime(), expected) << i;
    }

    // stopped, the locked clock stands still
    this->time->StopTime();
    this->time->Trigger();
    EXPECT_EQ(this->time->GetTime(), expected);
    this->time->StartTime();

    // unlocked, it runs on from the locked value
    const Clock::time_point unlocked = Clock::now();
    this->time->LockDeltaT(0.0);
    double now = this->time->GetTime();
    EXPECT_GE(now, expected);
    EXPECT_LE(now - expected, SecondsSince(unlocked) + Slack);
}

TEST_F(TimeServerTest, UnlockingAFreeClockLeavesItRunning)
{
    // once it used to jump back to the value of the last lock or reset
    this->time->ResetTime();
    Core::Sleep(0.02);
    this->time->LockDeltaT(0.0);
    // A clock thrown back to its value at the reset would read about 0 here, below the 0.02 s
    // slept.
    EXPECT_GE(this->time->GetTime(), 0.02);
}

TEST_F(TimeServerTest, StoppedClockHoldsItsValueAndContinuesFromIt)
{
    PrintCapture capture;
    // A new time server is already running, so this call changes nothing and only prints the
    // message.
    this->time->StartTime();
    EXPECT_TRUE(capture.Contains("Time already started!\n"));
    EXPECT_FALSE(this->time->IsStopped());

    this->time->StopTime();
    EXPECT_TRUE(this->time->IsStopped());
    double stoppedAt = this->time->GetTime();
    Core::Sleep(0.05);
    EXPECT_EQ(this->time->GetTime(), stoppedAt);
    // The second stop must keep the held value and not take a new one, although 0.05 s have passed
    // since the first.
    this->time->StopTime();
    EXPECT_TRUE(capture.Contains("Time already stopped!\n"));
    EXPECT_EQ(this->time->GetTime(), stoppedAt);

    const Clock::time_point started = Clock::now();
    this->time->StartTime();
    double resumed = this->time->GetTime();
    EXPECT_GE(resumed, stoppedAt);
    EXPECT_LE(resumed - stoppedAt, SecondsSince(started) + Slack) << "the stopped 0.05 s must not count";

    // a reset while stopped reads 0 until started
    this->time->StopTime();
    this->time->ResetTime();
    EXPECT_EQ(this->time->GetTime(), 0.0);
    this->time->StartTime();
    EXPECT_GE(this->time->GetTime(), 0.0);
}

TEST_F(TimeServerTest, SetTimeMovesTheClock)
{
    const Clock::time_point set = Clock::now();
    // A running clock goes on from the value set, so the test allows for the real time since the
    // mark. A stopped one holds the value exactly, as with 3.5 below.
    this->time->SetTime(10.0);
    double now = this->time->GetTime();
    EXPECT_GE(now, 10.0);
    EXPECT_LE(now - 10.0, SecondsSince(set) + Slack);

    this->time->StopTime();
    this->time->SetTime(3.5);
    EXPECT_EQ(this->time->GetTime(), 3.5);
}

TEST_F(TimeServerTest, FrameTimeIsTakenOncePerTrigger)
{
    // disabled, the frame time follows the clock
    double free = this->time->GetFrameTime();
    Core::Sleep(0.005);
    EXPECT_GT(this->time->GetFrameTime(), free);

    this->time->EnableFrameTime();
    // Once enabled, the frame time is a stored value: it stays the same through the sleep and
    // changes at the next Trigger.
    double frame = this->time->GetFrameTime();
    Core::Sleep(0.01);
    EXPECT_EQ(this->time->GetFrameTime(), frame);
    this->time->Trigger();
    double next = this->time->GetFrameTime();
    // The earlier value was read before the 0.01 s sleep, so the new one must be at least that
    // much later.
    EXPECT_GE(next, frame + 0.01);
    EXPECT_EQ(this->time->GetFrameTime(), next);

    this->time->SetTime(20.0);
    // SetTime renews the stored frame time at once, without waiting for a Trigger.
    EXPECT_EQ(this->time->GetFrameTime(), 20.0);

    this->time->DisableFrameTime();
    Core::Sleep(0.005);
    EXPECT_GT(this->time->GetFrameTime(), 20.0);
}

TEST_F(TimeServerTest, ScriptCommandsReachTheClock)
{
    // The letter before a command's name is its output type and the letters after it are its
    // inputs, v meaning none: f_gettime_v returns a float and takes nothing. The ids are
    // multi-character constants and must match those used at registration.
    const struct
    {
        const char* name;
        uint id;
    } commands[] = {
        {"v_resettime_v", 'REST'},      {"v_stoptime_v", 'STOP'},         {"v_starttime_v", 'STRT'},
        {"f_gettime_v", 'GETT'},        {"v_settime_f", 'SETT'},          {"v_lockdeltat_f", 'LDLT'},
        {"v_waitdeltat_f", 'WTDT'},     {"f_getlockdeltat_v", 'GLDT'},    {"f_getwaitdeltat_v", 'GWDT'},
        {"v_enableframetime_v", 'ENFT'}, {"v_disableframetime_v", 'DSFT'}, {"f_getframetime_v", 'GTFT'},
        {"b_isstopped_v", 'ISTP'},
    };
    nClass* cl = this->time->GetClass();
    for (const auto& c : commands)
    {
        nCmdProto* proto = cl->FindCmdById(c.id);
        ASSERT_NE(proto, nullptr) << c.name;
        EXPECT_STREQ(proto->GetProtoDef(), c.name);
    }

    nCmd* cmd = cl->FindCmdById('LDLT')->NewCmd();
    // 0.25 is exact in both float and double, so the comparison below can be exact. A step such as
    // 0.04 would change slightly on its way through the float argument.
    cmd->In()->SetFloat(0.25f);
    this->time->Dispatch(cmd);
    cmd->GetProto()->RelCmd(cmd);
    EXPECT_EQ(this->time->GetLockDeltaT(), 0.25);

    // The clock is locked by now, so it stands still between this reading and the Trigger, which
    // adds exactly one step of 0.25.
    double before = this->time->GetTime();
    this->time->Trigger();
    cmd = cl->FindCmdById('GETT')->NewCmd();
    this->time->Dispatch(cmd);
    // The command returns a float, so the expected double is narrowed before comparing.
    EXPECT_FLOAT_EQ(cmd->Out()->GetF(), (float)(before + 0.25));
    cmd->GetProto()->RelCmd(cmd);
}

TEST_F(TimeServerTest, NegativeStepsAndASecondServerStop)
{
    // Zero passes this check because it is the value that unlocks the clock. The dots are escaped
    // since the expected text is a regular expression.
    EXPECT_DEATH(this->time->LockDeltaT(-0.1), "dt >= 0\\.0");
    EXPECT_DEATH(this->time->WaitDeltaT(-1.0), "dt >= 0\\.0");
    // The kernel already made its time server, so constructing a second one trips the singleton
    // assertion. Death tests run in a child process, which leaves this server untouched.
    EXPECT_DEATH(this->kernel.New("ntimeserver", "/sys/servers/time2"), "0 == Singleton");
}
