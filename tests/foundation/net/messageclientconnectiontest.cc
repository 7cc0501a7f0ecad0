//------------------------------------------------------------------------------
//  messageclientconnectiontest.cc
//
//  The message connection behind a TCP server on loopback, with our own
//  client and with a Python peer that frames and checks messages itself.
//------------------------------------------------------------------------------
#include "net/tcp/messageclientconnection.h"
#include "net/tcp/tcpclient.h"
#include "net/tcp/tcpmessagecodec.h"
#include "net/tcp/tcpserver.h"
#include "nettestutil.h"
#include "support/printcapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using Net::MessageClientConnection;
using Net::Socket;
using Net::TcpClient;
using Net::TcpClientConnection;
using Net::TcpMessageCodec;
using Net::TcpServer;
using NetTest::ReadText;
using NetTest::StreamOf;
using NetTest::WriteText;

namespace
{
/// the payload limit of the connections in these tests
const int32_t TestMaxMessageSize = 1024;

/// a client that frames and checks messages itself; argv: port, scenario, payload limit
const char* PythonPeer = R"PY(
import signal, socket, struct, sys, time
signal.alarm(20)
port, scenario, limit = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])

def frame(payload):
    return b'TCPM' + struct.pack('>i', len(payload)) + payload

def header(magic, size):
    return magic + struct.pack('>i', size)

def read_exact(s, n):
    buf = b''
    while len(buf) < n:
        chunk = s.recv(n - len(buf))
        if not chunk:
            raise EOFError('closed after %d of %d bytes' % (len(buf), n))
        buf += chunk
    return buf

def read_frame(s):
    magic, size = struct.unpack('>4si', read_exact(s, 8))
    if magic != b'TCPM':
        raise ValueError('bad magic %r' % magic)
    return read_exact(s, size)

def closed_by_server(s):
    try:
        return s.recv(100) == b''
    except ConnectionResetError:
        return True

s = socket.create_connection(('127.0.0.1', port), timeout=10)
s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
try:
    if scenario == 'exchange':
        for b in frame(b'split per byte'):
            s.send(bytes([b]))
            time.sleep(0.002)
        s.sendall(frame(b'one') + frame(b'two') + frame(b'three'))
        expected = [b'echo:split per byte', b'echo:one', b'echo:two', b'echo:three']
        got = [read_frame(s) for _ in expected]
        print('OK' if got == expected else 'FAIL %r' % got)
    elif scenario == 'malformed':
        s.sendall(header(b'MPCT', 1) + frame(b'a') + header(b'TCPM', 0) + frame(b'b')
                  + header(b'TCPM', -7) + frame(b'c') + header(b'TCPM', -2**31) + frame(b'd'))
        got = [read_frame(s) for _ in range(4)]
        s.sendall(header(b'TCPM', limit + 1) + b'x' * 16)
        closed = closed_by_server(s)
        print('OK' if got == [b'echo:a', b'echo:b', b'echo:c', b'echo:d'] and closed else 'FAIL %r %r' % (got, closed))
    elif scenario == 'closeearly':
        s.sendall(frame(b'last words 1') + frame(b'last words 2'))
        print('OK')
finally:
    s.close()
)PY";

