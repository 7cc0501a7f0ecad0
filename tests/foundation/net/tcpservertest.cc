//------------------------------------------------------------------------------
//  tcpservertest.cc
//------------------------------------------------------------------------------
#include "io/memorystream.h"
#include "net/tcp/listenerthread.h"
#include "net/tcp/tcpclient.h"
#include "net/tcp/tcpserver.h"
#include "nettestutil.h"
#include "support/printcapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

using Net::Socket;
using Net::TcpClient;
using Net::TcpClientConnection;
using Net::TcpServer;

namespace
{
using NetTest::ReadText;
using NetTest::StreamOf;
using NetTest::WriteText;

// Drives a server and its clients over loopback within one process. The server accepts connections
// in a listener thread, so Connect() waits until the connection count has risen before a test goes
// on. Data is received only when a test calls the server's Recv(), mostly in a polling loop,
// because bytes may arrive late or in pieces. Clients made through Connect() are kept in the
// fixture and disconnected before the server is closed.
class TcpServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The server gets its address but stays closed, since some tests occupy the port first or
        // need it without a listener.
        this->port = NetTest::FindFreePort();
        this->server = TcpServer::Create();
        this->server->SetAddress(Net::IpAddress("127.0.0.1", this->port));
    }

    void TearDown() override
    {
        for (const Ptr<TcpClient>& client : this->clients)
        {
            // A test may have disconnected the client itself, and then there is nothing left to do
            // for it.
            if (client->IsConnected())
            {
                client->Disconnect();
            }
        }
        // This also runs after tests that closed the server or never opened it, so Close() must
        // accept a closed server.
        this->server->Close();
    }

    /// a blocking client connected to the server, once the server holds its connection
    Ptr<TcpClient> Connect()
    {
        // Read before connecting, because the listener thread may add the connection before
        // Connect() returns. A count taken later could already include it, and the wait would then
        // look for one connection too many.
        const SizeT before = this->server->GetNumClientConnections();
        Ptr<TcpClient> client = TcpClient::Create();
        client->SetServerAddress(Net::IpAddress("127.0.0.1", this->port));
        EXPECT_EQ(Socket::Success, client->Connect());
        // The client's connect can finish before the server has accepted it. The exact comparison
        // needs connections to be made one at a time, with none leaving meanwhile.
        EXPECT_TRUE(NetTest::WaitUntil([&] { return this->server->GetNumClientConnections() == before + 1; }));
        this->clients.push_back(client);
        return client;
    }

    static bool Send(const Ptr<TcpClient>& client, const std::string& text)
    {
        WriteText(client->GetSendStream(), text);
        return client->Send();
    }

    /// poll the server until some connection received data
    Util::Array<Ptr<TcpClientConnection>> RecvSome()
    {
        Util::Array<Ptr<TcpClientConnection>> received;
        // The result of the wait is not used: if time runs out, the returned array is empty.
        NetTest::WaitUntil([&] {
            received = this->server->Recv();
            return !received.IsEmpty();
        });
        return received;
    }

    PrintCapture prints;
    ushort port = 0;
    Ptr<TcpServer> server;
    std::vector<Ptr<TcpClient>> clients;
};

TEST_F(TcpServerTest, AcceptsSeveralClientsAndReturnsThoseThatSent)
{
    ASSERT_TRUE(this->server->Open());
    EXPECT_TRUE(this->server->IsOpen());
    Ptr<TcpClient> a = this->Connect();
    Ptr<TcpClient> b = this->Connect();
    Ptr<TcpClient> c = this->Connect();
    EXPECT_EQ(3, this->server->GetNumClientConnections());

    ASSERT_TRUE(Send(a, "from a"));
    ASSERT_TRUE(Send(c, "from c"));
    std::vector<std::string> texts;
    // One Recv() may return both senders or only the first to arrive, so the texts are gathered
    // over several calls.
    ASSERT_TRUE(NetTest::WaitUntil([&] {
        Util::Array<Ptr<TcpClientConnection>> received = this->server->Recv();
        for (IndexT i = 0; i < received.Size(); i++)
        {
            texts.push_back(ReadText(received[i]->GetRecvStream()));
        }
        return texts.size() >= 2;
    }));
    EXPECT_EQ((std::vector<std::string>{ "from a", "from c" }), texts);
    // The silent client b is not among the received connections, but it must still be counted.
    EXPECT_EQ(3, this->server->GetNumClientConnections());
    EXPECT_TRUE(prints.Contains("ListenerThread started!\n"));
    EXPECT_TRUE(prints.Contains("ListenerThread listening...\n"));
    EXPECT_TRUE(prints.Contains("Client from addr=127.0.0.1 connected!\n"));
}

