//------------------------------------------------------------------------------
//  tests/engine/misc/nstartupcheckertest.cc
//------------------------------------------------------------------------------
#include "misc/nstartupchecker.h"
#include "util/nstring.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
/// a probe with set answers that records the window asked for
class FakeProbe : public nStartupProbe
{
public:
    // Copies both names into strings, so a test can compare them after the check has returned.
    bool ActivateWindow(const char* windowClass, const char* windowTitle) override
    {
        this->askedClass = windowClass;
        this->askedTitle = windowTitle;
        return this->windowFound;
    }
    bool CanCreateGraphics() override { return this->graphics; }
    bool CanCreateSound() override { return this->sound; }

    // By default both devices work and no window is found; a test changes just the answer it is
    // about.
    bool windowFound = false;
    bool graphics = true;
    bool sound = true;
    std::string askedClass;
    std::string askedTitle;
};

/// a name no other test run uses
std::string
UniqueAppName(const char* what)
{
    // The process id keeps test runs going on at the same time from meeting on one lock. For
    // "Window" in process 4711 the name is StartupTestWindow4711.
    return std::string("StartupTest") + what + std::to_string(getpid());
}

// Builds the path of the lock file so that tests can delete it. An empty TMPDIR counts as unset:
// "Vendor" and "App" then give /tmp/Vendor_App.lock.
std::string
LockPath(const std::string& vendor, const std::string& app)
{
    const char* dir = getenv("TMPDIR");
    return std::string((dir && dir[0]) ? dir : "/tmp") + "/" + vendor + "_" + app + ".lock";
}
} // namespace

