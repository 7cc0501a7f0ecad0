//------------------------------------------------------------------------------
//  sockettest.cc
//------------------------------------------------------------------------------
#include "net/socket.h"
#include "nettestutil.h"
#include "support/printcapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using Net::Socket;

namespace
{
// Runs the socket class against real TCP connections on loopback. The helpers build on each other:
// a listener records its port in the fixture, a client connects to that port, and the listener
// then accepts the server side. The fixture holds on to the listener until the test ends. Text
// printed during a test is captured, so that tests can tell failures that print a message from
// results that must stay silent, such as a call that would block.
class SocketTest : public testing::Test
{
protected:
    /// an open TCP socket addressed to a port on 127.0.0.1
    static Ptr<Socket> MakeSocket(ushort port)
    {
        Ptr<Socket> sock = Socket::Create();
        // EXPECT and not ASSERT, because a failing ASSERT does a plain return, which does not
        // compile in a method that gives back a value.
        EXPECT_TRUE(sock->Open(Socket::TCP));
        sock->SetAddress(Net::IpAddress("127.0.0.1", port));
        return sock;
    }

    /// a listening socket on a free loopback port
    Ptr<Socket> MakeListener()
    {
        // The port is kept in the fixture so that a test can point a client, or a rival socket, at
        // the same number.
        this->port = NetTest::FindFreePort();
        Ptr<Socket> sock = MakeSocket(this->port);
        // Must come before Bind(), as the option changes how bind checks the address.
        sock->SetReUseAddr(true);
        EXPECT_TRUE(sock->Bind());
        EXPECT_TRUE(sock->Listen());
        return sock;
    }

    /// a blocking client connected to a listener and the accepted server side
    void MakePair(Ptr<Socket>& client, Ptr<Socket>& server)
    {
        // Has to run first: MakeListener() sets this->port, from which the client's address is
        // made.
        this->listener = this->MakeListener();
        client = MakeSocket(this->port);
        // A blocking connect returns when the handshake is done, and for that the kernel needs
        // only a listening socket. This is why one thread can connect first and accept afterwards.
        ASSERT_EQ(Socket::Success, client->Connect());
        ASSERT_TRUE(this->listener->Accept(server));
    }

    /// receive until numBytes came or the peer stopped sending
    static std::string RecvAll(const Ptr<Socket>& sock, size_t numBytes)
    {
        std::string received;
        char buf[4096];
        // TCP keeps no message boundaries, so one Recv() may bring only a part of what was sent.
        // If 5 bytes are wanted and come as 2 and 3, the loop runs twice. The text can be longer
        // than numBytes when more data is waiting, because a read may take up to the whole buffer.
        while (received.size() < numBytes)
        {
            SizeT count = 0;
            // A closed or failed connection ends the loop with a short text, which then fails the
            // caller's comparison.
            if (Socket::Success != sock->Recv(buf, sizeof(buf), count))
            {
                break;
            }
            received.append(buf, count);
        }
        return received;
    }