TEST_F(TcpServerTest, BroadcastReachesEveryClient)
{
    ASSERT_TRUE(this->server->Open());
    // With no connections there is nothing to send, and that counts as success.
    EXPECT_TRUE(this->server->Broadcast(StreamOf("nobody")));
    Ptr<TcpClient> a = this->Connect();
    Ptr<TcpClient> b = this->Connect();
    EXPECT_TRUE(this->server->Broadcast(StreamOf("to all")));
    ASSERT_TRUE(a->Recv());
    EXPECT_EQ("to all", ReadText(a->GetRecvStream()));
    ASSERT_TRUE(b->Recv());
    EXPECT_EQ("to all", ReadText(b->GetRecvStream()));
}

TEST_F(TcpServerTest, ClientThatLeftIsDroppedOnTheNextRecv)
{
    ASSERT_TRUE(this->server->Open());
    Ptr<TcpClient> a = this->Connect();
    Ptr<TcpClient> b = this->Connect();
    a->Disconnect();
    // The server notices the lost client while receiving, so each round of the wait calls Recv()
    // until the count has gone from 2 to 1.
    ASSERT_TRUE(NetTest::WaitUntil([&] {
        this->server->Recv();
        return 1 == this->server->GetNumClientConnections();
    }));
    ASSERT_TRUE(Send(b, "still here"));
    Util::Array<Ptr<TcpClientConnection>> received = this->RecvSome();
    ASSERT_EQ(1, received.Size());
    EXPECT_EQ("still here", ReadText(received[0]->GetRecvStream()));
}

TEST_F(TcpServerTest, IdleConnectionStaysWithoutBeingReturned)
{
    ASSERT_TRUE(this->server->Open());
    this->Connect();
    // Having no data must not be taken for a closed connection: Recv() returns an empty list and
    // the client stays.
    EXPECT_TRUE(this->server->Recv().IsEmpty());
    EXPECT_EQ(1, this->server->GetNumClientConnections());
}

TEST_F(TcpServerTest, OpenOnAPortInUseFailsAndCloseIsHarmless)
{
    // A plain socket holds the port, so Bind() fails inside the listener thread, and Open() has to
    // bring that failure back to its caller.
    Ptr<Socket> occupier = Socket::Create();
    ASSERT_TRUE(occupier->Open(Socket::TCP));
    occupier->SetAddress(Net::IpAddress("127.0.0.1", this->port));
    ASSERT_TRUE(occupier->Bind());
    ASSERT_TRUE(occupier->Listen());

    EXPECT_FALSE(this->server->Open());
    EXPECT_FALSE(this->server->IsOpen());
    EXPECT_TRUE(prints.Contains("StdTcpServer::ListenerThread: Socket::Bind() failed!"));
    EXPECT_TRUE(prints.Contains("ListenerThread shutting down!\n"));
    this->server->Close();
    EXPECT_FALSE(this->server->IsOpen());

    // the server can be opened once the port is free
    occupier->Close();
    EXPECT_TRUE(this->server->Open());
}

