//------------------------------------------------------------------------------
//  clientsockettest.cc
//
//  Connecting to a host by dotted address or by name without blocking: the
//  connect is polled until it ends, and a name is looked up beside the
//  caller.
//------------------------------------------------------------------------------
#include "foundation/net/nettestutil.h"
#include "matchpeer.h"
#include "net/clientsocket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <unistd.h>

namespace
{
struct ConnectCase
{
    const char* name;
    const char* address;
    bool listening;
    ClientSocket::State expected;
};

class ClientSocketTest : public testing::TestWithParam<ConnectCase>
{
};

/// poll a connect until it ends or ten seconds pass
ClientSocket::State
PollUntilDone(ClientSocket& socket)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((ClientSocket::Pending == socket.Poll(20)) && (std::chrono::steady_clock::now() < end))
    {
    }
    return socket.GetState();
}
} // namespace

TEST_P(ClientSocketTest, PolledConnectEndsConnectedOnlyWhereAHostListens)
{
    const ConnectCase& c = GetParam();
    int port = NetTest::FindFreePort();
    const int listener = c.listening ? MatchPeer::Listen(&port) : -1;
    ASSERT_TRUE(!c.listening || (listener >= 0));
    ClientSocket socket(c.address, port, false);
    EXPECT_EQ(PollUntilDone(socket), c.expected) << c.name;
    EXPECT_EQ(socket.IsConnected(), ClientSocket::Connected == c.expected) << c.name;
    if (listener >= 0)
    {
        ::close(listener);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClientSocketTest,
    testing::Values(ConnectCase{ "dotted, listening", "127.0.0.1", true, ClientSocket::Connected },
                    ConnectCase{ "name, listening", "localhost", true, ClientSocket::Connected },
                    ConnectCase{ "dotted, nothing listens", "127.0.0.1", false, ClientSocket::Failed },
                    ConnectCase{ "name, nothing listens", "localhost", false, ClientSocket::Failed },
                    // the reserved top-level domain never resolves
                    ConnectCase{ "name that names no host", "nohost.invalid", false, ClientSocket::Failed },
                    ConnectCase{ "half a dotted address", "192.168.0.", false, ClientSocket::Failed }));

// a socket given up while its name is still looked up leaves the look-up to end on its own
TEST(ClientSocketLookupTest, SocketsGivenUpDuringTheirLookUpDoNotDisturbTheNext)
{
    int port = 0;
    const int listener = MatchPeer::Listen(&port);
    ASSERT_GE(listener, 0);
    for (int i = 0; i < 20; i++)
    {
        ClientSocket socket("localhost", port, false);
    }
    ClientSocket last("localhost", port, false);
    EXPECT_EQ(PollUntilDone(last), ClientSocket::Connected);
    ::close(listener);
}
