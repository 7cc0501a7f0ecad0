//------------------------------------------------------------------------------
//  tests/foundation/io/consoletest.cc
//------------------------------------------------------------------------------
#include "core/debug.h"
#include "core/ptr.h"
#include "io/console.h"
#include "io/consolehandler.h"
#include "io/win32/win32consolehandler.h"
#include "util/localstringatomtable.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
/// a handler that logs every call as "<handler> <operation>: <text>"
class RecordingHandler : public IO::ConsoleHandler
{
    CoreDeclareClass(RecordingHandler);

public:
    // Not owned. It points to the fixture's log and has to be set before the first message, since
    // Record uses it unchecked.
    std::vector<std::string>* log = nullptr;
    std::string label;
    // GetInput does not consume this: the same line is returned until a test changes it.
    std::string input;

    void Print(const Util::String& s) override { this->Record("Print", s); }
    void Error(const Util::String& s) override
    {
        // goes to stderr as well, so death tests see the order of the handlers
        std::string line = this->label + " Error: " + s.AsCharPtr() + "\n";
        // An unbuffered write gets out before the program ends; the log would be lost with the
        // child process of a death test.
        ssize_t written = write(STDERR_FILENO, line.c_str(), line.size());
        (void)written;
    }
    void Warning(const Util::String& s) override { this->Record("Warning", s); }
    void Confirm(const Util::String& s) override { this->Record("Confirm", s); }
    void DebugOut(const Util::String& s) override { this->Record("DebugOut", s); }
    bool HasInput() override { return !this->input.empty(); }
    Util::String GetInput() override { return Util::String(this->input.c_str()); }

private:
    void Record(const char* op, const Util::String& s) { this->log->push_back(this->label + " " + op + ": " + s.AsCharPtr()); }
};
CoreImplementClass(RecordingHandler, 'TRCH', IO::ConsoleHandler);

/// a handler that writes every text one character at a time
class SlowHandler : public IO::ConsoleHandler
{
    CoreDeclareClass(SlowHandler);

public:
    std::string output;

    // There is no lock here. Yielding after each character gives other threads a chance to cut in,
    // so a message stays whole only if the console lets one caller through at a time.
    void Print(const Util::String& s) override
    {
        for (SizeT i = 0; i < s.Length(); i++)
        {
            this->output += s[i];
            std::this_thread::yield();
        }
    }
};
CoreImplementClass(SlowHandler, 'TSLH', IO::ConsoleHandler);

class ConsoleTest : public testing::Test
{
protected:
    void SetUp() override
    {
        this->console = IO::Console::Create();
        this->console->Open();
    }

    void TearDown() override
    {
        // Some tests close the console themselves, so it is closed here only if still open.
        if (this->console->IsOpen())
        {
            this->console->Close();
        }
        // Dropping the reference lets the singleton go; otherwise the next SetUp would fail the "0
        // == Singleton" assertion.
        this->console = nullptr;
    }

    // Log and label are filled in before the handler is attached, so no message can meet a
    // half-prepared one. The console keeps its own reference, so callers may ignore the returned
    // pointer.
    Ptr<RecordingHandler> AttachRecorder(const char* label)
    {
        Ptr<RecordingHandler> handler = RecordingHandler::Create();
        handler->log = &this->log;
        handler->label = label;
        this->console->AttachHandler(handler.get());
        return handler;
    }

    Ptr<IO::Console> console;
    // Handlers point to this vector. It is destroyed before the console member, but TearDown has
    // released the console by then.
    std::vector<std::string> log;
};
} // namespace

TEST_F(ConsoleTest, NewestHandlerReceivesEveryMessageFirst)
{
    this->AttachRecorder("old");
    this->AttachRecorder("new");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    this->console->Print("p%d", 1);
    this->console->Warning("w%s", "2");
    this->console->Confirm("c%d", 3);
    this->console->DebugOut("d%d", 4);
    std::string err = testing::internal::GetCapturedStderr();
    std::string out = testing::internal::GetCapturedStdout();
    std::vector<std::string> expected = {
        "new Print: p1", "old Print: p1",
        "new Warning: w2", "old Warning: w2",
        "new Confirm: c3", "old Confirm: c3",
        "new DebugOut: d4", "old DebugOut: d4",
    };
    EXPECT_EQ(this->log, expected);
    // the platform handler: print to redirected stdout, the warning to redirected
    // stderr, the confirmation in the message box, debug text to the debugger output
    EXPECT_EQ(out, "p1");
    // The console adds no line ends: "w2" runs straight into the box title, the box puts one after
    // "c3", and "d4" ends the text.
    EXPECT_EQ(err, "w2HALCYR3 MESSAGE\nc3\nd4");
}