TEST_F(TcpServerTest, CloseWakesTheListenerAndClientsBlockedInRecv)
{
    ASSERT_TRUE(this->server->Open());
    Ptr<TcpClient> a = this->Connect();
    Ptr<TcpClient> b = this->Connect();

    // both clients wait in a blocking receive for an answer that never comes
    auto waitA = std::async(std::launch::async, [&] { return a->Recv(); });
    auto waitB = std::async(std::launch::async, [&] { return b->Recv(); });
    // Close() gets a thread of its own as well, so that wait_for() can limit how long the test
    // waits for it.
    auto closing = std::async(std::launch::async, [&] { this->server->Close(); });
    ASSERT_EQ(std::future_status::ready, closing.wait_for(std::chrono::seconds(10)));
    ASSERT_EQ(std::future_status::ready, waitA.wait_for(std::chrono::seconds(10)));
    ASSERT_EQ(std::future_status::ready, waitB.wait_for(std::chrono::seconds(10)));
    // False shows that the receive ended because the connection closed, not because data came.
    EXPECT_FALSE(waitA.get());
    EXPECT_FALSE(waitB.get());
    EXPECT_FALSE(this->server->IsOpen());
    EXPECT_EQ(0, this->server->GetNumClientConnections());
    EXPECT_TRUE(prints.Contains("ListenerThread shutting down!\n"));
}

// tests listen on loopback only: a server on any address would take connections from other computers
TEST(TcpServerWakeUpTest, AServerOnAnyAddressIsWokenThroughLoopback)
{
    // Here listen is the address a server is opened on, and wake the one to connect to in order to
    // rouse its listener. "any" names no single host to connect to and turns into loopback, while
    // a concrete address stays as it is. Only addresses are computed, so none of them has to
    // belong to this machine.
    struct WakeCase { const char* listen; const char* wake; };
    for (const WakeCase& c : { WakeCase{ "any", "127.0.0.1" }, WakeCase{ "127.0.0.1", "127.0.0.1" },
                               WakeCase{ "10.1.2.3", "10.1.2.3" } })
    {
        Net::IpAddress wake = Net::StdTcpServer::ListenerThread::WakeUpAddress(Net::IpAddress(c.listen, 4711));
        EXPECT_EQ(std::string(wake.GetHostAddr().AsCharPtr()), c.wake) << c.listen;
        EXPECT_EQ(wake.GetPort(), 4711) << c.listen;
    }
}

TEST_F(TcpServerTest, ServerCanBeOpenedAgainAfterClose)
{
    ASSERT_TRUE(this->server->Open());
    this->Connect();
    this->server->Close();
    // The same object and port are used again directly after a connection on that port was closed.
    ASSERT_TRUE(this->server->Open());
    Ptr<TcpClient> a = this->Connect();
    ASSERT_TRUE(Send(a, "second life"));
    Util::Array<Ptr<TcpClientConnection>> received = this->RecvSome();
    ASSERT_EQ(1, received.Size());
    EXPECT_EQ("second life", ReadText(received[0]->GetRecvStream()));
}

TEST_F(TcpServerTest, LargeStreamArrivesWholeAndRecvReadsABoundedAmountPerCall)
{
    ASSERT_TRUE(this->server->Open());
    Ptr<TcpClient> a = this->Connect();
    // This is three times the limit of one call plus a rest, so at least four Recv() calls are
    // needed.
    std::string big(3 * TcpClientConnection::MaxRecvBytesPerCall + 20000, '\0');
    for (size_t i = 0; i < big.size(); i++)
    {
        // The pattern runs through all 256 byte values before it repeats, since 7 and 256 have no
        // common factor, so misplaced data is likely to show.
        big[i] = (char)(i * 7);
    }
    // Sends from a second thread: a blocking send larger than the socket buffers waits for a
    // reader, and the reader is this thread.
    auto sending = std::async(std::launch::async, [&] { return Send(a, big); });

    std::string received;
    ASSERT_TRUE(NetTest::WaitUntil([&] {
        Util::Array<Ptr<TcpClientConnection>> conns = this->server->Recv();
        if (!conns.IsEmpty())
        {
            std::string part = ReadText(conns[0]->GetRecvStream());
            EXPECT_LE(part.size(), (size_t)TcpClientConnection::MaxRecvBytesPerCall);
            received += part;
        }
        return received.size() >= big.size();
    }));
    ASSERT_EQ(std::future_status::ready, sending.wait_for(std::chrono::seconds(10)));
    EXPECT_TRUE(sending.get());
    // Compared inside EXPECT_TRUE so that a failure does not print both long strings, as EXPECT_EQ
    // would.
    EXPECT_TRUE(received == big);
}

