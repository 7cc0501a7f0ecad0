//------------------------------------------------------------------------------
//  tests/framework/remote/remoteservertest.cc
//
//  The remote control server on a free loopback port, driven by a Python
//  tool that frames its messages itself. Each scenario prints "sent" once
//  its messages are on the wire, so the test can run its frames, and then
//  one line per reply or finding.
//------------------------------------------------------------------------------
#include "foundation/net/nettestutil.h"
#include "framework/remote/remotetesthandlers.h"
#include "net/tcp/tcpmessagecodec.h"
#include "remote/remoteserver.h"
#include "support/printcapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
/// the payload limit of the tests' connections
const int32_t TestMaxMessageSize = 4096;

/// a remote tool; argv: port, scenario, payload limit
const char* PythonTool = R"PY(
import signal, socket, struct, sys
signal.alarm(20)
port, scenario, limit = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])

def frame(payload):
    return struct.pack('>4sI', b'TCPM', len(payload)) + payload

def read_exact(s, n):
    buf = b''
    while len(buf) < n:
        chunk = s.recv(n - len(buf))
        if not chunk:
            raise EOFError('closed after %d of %d bytes' % (len(buf), n))
        buf += chunk
    return buf

def read_frame(s):
    magic, size = struct.unpack('>4sI', read_exact(s, 8))
    return read_exact(s, size) if magic == b'TCPM' else b'bad magic %r' % magic

def connect():
    s = socket.create_connection(('127.0.0.1', port), timeout=10)
    s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    return s

def sent():
    print('sent', flush=True)

def quiet(s):
    s.settimeout(0.2)
    try:
        return s.recv(100) == b''
    except socket.timeout:
        return True
    finally:
        s.settimeout(10)

def xml(body):
    return b"<?xml version='1.0'?>" + body

if scenario == 'table':
    s = connect()
    for payload in [b'<?xml', b'TogglePause', b'record n=t', b'record n=t\x00more bytes', b'fail x=1',
                    b'cmd a', b'cmd a="x"yz', xml(b'<Command name="createsequence"/>'),
                    xml(b'<Command name="xmlfail"><Data/></Command>'), xml(b'<Command name=""/>'),
                    xml(b'<Command name="nope"/>'), xml(b'<Other name="createsequence"/>'),
                    xml(b'<Command/>'), xml(b'<Command name="createsequence">'), b'record n=t',
                    xml(b''), xml(b'<!--Command-->'), b'record n=t']:
        s.sendall(frame(payload))
    sent()
    for _ in range(17):
        print(read_frame(s))
    print('quiet' if quiet(s) else 'more')
elif scenario == 'burst':
    s = connect()
    s.sendall(frame(b'record n=1') + frame(b'record n=2') + frame(b'record n=3'))
    sent()
    print([read_frame(s) for _ in range(3)])
elif scenario == 'twoclients':
    a, b = connect(), connect()
    a.sendall(frame(b'record n=a'))
    b.sendall(frame(b'record n=b'))
    sent()
    print(read_frame(a), read_frame(b))
    print(read_frame(a), read_frame(b))
    print('quiet' if quiet(a) and quiet(b) else 'more')
elif scenario == 'oversized':
    a, b = connect(), connect()
    a.sendall(struct.pack('>4sI', b'TCPM', limit + 1) + b'x' * 64)
    b.sendall(frame(b'record n=t'))
    sent()
    print(read_frame(b))
    try:
        closed = a.recv(100) == b''
    except ConnectionResetError:
        closed = True
    print('closed' if closed else 'open')
elif scenario == 'deep':
    s = connect()
    levels = 500
    s.sendall(frame(xml(b'<Command name="xmlfail">' + b'<a>' * levels + b'</a>' * levels + b'</Command>')))
    s.sendall(frame(b'record n=t'))
    sent()
    print(read_frame(s))
    print('quiet' if quiet(s) else 'more')
elif scenario == 'crowd':
    held = [connect() for _ in range(limit)]
    extra = []
    for _ in range(3):
        c = connect()
        try:
            c.settimeout(5)
            closed = c.recv(100) == b''
        except (ConnectionResetError, socket.timeout):
            closed = True
        extra.append(closed)
    for i, c in enumerate(held):
        c.sendall(frame(b'record n=%d' % i))
    sent()
    print(sum(read_frame(c) == b'<ok>' for c in held), extra)
elif scenario == 'flood':
    s = connect()
    s.sendall(b''.join(frame(b'record n=%d' % i) for i in range(200)))
    sent()
    replies = [read_frame(s) for _ in range(200)]
    print(len(replies), set(replies))
)PY";