// Gives each test an open server on a free loopback port whose connections are
// MessageClientConnection objects with a small payload limit. Messages are taken from the server
// when a test polls it, through Poll, ServeUntil or a direct Recv. The other end is either a
// TcpClient that sends hand-made frames or the Python script. TearDown undoes what SetUp and the
// test left behind: clients, server, default limit and script file.
class MessageClientConnectionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The default limit is shared by the whole process, so the old value is kept for TearDown;
        // otherwise later tests would run with 1024 bytes.
        this->oldMaxMessageSize = TcpMessageCodec::GetDefaultMaxMessageSize();
        TcpMessageCodec::SetDefaultMaxMessageSize(TestMaxMessageSize);
        this->port = NetTest::FindFreePort();
        this->server = TcpServer::Create();
        this->server->SetAddress(Net::IpAddress("127.0.0.1", this->port));
        // The server creates its connections from this class, which is what makes the cast in
        // ShutdownDropsQueuedMessages valid.
        this->server->SetClientConnectionClass(&MessageClientConnection::RTTI);
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(this->server->Open());
    }

    void TearDown() override
    {
        for (const Ptr<TcpClient>& client : this->clients)
        {
            if (client->IsConnected())
            {
                client->Disconnect();
            }
        }
        this->server->Close();
        TcpMessageCodec::SetDefaultMaxMessageSize(this->oldMaxMessageSize);
        if (!this->scriptPath.empty())
        {
            unlink(this->scriptPath.c_str());
        }
    }

    /// a blocking client connected to the server, once the server holds its connection
    Ptr<TcpClient> Connect()
    {
        Ptr<TcpClient> client = TcpClient::Create();
        client->SetServerAddress(Net::IpAddress("127.0.0.1", this->port));
        EXPECT_EQ(Socket::Success, client->Connect());
        // A client's connect can succeed before the server has taken the connection over, so wait
        // for it. The count must be exactly 1, so a test can hold one client at a time.
        EXPECT_TRUE(NetTest::WaitUntil([&] { return 1 == this->server->GetNumClientConnections(); }));
        this->clients.push_back(client);
        return client;
    }

    /// send raw bytes from a client in one go
    static void SendRaw(const Ptr<TcpClient>& client, const std::string& bytes)
    {
        // WriteText replaces the stream's content, so nothing from an earlier call is sent again.
        WriteText(client->GetSendStream(), bytes);
        EXPECT_TRUE(client->Send());
    }

    // Builds a frame by hand: the four letters TCPM, the payload size as four bytes with the
    // highest first, then the payload. "hello" gives 8 + 5 = 13 bytes. As the codec is not used, a
    // mistake in its header format can't cancel itself out.
    static std::string Frame(const std::string& payload)
    {
        const uint32_t n = (uint32_t)payload.size();
        std::string frame = "TCPM";
        // Each cast keeps the low 8 bits: a size of 10000 is 0x2710 and becomes the bytes 00 00 27
        // 10.
        frame += (char)(n >> 24);
        frame += (char)(n >> 16);
        frame += (char)(n >> 8);
        frame += (char)n;
        return frame + payload;
    }

    /// one server poll: the messages handed out, each echoed back when asked
    std::vector<std::string> Poll(bool echo)
    {
        std::vector<std::string> messages;
        // A connection in the result has one message in its receive stream; further messages wait
        // for the next Recv.
        Util::Array<Ptr<TcpClientConnection>> received = this->server->Recv();
        for (IndexT i = 0; i < received.Size(); i++)
        {
            const Ptr<TcpClientConnection>& conn = received[i];
            EXPECT_TRUE(conn->GetRecvStream().isvalid());
            std::string message = ReadText(conn->GetRecvStream());
            messages.push_back(message);
            if (echo)
            {
                // a peer that has gone answers with a reset, checked by the peer's own test
                WriteText(conn->GetSendStream(), "echo:" + message);
                conn->Send();
            }
        }
        return messages;
    }

    /// poll and echo until count messages came and the connections dropped to numLeft
    std::vector<std::string> ServeUntil(size_t count, SizeT numLeft)
    {
        std::vector<std::string> all;
        // The result is ignored on purpose: after a time-out the messages so far are returned and
        // the caller's comparison fails, showing what did arrive.
        NetTest::WaitUntil([&] {
            std::vector<std::string> some = this->Poll(true);
            all.insert(all.end(), some.begin(), some.end());
            // Polling goes on after the last message until the connection count fits too. Surplus
            // messages are kept, so they show up in the comparison.
            return (all.size() >= count) && (this->server->GetNumClientConnections() == numLeft);
        });
        return all;
    }

    /// start the Python peer on a scenario
    FILE* StartPeer(const char* scenario)
    {
        const char* tmp = getenv("TMPDIR");
        std::string path = std::string((tmp && *tmp) ? tmp : "/tmp") + "/tcpmpeerXXXXXX.py";
        // mkstemps writes the chosen name over the X letters, so it needs a writable buffer with a
        // terminating zero.
        std::vector<char> name(path.begin(), path.end());
        name.push_back(0);
        // The 3 is the length of the ".py" suffix that follows the X letters.
        int fd = mkstemps(name.data(), 3);
        if (fd < 0)
        {
            return nullptr;
        }
        // Stored before the script is written, so TearDown removes the file even if the write
        // fails.
        this->scriptPath = name.data();
        const size_t len = strlen(PythonPeer);
        const bool written = (write(fd, PythonPeer, len) == (ssize_t)len);
        close(fd);
        if (!written)
        {
            return nullptr;
        }
        // The order matches sys.argv[1] to sys.argv[3] in the script. Error output is merged in,
        // so a Python traceback appears in the failed comparison with "OK".
        std::string cmd = "python3 " + this->scriptPath + " " + std::to_string(this->port) + " " + scenario + " " +
                          std::to_string(TestMaxMessageSize) + " 2>&1";
        return popen(cmd.c_str(), "r");
    }

    /// everything the peer printed, once it has ended
    static std::string FinishPeer(FILE* peer)
    {
        std::string output;
        char buf[512];
        size_t n = 0;
        // Blocks until the peer closes its output. A peer that waits for echoes must therefore be
        // served before this is called; its own 20 second alarm bounds the wait.
        while ((n = fread(buf, 1, sizeof(buf), peer)) > 0)
        {
            output.append(buf, n);
        }
        pclose(peer);
        return output;
    }

    // Being a member, it collects prints from before SetUp until after TearDown.
    PrintCapture prints;
    int32_t oldMaxMessageSize = 0;
    ushort port = 0;
    Ptr<TcpServer> server;
    std::vector<Ptr<TcpClient>> clients;
    // Empty until a script file has been created, which tells TearDown whether there is one to
    // delete.
    std::string scriptPath;
};