TEST_F(ConsoleTest, ReadyTextIsPrintedUnformatted)
{
    this->AttachRecorder("h");
    testing::internal::CaptureStdout();
    // "% d" in this text is a valid printf conversion, so formatting it would read an argument
    // that is not there.
    this->console->Print(Util::String("100% done"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "100% done");
    EXPECT_EQ(this->log, std::vector<std::string>{ "h Print: 100% done" });
}

TEST_F(ConsoleTest, MessagesAreCutAt4095Characters)
{
    this->AttachRecorder("h");
    std::string longText(5000, 'x');
    this->console->Warning("%s", longText.c_str());
    ASSERT_EQ(this->log.size(), 1u);
    // With the terminating zero, 4095 characters fill 4096 bytes. The prefix "h Warning: " is
    // added by the recorder and does not count.
    EXPECT_EQ(this->log[0], "h Warning: " + std::string(4095, 'x'));
}

TEST_F(ConsoleTest, InputComesFromNewestHandlerThatHasSome)
{
    EXPECT_FALSE(this->console->HasInput());
    EXPECT_TRUE(this->console->GetInput().IsEmpty());
    Ptr<RecordingHandler> older = this->AttachRecorder("old");
    Ptr<RecordingHandler> newer = this->AttachRecorder("new");
    // The newer handler has no input yet, so the console passes it over and takes the older one's
    // line; once both have a line, the newer wins.
    older->input = "older line";
    EXPECT_TRUE(this->console->HasInput());
    EXPECT_STREQ(this->console->GetInput().AsCharPtr(), "older line");
    newer->input = "newer line";
    EXPECT_STREQ(this->console->GetInput().AsCharPtr(), "newer line");
}

TEST_F(ConsoleTest, RemovedHandlerIsClosedAndGetsNothingMore)
{
    Ptr<RecordingHandler> handler = this->AttachRecorder("h");
    EXPECT_TRUE(handler->IsOpen());
    this->console->RemoveHandler(handler.get());
    EXPECT_FALSE(handler->IsOpen());
    this->console->Warning("after");
    EXPECT_TRUE(this->log.empty());
    EXPECT_EQ(handler->GetRefCount(), 1) << "the console released its reference";
}

TEST_F(ConsoleTest, CloseClosesEveryHandler)
{
    Ptr<RecordingHandler> handler = this->AttachRecorder("h");
    this->console->Close();
    EXPECT_FALSE(this->console->IsOpen());
    EXPECT_FALSE(handler->IsOpen());
    // The one reference left is the test's own pointer, which is why the handler can still be
    // queried after the console dropped it.
    EXPECT_EQ(handler->GetRefCount(), 1);
}

TEST_F(ConsoleTest, MessagesFromThreadsNeverInterleave)
{
    Ptr<SlowHandler> handler = SlowHandler::Create();
    this->console->AttachHandler(handler.get());
    const int numThreads = 4;
    const int numMessages = 100;
    testing::internal::CaptureStdout();
    std::vector<std::thread> threads;
    for (int t = 0; t < numThreads; t++)
    {
        // t is captured by value because the loop changes it while the threads run. Print may be
        // called from other threads, unlike Update, which is tied to the creating thread.
        threads.emplace_back([this, t] {
            for (int i = 0; i < numMessages; i++)
            {
                this->console->Print("<%c%03d>", 'a' + t, i);
            }
        });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    std::string out = testing::internal::GetCapturedStdout();
    // A message such as "<a007>" has 6 characters, so 4 * 100 * 6 = 2400 are expected. Lost
    // characters are caught here, before the loop relies on a multiple of 6.
    ASSERT_EQ(handler->output.size(), (size_t)(numThreads * numMessages * 6));
    for (size_t pos = 0; pos < handler->output.size(); pos += 6)
    {
        const std::string message = handler->output.substr(pos, 6);
        // The '>' can stand at position 5 only if all six characters came from one message: a
        // character cutting in pushes it further back.
        ASSERT_TRUE(message[0] == '<' && message[5] == '>') << "interleaved at " << pos << ": " << message;
    }
    EXPECT_EQ(out.size(), handler->output.size());
}

TEST_F(ConsoleTest, ReportingFunctionsGoThroughConsole)
{
    this->AttachRecorder("h");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    n_printf("printed %d\n", 5);
    n_warning("careful %s", "now");
    std::string err = testing::internal::GetCapturedStderr();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "printed 5\n");
    EXPECT_EQ(err, "careful now") << "a warning reaches a redirected stderr";
    EXPECT_EQ(this->log, (std::vector<std::string>{ "h Print: printed 5\n", "h Warning: careful now" }));
}

TEST_F(ConsoleTest, ConsoleIsTheProcessSingleton)
{
    EXPECT_TRUE(IO::Console::HasInstance());
    EXPECT_EQ(IO::Console::Instance(), this->console.get());
    EXPECT_EQ(IO::Console::RTTI.GetFourCC(), Util::FourCC('CNSL'));
    EXPECT_EQ(IO::ConsoleHandler::RTTI.GetFourCC(), Util::FourCC('CONH'));
    EXPECT_EQ(Win32::Win32ConsoleHandler::RTTI.GetFourCC(), Util::FourCC('W32C'));
    EXPECT_TRUE(Win32::Win32ConsoleHandler::RTTI.IsDerivedFrom(IO::ConsoleHandler::RTTI));
}

using ConsoleDeathTest = ConsoleTest;

TEST_F(ConsoleDeathTest, ErrorReachesHandlersNewestFirstThenEndsProgram)
{
    this->AttachRecorder("old");
    this->AttachRecorder("new");
    EXPECT_DEATH(n_error("Thing::Do(): broken %d", 7),
                 "new Error: Thing::Do\\(\\): broken 7\nold Error: Thing::Do\\(\\): broken 7\n"
                 "HALCYR3 SYSTEM ERROR\n\\*\\*\\* ERROR \\*\\*\\*\nApplication: \\?\\?\\?\nThread: MainThread\n"
                 "Error: Thing::Do\\(\\): broken 7\n");
}

TEST_F(ConsoleDeathTest, FailedAssertionShowsAssertionText)
{
    int value = 1;
    // The file's directory and the line number are matched loosely, so moving the code does not
    // break the test.
    EXPECT_DEATH(n_assert(value == 2),
                 "Error: \\*\\*\\* HALCYR ASSERTION \\*\\*\\*\nexpression: value == 2\nfile: .*consoletest.cc\nline: [0-9]+\n");
}

TEST_F(ConsoleDeathTest, AssertionInsideErrorPathEndsInErrorBox)
{
    // printing to a closed console fails its assertion, whose report reaches the
    // closed console again; the second failure must not recurse
    this->console->Close();
    // The box holds only the bare expression, without the "*** ERROR ***" block, which tells the
    // second failure from a normal report.
    EXPECT_DEATH(n_printf("lost"), "HALCYR3 SYSTEM ERROR\nthis->IsOpen\\(\\)\n");
}

TEST_F(ConsoleDeathTest, MisuseFailsAssertions)
{
    EXPECT_DEATH(this->console->Open(), "!this->IsOpen\\(\\)");
    EXPECT_DEATH(this->console->AttachHandler(Ptr<IO::ConsoleHandler>()), "h.isvalid\\(\\)");
    Ptr<IO::ConsoleHandler> stranger = IO::ConsoleHandler::Create();
    EXPECT_DEATH(this->console->RemoveHandler(stranger), "InvalidIndex != index");
    // The thread starts inside the statement because a forked child has only the thread that
    // called fork.
    EXPECT_DEATH({
        std::thread other([this] { this->console->Update(); });
        other.join();
    }, "Thread::GetMyThreadId\\(\\) == this->creatorThreadId");
    // The fixture's console is still alive, so constructing another one has to fail.
    EXPECT_DEATH({ IO::Console second; }, "0 == Singleton");
}