// Runs the server in the test's own thread and the remote tool as a separate Python process.
// StartTool returns once the messages are sent and the connections counted, so a test can run a
// single OnFrame and look at the Journal before ServeUntilToolEnds runs further frames and
// collects what the tool printed.
class RemoteServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The default payload limit is shared by the whole process. It is saved here, lowered
        // before the server and its connections exist, and put back in TearDown.
        this->oldMaxMessageSize = Net::TcpMessageCodec::GetDefaultMaxMessageSize();
        Net::TcpMessageCodec::SetDefaultMaxMessageSize(TestMaxMessageSize);
        // The Journal is static and would otherwise still hold the entries of the previous test.
        RemoteTest::Record::Journal.clear();
        this->server = Remote::RemoteServer::Create();
        this->server->SetPort(NetTest::FindFreePort());
        ASSERT_TRUE(this->server->Open());
        // Attached after Open, beside the built-in handlers. Close empties the handler tables, so
        // a test that reopens the server does not get these three back.
        this->server->AttachCommandHandler("fail", RemoteTest::Fail::Create());
        this->server->AttachCommandHandler("record", RemoteTest::Record::Create());
        this->server->AttachXmlCommandHandler("xmlfail", RemoteTest::XmlFail::Create());
    }

    void TearDown() override
    {
        // Some tests leave the server closed, or fail to open it on purpose.
        if (this->server->IsOpen())
        {
            this->server->Close();
        }
        // The server is a singleton whose Create asserts that no other instance exists, so this
        // one has to be released before the next SetUp.
        this->server = nullptr;
        Net::TcpMessageCodec::SetDefaultMaxMessageSize(this->oldMaxMessageSize);
        if (!this->scriptPath.empty())
        {
            unlink(this->scriptPath.c_str());
        }
    }

    /// start the tool on a scenario and wait until its messages are sent and its connections accepted;
    /// the tool's third argument is the payload limit or, when given, another number
    void StartTool(const char* scenario, SizeT numConnections, int toolArg = TestMaxMessageSize)
    {
        const char* tmp = getenv("TMPDIR");
        std::string path = std::string((tmp && *tmp) ? tmp : "/tmp") + "/remotetoolXXXXXX.py";
        // mkstemps writes the chosen name into its argument, so it needs a writable copy with a
        // terminating zero.
        std::vector<char> name(path.begin(), path.end());
        name.push_back(0);
        // 3 is the length of the ".py" suffix behind the six X characters that are replaced.
        int fd = mkstemps(name.data(), 3);
        ASSERT_GE(fd, 0);
        this->scriptPath = name.data();
        const size_t len = strlen(PythonTool);
        ASSERT_EQ(write(fd, PythonTool, len), (ssize_t)len);
        close(fd);
        // The arguments follow the order the tool reads them in: port, scenario, number. Standard
        // error is merged into the pipe, so a Python traceback appears in the compared text
        // instead of getting lost.
        std::string cmd = "python3 " + this->scriptPath + " " + std::to_string(this->server->GetPort()) + " " +
                          scenario + " " + std::to_string(toolArg) + " 2>&1";
        this->tool = popen(cmd.c_str(), "r");
        ASSERT_NE(nullptr, this->tool);
        // Blocks until the tool has printed its first line. If the tool fails early, that line is
        // part of an error message or empty, and the test stops here.
        ASSERT_EQ(this->ReadLine(), "sent\n");
        // A connect can succeed on the tool's side while the connection still waits in the
        // system's queue, so "sent" does not prove that the server has accepted it. Without this
        // wait a single OnFrame could miss a client.
        ASSERT_TRUE(NetTest::WaitUntil([&] { return this->server->GetNumClientConnections() == numConnections; }));
    }

    /// one line the tool printed
    std::string ReadLine()
    {
        char buf[4096];
        // fgets keeps the newline, hence the comparison with "sent\n". At the end of the output
        // the result is an empty string.
        return fgets(buf, sizeof(buf), this->tool) ? std::string(buf) : std::string();
    }

    /// everything else the tool printed, once it has ended
    std::string FinishTool()
    {
        std::string output;
        char buf[512];
        size_t n = 0;
        // fread blocks until data arrives or the tool closes its end of the pipe, so this loop
        // lasts as long as the tool does.
        while ((n = fread(buf, 1, sizeof(buf), this->tool)) > 0)
        {
            output.append(buf, n);
        }
        pclose(this->tool);
        this->tool = nullptr;
        return output;
    }

    /// run frames until the tool has ended, return what it printed after "sent"
    std::string ServeUntilToolEnds()
    {
        // Tells the frame loop that the reader is done. The output string itself needs no lock,
        // because it is read only after the join.
        std::atomic<bool> ended(false);
        std::string output;
        // The tool waits for replies that only OnFrame produces, while FinishTool waits for the
        // tool to end. Done in one thread, the two would block each other, so the reading is moved
        // to a second one.
        std::thread reader([&] {
            output = this->FinishTool();
            ended = true;
        });
        // The condition is used as the frame loop: each time it is checked, one server frame runs.
        NetTest::WaitUntil([&] {
            this->server->OnFrame();
            return ended.load();
        });
        // Should WaitUntil give up first, the join still returns, because the tool's alarm ends it
        // after 20 seconds.
        reader.join();
        return output;
    }

    // As a member it exists before SetUp runs and until after TearDown, so it covers the server's
    // whole life.
    PrintCapture prints;
    int32_t oldMaxMessageSize = 0;
    Ptr<Remote::RemoteServer> server;
    std::string scriptPath;
    // Set from StartTool until FinishTool closes the pipe, null otherwise.
    FILE* tool = nullptr;
};
} // namespace