TEST_F(MessageClientConnectionTest, PythonPeerExchangesSplitAndCoalescedFrames)
{
    FILE* peer = this->StartPeer("exchange");
    ASSERT_NE(nullptr, peer);
    // The peer closes after reading its four echoes, so the wait ends with no connection left. The
    // first message arrives a byte at a time, the other three in one send.
    std::vector<std::string> messages = this->ServeUntil(4, 0);
    EXPECT_EQ("OK\n", FinishPeer(peer));
    EXPECT_EQ((std::vector<std::string>{ "split per byte", "one", "two", "three" }), messages);
    // "echo:split per byte" has 19 characters, and the 8-byte header makes 27.
    EXPECT_TRUE(prints.Contains("MessageClientConnection: sending 27 bytes\n"));
}

TEST_F(MessageClientConnectionTest, PythonPeerMalformedHeadersAreSkippedAndAnOversizedFrameDropsIt)
{
    FILE* peer = this->StartPeer("malformed");
    ASSERT_NE(nullptr, peer);
    // A wrong magic and the sizes 0, -7 and -2**31 each cost just their own 8-byte header, and the
    // frame behind each is still delivered. A size of 1025, one over the limit, ends the
    // connection.
    std::vector<std::string> messages = this->ServeUntil(4, 0);
    EXPECT_EQ("OK\n", FinishPeer(peer));
    EXPECT_EQ((std::vector<std::string>{ "a", "b", "c", "d" }), messages);
    EXPECT_EQ(0, this->server->GetNumClientConnections());
}

// the answer to the first message makes the gone peer reset the connection;
// the second message is handed out all the same
TEST_F(MessageClientConnectionTest, PythonPeerMessagesSentBeforeItsCloseAreHandedOut)
{
    FILE* peer = this->StartPeer("closeearly");
    ASSERT_NE(nullptr, peer);
    // Here the peer is finished first, unlike in the tests above, so both messages and the close
    // precede the first Recv.
    EXPECT_EQ("OK\n", FinishPeer(peer));
    std::vector<std::string> messages = this->ServeUntil(2, 0);
    EXPECT_EQ((std::vector<std::string>{ "last words 1", "last words 2" }), messages);
}

