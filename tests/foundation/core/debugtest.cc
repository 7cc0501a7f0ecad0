//------------------------------------------------------------------------------
//  tests/foundation/core/debugtest.cc
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/exithandler.h"
#include "core/sysfunc.h"
#include "debug/minidump.h"

#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
// Checks what the assertion, error, warning and print calls do when no console exists, and how
// crash reports are named and written. Fatal calls run inside death tests, that is in a child
// process whose stderr is matched against a pattern. Files written by the child stay on disk, so
// the parent can then search a temporary directory for the report, read it and delete it. The
// program path decides where a report goes and how its name begins, so it is set before the dump
// code is used.
std::string
MakeTempDir()
{
    std::string pattern = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/tarnhold-XXXXXX";
    // mkdtemp overwrites the six X characters in place, so it needs the writable buffer of
    // pattern. On failure it returns null, which becomes an empty string that callers have to test
    // for.
    char* dir = mkdtemp(pattern.data());
    return dir ? std::string(dir) : std::string();
}

// Returns the full path of a matching entry, or an empty string if the directory can't be opened
// or nothing matches. With several matches the last one read wins.
std::string
FindFileWithSuffix(const std::string& dir, const std::string& suffix)
{
    std::string found;
    DIR* d = opendir(dir.c_str());
    for (dirent* e = d ? readdir(d) : nullptr; e != nullptr; e = readdir(d))
    {
        std::string name = e->d_name;
        // The name must be longer than the suffix, so "play_x.dmp" matches ".dmp" but an entry
        // named just ".dmp" does not. The size test also keeps the subtraction from wrapping
        // around.
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        {
            found = dir + "/" + name;
        }
    }
    if (d) closedir(d);
    return found;
}

void
FailAssertion()
{
    int value = 1;
    n_assert(value == 2);
}
} // namespace

TEST(DebugDeathTest, AssertionWithoutConsoleShowsExpressionInErrorBox)
{
    EXPECT_DEATH(FailAssertion(), "HALCYR3 SYSTEM ERROR\nvalue == 2\n");
}

TEST(DebugDeathTest, ErrorWithoutConsoleShowsUnfilledFormat)
{
    // The argument 5 does not appear in the output: without a console the raw format is shown,
    // unlike n_warning below. The parentheses are escaped because the expected text is a regular
    // expression.
    EXPECT_DEATH(n_error("Thing::Do(): failed with %d", 5), "HALCYR3 SYSTEM ERROR\nThing::Do\\(\\): failed with %d\n");
}

TEST(DebugDeathTest, AssertionWithMessageWithoutConsoleShowsExpression)
{
    const char* ptr = nullptr;
    // Only the expression is expected in the output, not the message passed beside it.
    EXPECT_DEATH(n_assert2(ptr, "NULL pointer access"), "HALCYR3 SYSTEM ERROR\nptr\n");
}

TEST(DebugDeathTest, PrintWithoutConsoleFails)
{
    EXPECT_DEATH(n_printf("hello"), "0 != Singleton");
}

TEST(DebugTest, WarningWithoutConsoleShowsFilledTextAndReturns)
{
    testing::internal::CaptureStderr();
    n_warning("Thing::Do(): value %d", 42);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "HALCYR3 MESSAGE\nThing::Do(): value 42\n");
}

TEST(DebugTest, SleepWaitsAtLeastItsWholeMilliseconds)
{
    auto start = std::chrono::steady_clock::now();
    // 0.0015 seconds are 1.5 milliseconds; the check asks for 1, so dropping the fraction is
    // allowed but returning earlier is not.
    Core::Sleep(0.0015);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1));
}

TEST(MiniDumpTest, FileNameIsProgramDirNameAndLocalTime)
{
    Core::SysFunc::SetProgramPath("/games/play.exe");
    char name[512];
    Debug::MiniDump::BuildMiniDumpFilename(name, sizeof(name));
    // Reset before the checks, because a failing ASSERT leaves the function at once and would keep
    // this path set for later tests.
    Core::SysFunc::SetProgramPath(nullptr);
    std::string s = name;
    // "/games/play_YYYY-MM-DD_hh-mm-ss.dmp"
    ASSERT_EQ(s.size(), std::string("/games/play_2010-06-17_11-07-05.dmp").size()) << s;
    // The extension of the program is cut off: "/games/play" has 11 characters and the underscore
    // makes 12.
    EXPECT_EQ(s.substr(0, 12), "/games/play_");
    EXPECT_EQ(s.substr(s.size() - 4), ".dmp");
    // The year fills positions 12 to 15, so the first dash is at 16. Month, dash and day reach 21,
    // the underscore is at 22, and the hour at 23 and 24 puts the next dash at 25.
    EXPECT_EQ(s[16], '-');
    EXPECT_EQ(s[22], '_');
    EXPECT_EQ(s[25], '-');
}

TEST(MiniDumpTest, EmptyProgramPathGivesNoName)
{
    Core::SysFunc::SetProgramPath("");
    char name[64];
    Debug::MiniDump::BuildMiniDumpFilename(name, sizeof(name));
    Core::SysFunc::SetProgramPath(nullptr);
    // The buffer starts uninitialised, so this passes only if a terminator is written even when
    // there is no name.
    EXPECT_STREQ(name, "");
}

TEST(MiniDumpDeathTest, FatalErrorLeavesCrashReport)
{
    std::string dir = MakeTempDir();
    ASSERT_FALSE(dir.empty());
    // The report is expected beside the program, so a path in a fresh directory means that any
    // .dmp file found there came from this run.
    std::string program = dir + "/play.exe";
    EXPECT_DEATH({
        Core::SysFunc::SetProgramPath(program.c_str());
        Debug::MiniDump::SetEnabled(true);
        Core::SysFunc::Error("the reactor melted");
    }, "the reactor melted");
    std::string report = FindFileWithSuffix(dir, ".dmp");
    ASSERT_FALSE(report.empty());
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Error: the reactor melted"), std::string::npos);
    EXPECT_NE(text.str().find("Backtrace:"), std::string::npos);
    unlink(report.c_str());
    // rmdir removes only empty directories, so the report has to be deleted first.
    rmdir(dir.c_str());
}

TEST(MiniDumpDeathTest, FatalSignalLeavesCrashReport)
{
    std::string dir = MakeTempDir();
    ASSERT_FALSE(dir.empty());
    std::string program = dir + "/play";
    EXPECT_DEATH({
        Core::SysFunc::SetProgramPath(program.c_str());
        Debug::MiniDump::SetEnabled(true);
        raise(SIGFPE);
    }, "");
    std::string report = FindFileWithSuffix(dir, ".dmp");
    ASSERT_FALSE(report.empty());
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    // SIGFPE has the number 8 on Linux.
    EXPECT_NE(text.str().find("Signal: 8"), std::string::npos);
    unlink(report.c_str());
    rmdir(dir.c_str());
}

namespace
{
int ExitHandlerCalls = 0;
class CountingExitHandler : public Core::ExitHandler
{
public:
    // The counter changes only in the child process, so the line on stderr is what the parent can
    // check.
    void OnExit() const override { ExitHandlerCalls++; fprintf(stderr, "exit handler ran\n"); }
};
} // namespace

TEST(SysFuncDeathTest, ExitRunsExitHandlers)
{
    // Constructing the handler is the only step before Exit, so that alone must hook it up. Being
    // static, it is still alive when Exit runs the handlers.
    EXPECT_EXIT({
        static CountingExitHandler handler;
        Core::SysFunc::Exit(3);
    }, testing::ExitedWithCode(3), "exit handler ran");
}