TEST_F(RemoteServerTest, RepliesToEachMessageByItsKind)
{
    this->StartTool("table", 1);
    // The tool sends 18 messages and reads 17 replies. The 14th message, an unclosed Command
    // element, gets none, so from there on each line answers the message one place later; the
    // final "quiet" rules out an 18th reply. A text handler that returns false is answered with
    // "<failed>", an XML handler with "<error>".
    EXPECT_EQ(this->ServeUntilToolEnds(),
        "b'<unknown>'\n"  // "<?xml" alone is a text command
        "b'<unknown>'\n"  // names match case-sensitively
        "b'<ok>'\n"
        "b'<ok>'\n"       // the line ends at the zero byte
        "b'<failed>'\n"
        "b'<invalid>'\n"  // four tokens
        "b'<invalid>'\n"  // letters after a closing quote
        "b'<error>'\n"   // "createsequence" without its document
        "b'<error>'\n"
        "b'<invalid>'\n"  // an empty name
        "b'<unknown>'\n"
        "b'<invalid>'\n"  // another root
        "b'<invalid>'\n"  // no name
        "b'<ok>'\n"       // after a document that does not parse, which gets no reply
        "b'<invalid>'\n"  // no element
        "b'<invalid>'\n"  // a comment, no element
        "b'<ok>'\n"
        "quiet\n");
    EXPECT_TRUE(this->prints.Contains("Remote::Server: unknown command received: TogglePause!\n"));
    EXPECT_TRUE(this->prints.Contains("Remote::Server: unknown command received: <?xml!\n"));
    EXPECT_TRUE(this->prints.Contains("Remote::Server: unknown xml command received: nope!\n"));
    EXPECT_TRUE(this->prints.Contains("Remote::Server: invalid xml message!\n"));
    EXPECT_TRUE(this->prints.Contains("CmdLineArgs::Parse(): invalid command line cmd a\n"
                                      "(must be command name, followed by name/value pairs!"));
    EXPECT_TRUE(this->server->IsOpen());
}

TEST_F(RemoteServerTest, MessagesOfOneFrameAreAnsweredInOrder)
{
    this->StartTool("burst", 1);
    this->server->OnFrame();
    // Checked before any further frame runs, so the one OnFrame above must have handled all three
    // messages.
    EXPECT_EQ(RemoteTest::Record::Journal, "1 2 3") << "three commands in one frame";
    EXPECT_EQ(this->ServeUntilToolEnds(), "[b'<ok>', b'<ok>', b'<ok>']\n");
}

TEST_F(RemoteServerTest, RepliesGoToTheirSenderAndNotificationsToAll)
{
    this->StartTool("twoclients", 2);
    this->server->OnFrame();
    // The order in which the two clients are served is left open: "a b" and "b a" both have length
    // 3.
    EXPECT_EQ(RemoteTest::Record::Journal.size(), 3u) << "both clients in one frame";
    this->prints.Clear();
    // The notification is sent with its terminating zero, 15 bytes for 14 characters, whereas the
    // replies come without one. Each client has its own "<ok>" first, because the frame was run
    // before this call.
    this->server->SendCommand("<TrackEditor/>");
    EXPECT_EQ(this->ServeUntilToolEnds(), "b'<ok>' b'<ok>'\n"
                                          "b'<TrackEditor/>\\x00' b'<TrackEditor/>\\x00'\n"
                                          "quiet\n");
    EXPECT_FALSE(this->prints.Contains("failed"));
}