TEST(StartupCheckerTest, DeviceChecksShowTheMessageOnlyOnFailure)
{
    FakeProbe probe;
    nStartupChecker checker;
    // The probe is declared before the checker and so outlives it.
    checker.SetProbe(&probe);

    // The message arrives on standard error, the title on one line and the text on the next.
    // Success must print nothing at all.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(checker.CheckDirect3D("Tarnhold", "Cannot initialize Direct3D!"));
    EXPECT_TRUE(checker.CheckDirectSound("Tarnhold", "Cannot initialize DirectSound!"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    probe.graphics = false;
    probe.sound = false;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(checker.CheckDirect3D("Tarnhold", "Cannot initialize Direct3D!"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Tarnhold\nCannot initialize Direct3D!\n");
    // Captured anew for the second check, so each message is compared on its own.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(checker.CheckDirectSound("Tarnhold", "Cannot initialize DirectSound!"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Tarnhold\nCannot initialize DirectSound!\n");
}

TEST(StartupCheckerTest, SecondCheckerFindsTheFirstAndItsWindow)
{
    const std::string app = UniqueAppName("Window");
    FakeProbe probe;
    {
        nStartupChecker first;
        EXPECT_FALSE(first.CheckAlreadyRunning("Vendor", app.c_str(), "Title", "Caption", "Text"));

        // the window of the running instance is found: no message box
        probe.windowFound = true;
        // The lock is refused even inside one process, so a further checker object can stand in
        // for a second instance.
        nStartupChecker second;
        second.SetProbe(&probe);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(second.CheckAlreadyRunning("Vendor", app.c_str(), "Title", "Caption", "Text"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // The test passes no window class, so this name comes from the checker itself, while the
        // title is the third argument of the call.
        EXPECT_EQ(probe.askedClass, "Halcyr2 window class");
        EXPECT_EQ(probe.askedTitle, "Title");

        // no window (another desktop session): the message box
        probe.windowFound = false;
        // A new object again, because one checker may run the check just once; CheckRunsOnce below
        // covers that.
        nStartupChecker third;
        third.SetProbe(&probe);
        testing::internal::CaptureStderr();
        // A missing window changes what the user sees, not the answer: the instance still counts
        // as running.
        EXPECT_TRUE(third.CheckAlreadyRunning("Vendor", app.c_str(), "Title", "Caption", "Text"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Caption\nText\n");
    }
    // the lock went with the first checker
    nStartupChecker later;
    EXPECT_FALSE(later.CheckAlreadyRunning("Vendor", app.c_str(), "Title", "Caption", "Text"));
    unlink(LockPath("Vendor", app).c_str());
}

TEST(StartupCheckerDeathTest, CheckRunsOnce)
{
    const std::string app = UniqueAppName("Once");
    nStartupChecker checker;
    checker.CheckAlreadyRunning("Vendor", app.c_str(), "Title", "Caption", "Text");
    // googletest runs the statement in a child process and matches its standard error against the
    // text, so the checker in this process is not affected.
    EXPECT_DEATH(checker.CheckAlreadyRunning("Vendor", app.c_str(), "Title", "Caption", "Text"), "0 == this->globalMutex");
    unlink(LockPath("Vendor", app).c_str());
}

namespace
{
/// runs startupcheckapp processes with TMPDIR set to a folder of their own
class StartupCheckProcessTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const char* base = getenv("TMPDIR");
        // mkdtemp() replaces the six X in place and needs a writable buffer. Afterwards pattern
        // holds the real folder name.
        std::string pattern = std::string((base && base[0]) ? base : "/tmp") + "/startupcheck-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        this->dir = pattern;
        this->app = UniqueAppName("Process");
    }

    void TearDown() override
    {
        // The guard matters: kill() with -1 would signal every process the user may signal. The
        // pid is still set here when a test ended before it killed the holder.
        if (this->holder > 0)
        {
            kill(this->holder, SIGKILL);
            waitpid(this->holder, nullptr, 0);
        }
        // rmdir() removes empty folders only, so both files go first. A file that was never made
        // is ignored.
        unlink((this->dir + "/Vendor_" + this->app + ".lock").c_str());
        unlink((this->dir + "/stderr").c_str());
        rmdir(this->dir.c_str());
    }

    /// start an instance that holds the lock until killed; false when it did not get it
    bool StartHolder()
    {
        // One pipe feeds the child's standard input, the other carries its standard output back.
        // Index 0 is the reading end, index 1 the writing end.
        int toChild[2];
        int fromChild[2];
        if ((pipe(toChild) != 0) || (pipe(fromChild) != 0))
        {
            return false;
        }
        this->holder = fork();
        if (0 == this->holder)
        {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            // If the child kept its own copy of this writing end, its read of standard input would
            // never see the end of the file.
            close(toChild[1]);
            close(fromChild[0]);
            this->Exec("hold");
        }
        close(toChild[0]);
        // Without this close the read below would hang if the child exits without printing, as
        // this process would itself keep the pipe open for writing.
        close(fromChild[1]);
        // the write end stays open in this process so the holder keeps waiting
        this->holderInput = toChild[1];
        char buf[16] = {};
        // Blocks until the child reports. It prints "locked" once it has the lock; if refused, it
        // exits, read() returns 0 and the result is false. One byte is left free for the closing
        // zero.
        ssize_t n = read(fromChild[0], buf, sizeof(buf) - 1);
        close(fromChild[0]);
        return (n > 0) && (std::string(buf) == "locked\n");
    }

    /// run one check to its end; the exit code, standard error in errText
    int RunCheck(std::string& errText)
    {
        std::string errPath = this->dir + "/stderr";
        pid_t pid = fork();
        if (0 == pid)
        {
            // Truncating gives each run an empty file, so the second check does not see the first
            // one's message.
            int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(errFd, STDERR_FILENO);
            this->Exec(nullptr);
        }
        int status = 0;
        // Waiting first makes sure the message is complete when the file is read.
        waitpid(pid, &status, 0);
        std::ifstream file(errPath);
        std::stringstream text;
        text << file.rdbuf();
        errText = text.str();
        // -1 stands for a child that did not exit normally, for example one ended by a signal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Called in a forked child, so setenv() leaves the TMPDIR of the test process alone. A null
    // mode ends the argument list early, and the app then sees no third argument and exits after
    // its check.
    [[noreturn]] void Exec(const char* mode)
    {
        setenv("TMPDIR", this->dir.c_str(), 1);
        execl(STARTUP_CHECK_APP, STARTUP_CHECK_APP, "Vendor", this->app.c_str(), mode, (char*)nullptr);
        // Reached only when execl() fails. _exit() skips the exit handlers and stream buffers
        // inherited from the test process.
        _exit(127);
    }

    std::string dir;
    std::string app;
    // Process id of the running holder, or -1 when there is none to kill.
    pid_t holder = -1;
    int holderInput = -1;
};
} // namespace

TEST_F(StartupCheckProcessTest, SecondProcessIsRefusedUntilTheFirstDies)
{
    ASSERT_TRUE(this->StartHolder());
    struct stat info;
    // The lock file in this folder shows that the holder followed the TMPDIR it was given.
    EXPECT_EQ(stat((this->dir + "/Vendor_" + this->app + ".lock").c_str(), &info), 0);

    std::string errText;
    EXPECT_EQ(this->RunCheck(errText), 1);
    EXPECT_EQ(errText, this->app + "\nCannot start '" + this->app +
                       "' because it is already\nrunning in another desktop session!\n");

    // killed without any clean-up, the holder still gives up the lock
    kill(this->holder, SIGKILL);
    // Waits until the process is really gone; a check started earlier could still meet its lock.
    waitpid(this->holder, nullptr, 0);
    // The pid has been reaped and may be given to another process, so TearDown() must not signal
    // it.
    this->holder = -1;
    close(this->holderInput);
    EXPECT_EQ(this->RunCheck(errText), 0);
    EXPECT_EQ(errText, "");
}