    PrintCapture prints;
    ushort port = 0;
    Ptr<Socket> listener;
};

TEST_F(SocketTest, ConnectedPairExchangesBytesAndReportsThePeersClose)
{
    Ptr<Socket> client, server;
    MakePair(client, server);
    EXPECT_TRUE(client->IsConnected());
    EXPECT_TRUE(server->IsConnected());
    EXPECT_EQ("127.0.0.1", std::string(server->GetAddress().GetHostAddr().AsCharPtr()));
    EXPECT_TRUE(server->IsBlocking());

    SizeT sent = 0;
    EXPECT_EQ(Socket::Success, client->Send("hello", 5, sent));
    EXPECT_EQ(5, sent);
    EXPECT_EQ("hello", RecvAll(server, 5));

    client->Close();
    EXPECT_FALSE(client->IsOpen());
    char buf[16];
    // A 16-byte buffer can never yield 99, so the later check for 0 proves that Recv() wrote the
    // count.
    SizeT count = 99;
    // The peer's close makes the socket readable although no bytes follow; only Recv() tells the
    // two cases apart.
    ASSERT_TRUE(NetTest::WaitUntil([&] { return server->HasRecvData(); }));
    EXPECT_EQ(Socket::Closed, server->Recv(buf, sizeof(buf), count));
    EXPECT_EQ(0, count);
    server->Close();
    EXPECT_EQ("", prints.Text());
}

TEST_F(SocketTest, NonBlockingRecvWithoutDataWouldBlock)
{
    Ptr<Socket> client, server;
    MakePair(client, server);
    server->SetBlocking(false);
    EXPECT_FALSE(server->IsBlocking());
    EXPECT_FALSE(server->HasRecvData());

    char buf[16];
    SizeT count = 99;
    // Having no data yet is not an error: the count goes to 0 and the stored error stays at
    // ErrorNone.
    EXPECT_EQ(Socket::WouldBlock, server->Recv(buf, sizeof(buf), count));
    EXPECT_EQ(0, count);
    EXPECT_EQ(Socket::ErrorNone, server->GetError());

    SizeT sent = 0;
    client->Send("x", 1, sent);
    // A non-blocking Recv() directly after the peer's Send() could still come too early, so the
    // test waits for the byte to arrive.
    ASSERT_TRUE(NetTest::WaitUntil([&] { return server->HasRecvData(); }));
    EXPECT_EQ(Socket::Success, server->Recv(buf, sizeof(buf), count));
    EXPECT_EQ(1, count);
    EXPECT_EQ("", prints.Text());
}

TEST_F(SocketTest, NonBlockingSendOnFullBufferWouldBlockWithoutMessage)
{
    Ptr<Socket> client, server;
    MakePair(client, server);
    client->SetIntOption(Socket::SendBufSize, 4096);
    client->SetBlocking(false);

    std::vector<char> block(65536, 'z');
    Socket::Result res = Socket::Success;
    SizeT sent = 0;
    // The server side never reads, so the blocks pile up until the buffers of both ends are full.
    // The limit of 10000 blocks, about 655 million bytes, ends the loop if Send() keeps on
    // succeeding.
    for (int i = 0; (i < 10000) && (Socket::Success == res); i++)
    {
        res = client->Send(block.data(), (SizeT)block.size(), sent);
    }
    EXPECT_EQ(Socket::WouldBlock, res);
    // The count belongs to the last call alone, so it is 0 although earlier calls did send bytes.
    EXPECT_EQ(0, sent);
    EXPECT_EQ("", prints.Text());
}

TEST_F(SocketTest, NonBlockingConnectIsPendingUntilItStands)
{
    this->listener = this->MakeListener();
    Ptr<Socket> client = MakeSocket(this->port);
    client->SetBlocking(false);
    Socket::Result first = client->Connect();
    EXPECT_EQ(Socket::Connecting, first);

    Socket::Result res = first;
    // A pending connect is polled by calling Connect() again, and any result other than Connecting
    // ends the wait. Accept() is not needed for this, since the handshake completes without it.
    ASSERT_TRUE(NetTest::WaitUntil([&] {
        res = client->Connect();
        return Socket::Connecting != res;
    }));
    EXPECT_EQ(Socket::Success, res);
    EXPECT_TRUE(client->IsConnected());
    EXPECT_EQ("", prints.Text());
}

TEST_F(SocketTest, ConnectToAClosedPortFailsWithRefused)
{
    Ptr<Socket> client = MakeSocket(NetTest::FindFreePort());
    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(Socket::Error, client->Connect());
    EXPECT_EQ(Socket::ErrorConnectionRefused, client->GetError());
    EXPECT_EQ("Win360Socket::Connect(): connect() failed with 'Connection refused.'!\n", prints.Text());
}

TEST_F(SocketTest, BindingAPortInUseFails)
{
    this->listener = this->MakeListener();
    Ptr<Socket> second = MakeSocket(this->port);
    // Address reuse does not let two sockets share a port while one of them listens on it, so
    // Bind() must fail even with the option set on both.
    second->SetReUseAddr(true);
    EXPECT_FALSE(second->Bind());
    EXPECT_FALSE(second->IsBound());
    EXPECT_EQ(Socket::ErrorAddrInUse, second->GetError());
    EXPECT_EQ("Win360Socket::Bind(): bind() failed with 'Address already in use.'!\n", prints.Text());
}

TEST_F(SocketTest, ClosingAfterThePeerLeftPrintsNothing)
{
    Ptr<Socket> client, server;
    MakePair(client, server);
    SizeT sent = 0;
    server->Send("unread", 6, sent);
    client->Close();
    // the unread data makes the peer's close a reset
    ASSERT_TRUE(NetTest::WaitUntil([&] { return !server->IsConnected(); }));
    // The connection is already reset here, and closing it must not report that as a failure.
    server->Close();
    EXPECT_EQ("", prints.Text());
}

TEST_F(SocketTest, OptionsReadBackWhatWasSet)
{
    Ptr<Socket> sock = MakeSocket(0);
    sock->SetNoDelay(true);
    EXPECT_TRUE(sock->GetBoolOption(Socket::NoDelay));
    sock->SetNoDelay(false);
    EXPECT_FALSE(sock->GetBoolOption(Socket::NoDelay));
    sock->SetReUseAddr(true);
    EXPECT_TRUE(sock->GetBoolOption(Socket::ReUseAddr));
    sock->SetBoolOption(Socket::KeepAlive, true);
    EXPECT_TRUE(sock->GetBoolOption(Socket::KeepAlive));
    sock->SetIntOption(Socket::RecvBufSize, 65536);
    // The kernel may grant more than was asked for, as Linux does by doubling the value, so only
    // the lower bound is checked.
    EXPECT_GE(sock->GetIntOption(Socket::RecvBufSize), 65536);
    EXPECT_EQ(1, sock->GetIntOption(Socket::SocketType));
    EXPECT_EQ("", prints.Text());
}

TEST_F(SocketTest, UnknownOptionNumberIsABadOption)
{
    Ptr<Socket> sock = MakeSocket(0);
    sock->SetIntOption((Socket::Option)0x0080, 1);
    EXPECT_EQ(Socket::ErrorBadProtocolOption, sock->GetError());
    EXPECT_EQ("Win360Socket::SetIntOption(): setsockopt() failed with 'Bad protocal option.'.\n", prints.Text());
}

TEST_F(SocketTest, AcceptedSocketTakesTheListenersMode)
{
    this->listener = this->MakeListener();
    Ptr<Socket> client = MakeSocket(this->port);
    ASSERT_EQ(Socket::Success, client->Connect());
    // Switched after the client connected and before Accept(), so the accepted socket can only
    // have its mode from the listener. It also makes Accept() return at once, which lets
    // WaitUntil() poll it.
    this->listener->SetBlocking(false);
    Ptr<Socket> server;
    ASSERT_TRUE(NetTest::WaitUntil([&] { return this->listener->Accept(server); }));
    EXPECT_FALSE(server->IsBlocking());
    char buf[4];
    SizeT count = 0;
    EXPECT_EQ(Socket::WouldBlock, server->Recv(buf, sizeof(buf), count));
}

// EXPECT_DEATH runs its statement in a child process, so nothing done there changes sock in this
// process. Only the lines between the death checks move it on, from closed to open to bound, and
// each check relies on the state reached so far.
TEST(SocketDeathTest, MisuseStopsWithTheAssertion)
{
    Ptr<Socket> sock = Socket::Create();
    EXPECT_DEATH(sock->Bind(), "this->IsOpen\\(\\)");
    EXPECT_DEATH(sock->Open((Socket::Protocol)2), "Invalid socket type!");
    ASSERT_TRUE(sock->Open(Socket::TCP));
    EXPECT_DEATH(sock->Open(Socket::TCP), "!this->IsOpen\\(\\)");
    EXPECT_DEATH(sock->Listen(), "this->IsBound\\(\\)");
    SizeT count = 0;
    EXPECT_DEATH(sock->Send(nullptr, 1, count), "0 != buf");
    EXPECT_DEATH(sock->Recv(nullptr, 1, count), "0 != buf");
    EXPECT_DEATH(sock->SendTo("x", 1, 0, 0, count), "Win360Socket::SendTo\\(\\): IMPLEMENT ME!");
    char buf[1];
    EXPECT_DEATH(sock->RecvFrom(buf, 1, 0, 0, count), "Win360Socket::RecvFrom\\(\\): IMPLEMENT ME!");
    // Port 0 lets the system pick a free port, so this Bind() cannot collide with a port in use.
    sock->SetAddress(Net::IpAddress("127.0.0.1", 0));
    ASSERT_TRUE(sock->Bind());
    EXPECT_DEATH(sock->Bind(), "!this->IsBound\\(\\)");
    EXPECT_DEATH(sock->Connect(), "!this->IsBound\\(\\)");
    EXPECT_DEATH(sock->Attach(-1), "INVALID_SOCKET != s");
}
} // namespace