TEST_F(RemoteServerTest, OversizedFrameDropsOnlyItsSender)
{
    this->StartTool("oversized", 2);
    // The header announces limit + 1 = 4097 bytes but only 64 follow, so the server has to act on
    // the header without waiting for the payload. The second client still gets its reply.
    EXPECT_EQ(this->ServeUntilToolEnds(), "b'<ok>'\nclosed\n");
    EXPECT_TRUE(this->server->IsOpen());
}

TEST_F(RemoteServerTest, ADocumentNestedTooDeeplyIsDroppedUnparsed)
{
    this->StartTool("deep", 1);
    // 500 levels of "<a>" and "</a>" take 3500 bytes, and with the text around them 3555, which is
    // below the limit of 4096. So it is the nesting that stops the document. Had it reached its
    // handler, "<error>" would come before the "<ok>" of the second message.
    EXPECT_EQ(this->ServeUntilToolEnds(), "b'<ok>'\nquiet\n");
    EXPECT_TRUE(this->server->IsOpen());
}

TEST_F(RemoteServerTest, ClientsBeyondTheLimitAreDisconnected)
{
    const SizeT limit = Remote::RemoteServer::MaxClientConnections;
    // Here the tool's third argument is the number of connections to hold. The tool tries its
    // three extra connections before it prints "sent", so they are turned away before the test has
    // run a frame.
    this->StartTool("crowd", limit, (int)limit);
    EXPECT_EQ(this->ServeUntilToolEnds(), std::to_string(limit) + " [True, True, True]\n");
}

TEST_F(RemoteServerTest, FloodingClientLeavesTheFrameAfterTheBound)
{
    this->StartTool("flood", 1);
    this->server->OnFrame();
    std::string expected;
    // Builds the numbers the first frame may handle; a bound of 3 would give "0 1 2". The tool's
    // 200 messages have to stay above MaxPassesPerFrame, or the bound would not be reached.
    for (int i = 0; i < Remote::RemoteServer::MaxPassesPerFrame; i++)
    {
        expected += (i ? " " : "") + std::to_string(i);
    }
    EXPECT_EQ(RemoteTest::Record::Journal, expected);
    // All 200 are answered in the end: the bound delays messages and drops none.
    EXPECT_EQ(this->ServeUntilToolEnds(), "200 {b'<ok>'}\n");
    for (int i = Remote::RemoteServer::MaxPassesPerFrame; i < 200; i++)
    {
        expected += " " + std::to_string(i);
    }
    EXPECT_EQ(RemoteTest::Record::Journal, expected) << "the rest in later frames, in order";
}

TEST_F(RemoteServerTest, CloseAndOpenRegisterNewBuiltInHandlers)
{
    // Takes out what SetUp attached, so that the tables hold the built-in handlers alone.
    this->server->RemoveCommandHandler("fail");
    this->server->RemoveCommandHandler("record");
    this->server->RemoveXmlCommandHandler("xmlfail");
    // These references keep the old handlers alive after Close. That allows asking them for
    // IsRegistered, and it prevents a new handler from being placed at an old one's address, which
    // would break the EXPECT_NE checks.
    std::vector<Ptr<Remote::CommandHandler>> oldText;
    std::vector<Ptr<Remote::XmlCommandHandler>> oldXml;
    // Reads the tables anew on each call, text handlers first and XML handlers after them, with a
    // space behind each name.
    auto names = [&]() {
        std::string text;
        for (IndexT i = 0; i < this->server->GetCommandHandlers().Size(); i++)
        {
            text += std::string(this->server->GetCommandHandlers().KeyAtIndex(i).Get()) + " ";
        }
        for (IndexT i = 0; i < this->server->GetXmlCommandHandlers().Size(); i++)
        {
            text += std::string(this->server->GetXmlCommandHandlers().KeyAtIndex(i).Get()) + " ";
        }
        return text;
    };
    // Nine text commands followed by two XML commands, each group in alphabetical order. A new
    // built-in handler has to be entered at its sorted place.
    const std::string builtIn = "createentity cutscenecontrol deleteentity loadlevelcommand sequencercommand "
                                "setcamkeyrequest toggledebug togglepause updatecamera createsequence "
                                "updatedsequencedata ";
    EXPECT_EQ(names(), builtIn);
    // Collected before Close, which empties both tables.
    for (IndexT i = 0; i < this->server->GetCommandHandlers().Size(); i++)
    {
        oldText.push_back(this->server->GetCommandHandlers().ValueAtIndex(i));
    }
    for (IndexT i = 0; i < this->server->GetXmlCommandHandlers().Size(); i++)
    {
        oldXml.push_back(this->server->GetXmlCommandHandlers().ValueAtIndex(i));
    }

    this->server->Close();
    EXPECT_EQ(names(), "");
    for (const auto& h : oldText) EXPECT_FALSE(h->IsRegistered());
    for (const auto& h : oldXml) EXPECT_FALSE(h->IsRegistered());
    this->server->SendCommand("<TrackEditor/>");  // nothing to send to while closed

    ASSERT_TRUE(this->server->Open());
    EXPECT_EQ(names(), builtIn);
    // The names and their order were just found equal to those before Close, so index i stands for
    // the same command in both lists.
    for (IndexT i = 0; i < this->server->GetCommandHandlers().Size(); i++)
    {
        const Ptr<Remote::CommandHandler>& h = this->server->GetCommandHandlers().ValueAtIndex(i);
        EXPECT_TRUE(h->IsRegistered());
        EXPECT_NE(h, oldText[i]) << "a newly created handler";
    }
    for (IndexT i = 0; i < this->server->GetXmlCommandHandlers().Size(); i++)
    {
        const Ptr<Remote::XmlCommandHandler>& h = this->server->GetXmlCommandHandlers().ValueAtIndex(i);
        EXPECT_TRUE(h->IsRegistered());
        EXPECT_NE(h, oldXml[i]);
    }
}

