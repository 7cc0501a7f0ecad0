//------------------------------------------------------------------------------
//  ipaddresstest.cc
//------------------------------------------------------------------------------
#include "io/uri.h"
#include "net/ipaddress.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <string>

using Net::IpAddress;

namespace
{
// Checks how an IpAddress is built from nothing, a name and port, a socket address record or a
// URI, and what it then reports as host name, dotted address and port. HostAddr turns the dotted
// address into a std::string so that comparisons go by content. The name and address tables feed
// parameterized tests, one run per row. The inputs are chosen so that no test depends on a reply
// from a name server.
std::string
HostAddr(const IpAddress& a)
{
    return a.GetHostAddr().AsCharPtr();
}

TEST(IpAddressTest, DefaultIsAnyAddressPortZero)
{
    IpAddress a;
    EXPECT_TRUE(a.GetHostName().IsEmpty());
    EXPECT_TRUE(a.GetHostAddr().IsEmpty());
    EXPECT_EQ(AF_INET, a.GetSockAddr().sin_family);
    EXPECT_EQ(0u, a.GetSockAddr().sin_addr.s_addr);
    EXPECT_EQ(0, a.GetPort());
}

TEST(IpAddressTest, AnyWithPortKeepsThePortInNetworkOrder)
{
    IpAddress a("any", 2102);
    EXPECT_EQ("0.0.0.0", HostAddr(a));
    EXPECT_EQ("any", std::string(a.GetHostName().AsCharPtr()));
    EXPECT_EQ(2102, a.GetPort());
    const unsigned char* portBytes = (const unsigned char*)&a.GetSockAddr().sin_port;
    // 2102 is 0x0836, and network order puts the high byte 0x08 first on every machine. GetPort
    // converts back to host order.
    EXPECT_EQ(0x08, portBytes[0]);
    EXPECT_EQ(0x36, portBytes[1]);
}

struct NameCase
{
    const char* name;
    const char* dotted;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NameCase; without it a failing row is printed as raw bytes.
void
PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class IpAddressNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(IpAddressNameTest, ResolvesWithoutNetworkLookup)
{
    IpAddress a(GetParam().name, 80);
    EXPECT_EQ(GetParam().dotted, HostAddr(a));
    // The host name stays as it was given, even where the dotted address differs, as for
    // "localhost".
    EXPECT_EQ(GetParam().name, std::string(a.GetHostName().AsCharPtr()));
}

INSTANTIATE_TEST_SUITE_P(Names, IpAddressNameTest, testing::Values(
    NameCase{"any", "0.0.0.0"},
    NameCase{"broadcast", "255.255.255.255"},
    NameCase{"127.0.0.1", "127.0.0.1"},
    NameCase{"192.168.1.20", "192.168.1.20"},
    NameCase{"localhost", "127.0.0.1"},
    // a dotted text that is no address converts to the all-ones address
    NameCase{"1.2.3.4.5", "255.255.255.255"}));

TEST(IpAddressTest, UnresolvableNameLeavesTheAnyAddress)
{
    // a label longer than 63 characters is refused before any query is sent
    std::string name = std::string(70, 'a') + ".invalid";
    // Starts at a value other than 0, so the check below proves that a failed lookup writes 0 to
    // the output.
    uint32_t resolved = 1;
    EXPECT_FALSE(IpAddress::GetHostByName(name.c_str(), resolved));
    EXPECT_EQ(0u, resolved);
    // The constructor reports no failure for the same name; the address simply stays 0.0.0.0.
    IpAddress a(name.c_str(), 1);
    EXPECT_EQ("0.0.0.0", HostAddr(a));
}

TEST(IpAddressTest, FromSocketAddressRecordNamesTheDottedAddress)
{
    sockaddr_in sa = {};
    sa.sin_family = AF_INET;
    // The record holds the port in network order, hence htons here and plain 4242 from GetPort
    // below.
    sa.sin_port = htons(4242);
    sa.sin_addr.s_addr = inet_addr("10.1.2.3");
    IpAddress a(sa);
    EXPECT_EQ("10.1.2.3", HostAddr(a));
    // A record carries no name, so the dotted text serves as the host name too.
    EXPECT_EQ("10.1.2.3", std::string(a.GetHostName().AsCharPtr()));
    EXPECT_EQ(4242, a.GetPort());
}

TEST(IpAddressTest, FromUriTakesHostAndPort)
{
    IpAddress withPort(IO::URI("http://127.0.0.1:8080/index.html"));
    EXPECT_EQ("127.0.0.1", HostAddr(withPort));
    EXPECT_EQ(8080, withPort.GetPort());

    // This URI has neither host nor port: the host falls back to "localhost" and the port to 0.
    IpAddress noHost(IO::URI("file:///tmp/file.txt"));
    EXPECT_EQ("localhost", std::string(noHost.GetHostName().AsCharPtr()));
    EXPECT_EQ("127.0.0.1", HostAddr(noHost));
    EXPECT_EQ(0, noHost.GetPort());
}

struct InetCase
{
    const char* dotted;
    bool isInet;
};

void
PrintTo(const InetCase& c, std::ostream* os)
{
    *os << c.dotted;
}

class IpAddressInetTest : public testing::TestWithParam<InetCase> {};

TEST_P(IpAddressInetTest, TellsPrivateAndMulticastFromInternetAddresses)
{
    // inet_addr gives the address in network order, which is the form IsInetAddr takes.
    EXPECT_EQ(GetParam().isInet, IpAddress::IsInetAddr(inet_addr(GetParam().dotted))) << GetParam().dotted;
}

// The rows sit at the edges of the ranges: 172.15 and 172.32 are outside the private block while
// 172.16 and 172.31 are inside, and multicast starts right after 223.255.255.255.
INSTANTIATE_TEST_SUITE_P(Addresses, IpAddressInetTest, testing::Values(
    InetCase{"10.0.0.1", false},
    InetCase{"10.254.0.1", false},
    InetCase{"10.255.0.1", true},
    InetCase{"172.15.0.1", true},
    InetCase{"172.16.0.1", false},
    InetCase{"172.31.255.1", false},
    InetCase{"172.32.0.1", true},
    InetCase{"192.168.1.1", false},
    InetCase{"192.168.255.1", true},
    InetCase{"8.8.8.8", true},
    InetCase{"223.255.255.255", true},
    InetCase{"224.0.0.1", false}));

TEST(IpAddressDeathTest, EmptyHostNameIsRefused)
{
    IpAddress a;
    // A default address has an empty name, but setting one explicitly is a fatal error.
    EXPECT_DEATH(a.SetHostName(""), "n.IsValid\\(\\)");
}
} // namespace