TEST_F(TcpServerTest, ConnectionSendsStreamsToTheClient)
{
    ASSERT_TRUE(this->server->Open());
    Ptr<TcpClient> a = this->Connect();
    ASSERT_TRUE(Send(a, "hi"));
    // The test gets hold of the server's side of the connection through Recv(), which is why the
    // client has to send something first.
    Ptr<TcpClientConnection> conn = this->RecvSome()[0];
    EXPECT_EQ(Socket::Success, conn->Send(StreamOf("")));

    std::string answer(20000, 'q');
    WriteText(conn->GetSendStream(), answer);
    EXPECT_EQ(Socket::Success, conn->Send());
    // Send() must empty the stream, or the next answer would carry this one again.
    EXPECT_EQ(0, conn->GetSendStream()->GetSize());
    std::string got;
    // The answer may arrive in several pieces. A failed Recv() ends the loop too, and the
    // comparison then shows the missing part.
    while ((got.size() < answer.size()) && a->Recv())
    {
        got += ReadText(a->GetRecvStream());
    }
    EXPECT_EQ(answer, got);
    EXPECT_EQ("127.0.0.1", std::string(conn->GetClientAddress().GetHostAddr().AsCharPtr()));
}

TEST_F(TcpServerTest, ClientSendsNothingForAnEmptyStream)
{
    ASSERT_TRUE(this->server->Open());
    Ptr<TcpClient> a = this->Connect();
    // Nothing was written to the send stream; Send() still reports success, and the server must
    // not see any data.
    EXPECT_TRUE(a->Send());
    EXPECT_TRUE(this->server->Recv().IsEmpty());
}

TEST_F(TcpServerTest, ClientConnectToAClosedPortFails)
{
    // Made without the fixture's Connect(), which expects success. The server was never opened, so
    // nothing listens on the port.
    Ptr<TcpClient> client = TcpClient::Create();
    client->SetServerAddress(Net::IpAddress("127.0.0.1", this->port));
    EXPECT_EQ(Socket::Error, client->Connect());
    EXPECT_FALSE(client->IsConnected());
    // A failed connect must leave the client without streams.
    EXPECT_FALSE(client->GetSendStream().isvalid());
    std::string expected = "StdTcpClient: failed to connect to host '127.0.0.1(127.0.0.1)' port '" + std::to_string(this->port) + "'!.\n";
    EXPECT_TRUE(prints.Contains(expected)) << prints.Text();
}

TEST_F(TcpServerTest, NonBlockingClientConnectIsPendingWithoutStreams)
{
    ASSERT_TRUE(this->server->Open());
    Ptr<TcpClient> client = TcpClient::Create();
    client->SetServerAddress(Net::IpAddress("127.0.0.1", this->port));
    client->SetBlocking(false);
    EXPECT_EQ(Socket::Connecting, client->Connect());
    EXPECT_FALSE(client->GetSendStream().isvalid());
    ASSERT_TRUE(NetTest::WaitUntil([&] { return client->IsConnected(); }));
    // This client never entered the list that TearDown() works through, so the test disconnects it
    // itself.
    client->Disconnect();
}

TEST(TcpClientDeathTest, SecondConnectWithoutDisconnectStops)
{
    PrintCapture prints;
    // A plain listening socket stands in for the server, so no listener thread is running when
    // EXPECT_DEATH starts its child process. Nobody accepts, but the handshake completes all the
    // same.
    Ptr<Socket> listener = Socket::Create();
    ASSERT_TRUE(listener->Open(Socket::TCP));
    const ushort port = NetTest::FindFreePort();
    listener->SetAddress(Net::IpAddress("127.0.0.1", port));
    ASSERT_TRUE(listener->Bind());
    ASSERT_TRUE(listener->Listen());
    Ptr<TcpClient> client = TcpClient::Create();
    client->SetServerAddress(Net::IpAddress("127.0.0.1", port));
    ASSERT_EQ(Socket::Success, client->Connect());
    // The first connect left the client holding a socket, and the assertion refuses to replace it.
    EXPECT_DEATH(client->Connect(), "!this->socket.isvalid\\(\\)");
}
} // namespace