TEST_F(RemoteServerTest, ListensOnLoopbackUnlessAskedAndFailsOnABusyPort)
{
    EXPECT_EQ(std::string(this->server->GetListenAddress().GetHostAddr().AsCharPtr()), "127.0.0.1");
    EXPECT_EQ(Remote::RemoteServer::DefaultPort, 2102);
    EXPECT_EQ(Remote::RemoteServer::Instance(), this->server.GetRaw());
    this->prints.Clear();
    this->server->SendCommand("<TrackEditor/>");
    EXPECT_EQ(this->prints.Text(), "") << "no client, nothing sent or printed";

    // another listener holds the port: Open fails and the server stays closed
    const ushort busyPort = this->server->GetPort();
    // The server has to give up its port before the other listener can take it.
    this->server->Close();
    Ptr<Net::TcpServer> other = Net::TcpServer::Create();
    other->SetAddress(Net::IpAddress("127.0.0.1", busyPort));
    ASSERT_TRUE(other->Open());
    EXPECT_FALSE(this->server->Open());
    EXPECT_FALSE(this->server->IsOpen());
    // A failed Open must not leave built-in handlers behind.
    EXPECT_EQ(this->server->GetCommandHandlers().Size(), 0);
    other->Close();

    // Changed while the server is closed, and only the address is read; the test does not listen
    // on all interfaces.
    this->server->SetListenOnAllInterfaces(true);
    EXPECT_EQ(std::string(this->server->GetListenAddress().GetHostAddr().AsCharPtr()), "0.0.0.0");
}

TEST_F(RemoteServerTest, MisuseIsCaughtByAssertions)
{
    // the listener thread runs: the death test starts a fresh process instead of forking a threaded one
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the "threadsafe" style the child runs the test from its beginning, SetUp included, while
    // this process still holds its port. That works because SetUp looks for a free port each time.
    // The messages are regular expressions, so their parentheses are escaped.
    EXPECT_DEATH(this->server->AttachCommandHandler("togglepause", RemoteTest::Fail::Create()),
                 "!this->commandHandlers.Contains\\(cmdName\\)");
    EXPECT_DEATH(this->server->AttachXmlCommandHandler("createsequence", RemoteTest::XmlFail::Create()),
                 "!this->xmlCommandHandlers.Contains\\(cmdName\\)");
    EXPECT_DEATH(this->server->RemoveCommandHandler("nope"), "this->commandHandlers.Contains\\(cmdName\\)");
    EXPECT_DEATH(this->server->AttachCommandHandler("", RemoteTest::Fail::Create()), "cmdName.IsValid\\(\\)");
    EXPECT_DEATH(this->server->AttachCommandHandler("x", nullptr), "0 != cmdHandler");
    EXPECT_DEATH(this->server->Open(), "!this->IsOpen\\(\\)");
    // Asserts because the fixture's own server is still alive.
    EXPECT_DEATH(Remote::RemoteServer::Create(), "0 == Singleton");
    // OnFrame can show its assertion only on a closed server, so this follows the checks that need
    // an open one.
    this->server->Close();
    EXPECT_DEATH(this->server->OnFrame(), "this->IsOpen\\(\\)");
    EXPECT_FALSE(Foundation::Factory::Instance()->ClassExists("Remote::RemoteServer"));
}
