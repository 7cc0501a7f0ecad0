//------------------------------------------------------------------------------
//  tests/foundation/io/consoleerrortest.cc
//
//  Runs consoleerrorapp with its output redirected to files and on a
//  terminal, and checks what reaches standard output and standard error.
//------------------------------------------------------------------------------
#include <gtest/gtest.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <pty.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
struct AppResult
{
    // On a terminal both streams end up here and err stays empty.
    std::string out;
    std::string err;
    // The raw waitpid value, which has to be taken apart with macros such as WIFSIGNALED and
    // WEXITSTATUS.
    int status = 0;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string
ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// run the app with stdout and stderr redirected to files
AppResult
RunRedirected(const char* mode)
{
    std::string dir = getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp";
    // The process id keeps test processes running side by side from sharing files. Both names
    // exist before the fork, so parent and child agree on them.
    std::string outPath = dir + "/consoleerrorapp-" + std::to_string(getpid()) + ".out";
    std::string errPath = dir + "/consoleerrorapp-" + std::to_string(getpid()) + ".err";
    AppResult result;
    pid_t pid = fork();
    if (0 == pid)
    {
        int outFd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(outFd, STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        execl(CONSOLE_ERROR_APP, CONSOLE_ERROR_APP, mode, (char*)nullptr);
        // Reached only if execl failed. _exit skips the exit handlers and stdio buffers inherited
        // from the test process, and code 127 makes the callers' status checks fail.
        _exit(127);
    }
    // The files are complete only once the app has ended.
    waitpid(pid, &result.status, 0);
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return result;
}

/// run the app on a terminal; stdout and stderr arrive together, without carriage returns
AppResult
RunOnTerminal(const char* mode)
{
    AppResult result;
    int master = -1;
    pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (0 == pid)
    {
        execl(CONSOLE_ERROR_APP, CONSOLE_ERROR_APP, mode, (char*)nullptr);
        _exit(127);
    }
    char buf[4096];
    for (;;)
    {
        // The loop runs before waitpid because an app facing a full terminal buffer would block.
        // On Linux a read fails with EIO once the app's side is closed, so an error other than
        // EINTR counts as the end.
        ssize_t numRead = read(master, buf, sizeof(buf));
        if ((numRead < 0) && (EINTR == errno))
        {
            continue;
        }
        if (numRead <= 0)
        {
            break;
        }
        for (ssize_t i = 0; i < numRead; i++)
        {
            // The terminal sends "\n" as "\r\n", which would not match the expected reports.
            if ('\r' != buf[i])
            {
                result.out += buf[i];
            }
        }
    }
    close(master);
    waitpid(pid, &result.status, 0);
    return result;
}

// The search resumes one character after a hit, so overlapping hits count: "aa" is found twice in
// "aaa".
size_t
CountOccurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t pos = text.find(part); std::string::npos != pos; pos = text.find(part, pos + 1))
    {
        count++;
    }
    return count;
}

struct ErrorCase
{
    const char* mode;
    const char* report;
};

class ConsoleErrorAppTest : public testing::TestWithParam<ErrorCase> {};
} // namespace

TEST_P(ConsoleErrorAppTest, RedirectedErrorReachesStderrThroughErrorBoxOnly)
{
    const ErrorCase& c = GetParam();
    AppResult result = RunRedirected(c.mode);
    ASSERT_TRUE(WIFSIGNALED(result.status)) << "status " << result.status;
    EXPECT_EQ(WTERMSIG(result.status), SIGABRT);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string("HALCYR3 SYSTEM ERROR\n") + c.report + "\n");
}

TEST_P(ConsoleErrorAppTest, ErrorOnTerminalIsWrittenByHandlerAndErrorBox)
{
    const ErrorCase& c = GetParam();
    AppResult result = RunOnTerminal(c.mode);
    ASSERT_TRUE(WIFSIGNALED(result.status)) << "status " << result.status;
    // One copy comes from the console handler and one from the box; with redirected output the box
    // alone writes it.
    EXPECT_EQ(CountOccurrences(result.out, c.report), 2u) << result.out;
    EXPECT_EQ(result.out.find(c.report), 0u) << "the handler writes before the box: " << result.out;
}

INSTANTIATE_TEST_SUITE_P(Origins, ConsoleErrorAppTest, testing::Values(
    ErrorCase{ "main", "*** ERROR ***\nApplication: Halcyr3\nThread: MainThread\nError: Game::Run(): no level 'harbour'" },
    ErrorCase{ "thread", "*** ERROR ***\nApplication: ???\nThread: FailingWorkerThread\n"
                         "Error: FailingThread::ThreadMain(): gave up after 3 tries" },
    ErrorCase{ "unnamed", "*** ERROR ***\nApplication: ???\nThread: Main\nError: worker: lost connection" }));

TEST(ConsoleErrorAppWarningTest, WarningReachesStderrAlsoWhenItIsRedirected)
{
    AppResult redirected = RunRedirected("warning");
    ASSERT_TRUE(WIFEXITED(redirected.status));
    EXPECT_EQ(WEXITSTATUS(redirected.status), 0);
    EXPECT_EQ(redirected.out, "printed line\n");
    // n_warning adds no line end, and no box title appears for a warning.
    EXPECT_EQ(redirected.err, "careful: 2 left");
    AppResult terminal = RunOnTerminal("warning");
    ASSERT_TRUE(WIFEXITED(terminal.status));
    EXPECT_EQ(terminal.out, "printed line\ncareful: 2 left");
}