TEST_F(MessageClientConnectionTest, FramesOfOneReceiveAreHandedOutOnePerRecv)
{
    Ptr<TcpClient> client = this->Connect();
    SendRaw(client, Frame("first") + Frame("second"));
    std::vector<std::string> first;
    ASSERT_TRUE(NetTest::WaitUntil([&] {
        first = this->Poll(false);
        return !first.empty();
    }));
    EXPECT_EQ(std::vector<std::string>{ "first" }, first);
    // No waiting is needed: the second message came with the first and was queued.
    EXPECT_EQ(std::vector<std::string>{ "second" }, this->Poll(false));
    EXPECT_TRUE(this->Poll(false).empty());
    EXPECT_EQ(1, this->server->GetNumClientConnections());
}

TEST_F(MessageClientConnectionTest, RecvWithoutAWholeMessageHandsOutNothing)
{
    Ptr<TcpClient> client = this->Connect();
    const std::string frame = Frame("later");
    // The frame has 13 bytes; the first 10 are the whole header and "la", so the size is known but
    // the payload is incomplete.
    SendRaw(client, frame.substr(0, 10));
    for (int i = 0; i < 20; i++)
    {
        EXPECT_TRUE(this->server->Recv().IsEmpty());
    }
    SendRaw(client, frame.substr(10));
    // One connection is expected to remain because the client stays connected.
    std::vector<std::string> messages = this->ServeUntil(1, 1);
    EXPECT_EQ(std::vector<std::string>{ "later" }, messages);
}

TEST_F(MessageClientConnectionTest, SendsOneFramePerMessageAndNothingForAnEmptyOne)
{
    Ptr<TcpClient> client = this->Connect();
    SendRaw(client, Frame("hello"));
    std::vector<std::string> got;
    Ptr<TcpClientConnection> conn;
    ASSERT_TRUE(NetTest::WaitUntil([&] {
        Util::Array<Ptr<TcpClientConnection>> received = this->server->Recv();
        if (!received.IsEmpty())
        {
            // The reference keeps the connection usable after the poll; Poll would return just the
            // texts.
            conn = received[0];
        }
        return conn.isvalid();
    }));

    // An empty message counts as sent but puts nothing on the wire; a stray header would spoil the
    // comparison with the single frame below.
    EXPECT_EQ(Socket::Success, conn->Send(StreamOf("")));
    // Larger than the 1024 byte limit of these tests, which does not stop a message from being
    // sent.
    const std::string payload(10000, 'p');
    EXPECT_EQ(Socket::Success, conn->Send(StreamOf(payload)));
    std::string wire;
    // TCP may deliver the 10008 bytes in several pieces, so they are gathered until the count is
    // reached or receiving fails.
    while ((wire.size() < payload.size() + 8) && client->Recv())
    {
        wire += ReadText(client->GetRecvStream());
    }
    EXPECT_EQ(Frame(payload), wire);
    EXPECT_TRUE(prints.Contains("MessageClientConnection: sending 10008 bytes\n"));
}

TEST_F(MessageClientConnectionTest, ShutdownDropsQueuedMessages)
{
    Ptr<TcpClient> client = this->Connect();
    SendRaw(client, Frame("1") + Frame("2") + Frame("3"));
    Ptr<TcpClientConnection> conn;
    ASSERT_TRUE(NetTest::WaitUntil([&] {
        Util::Array<Ptr<TcpClientConnection>> received = this->server->Recv();
        if (!received.IsEmpty())
        {
            conn = received[0];
        }
        return conn.isvalid();
    }));
    MessageClientConnection* msgConn = (MessageClientConnection*)conn.get();
    // Three messages arrived and one was handed out, which leaves two.
    EXPECT_EQ(2, msgConn->GetNumQueuedMessages());
    // The test's own reference keeps the connection alive for the checks below. TearDown closes
    // the server again, so a second Close has to be harmless.
    this->server->Close();
    EXPECT_EQ(0, msgConn->GetNumQueuedMessages());
    EXPECT_FALSE(conn->IsConnected());
    EXPECT_FALSE(conn->GetRecvStream().isvalid());
    EXPECT_FALSE(conn->GetSendStream().isvalid());
}
} // namespace
