//------------------------------------------------------------------------------
//  serversockettest.cc
//------------------------------------------------------------------------------
#include "net/serversocket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <string>
#include <vector>

namespace
{
// One row of the made-up interface list. Several rows may share a name, as getifaddrs gives an
// entry for each address and not for each interface.
struct Interface
{
    const char* name;
    unsigned flags;
    /// dotted IPv4 or IPv6 text, null for an entry without an address
    const char* address;
};

/// an interface list as getifaddrs gives it, built from a table
class InterfaceList
{
public:
    // Both vectors get their full size here and must never grow, because the entries point at each
    // other and at the addresses. For the same reason a copy would still point into the first
    // object.
    explicit InterfaceList(const std::vector<Interface>& interfaces) :
        entries(interfaces.size()),
        addresses(interfaces.size())
    {
        for (size_t i = 0; i < interfaces.size(); i++)
        {
            ifaddrs& entry = this->entries[i];
            // The last entry ends the chain with null.
            entry.ifa_next = (i + 1 < interfaces.size()) ? &this->entries[i + 1] : nullptr;
            // The C struct wants a plain char pointer; the text itself is only read.
            entry.ifa_name = const_cast<char*>(interfaces[i].name);
            entry.ifa_flags = interfaces[i].flags;
            // An entry without an address keeps the null ifa_addr it started with, which is what
            // the code under test has to cope with.
            if (interfaces[i].address)
            {
                entry.ifa_addr = (sockaddr*)&this->addresses[i];
                sockaddr_in* v4 = (sockaddr_in*)&this->addresses[i];
                sockaddr_in6* v6 = (sockaddr_in6*)&this->addresses[i];
                // IPv4 is tried first, and text it can't parse is taken as IPv6. The family is set
                // only once the parse has told which it is.
                if (1 == ::inet_pton(AF_INET, interfaces[i].address, &v4->sin_addr))
                {
                    v4->sin_family = AF_INET;
                }
                else
                {
                    // EXPECT and not ASSERT, since a constructor can't use googletest's fatal
                    // checks.
                    EXPECT_EQ(1, ::inet_pton(AF_INET6, interfaces[i].address, &v6->sin6_addr)) << interfaces[i].address;
                    v6->sin6_family = AF_INET6;
                }
            }
        }
    }

    /// the first entry, null for an empty list
    const ifaddrs* First() const { return this->entries.empty() ? nullptr : &this->entries[0]; }

private:
    std::vector<ifaddrs> entries;
    // Each element is large enough for either family and belongs to the entry with the same index.
    std::vector<sockaddr_storage> addresses;
};

struct AddressCase
{
    const char* name;
    // What looking up this computer's own name gave, the first candidate for the answer.
    const char* hostNameAddress;
    std::vector<Interface> interfaces;
    const char* expected;
};

// Flags of a usable interface; a row with IFF_BROADCAST alone stands for one that is down.
const unsigned Up = IFF_UP | IFF_RUNNING;
const unsigned Loopback = IFF_UP | IFF_RUNNING | IFF_LOOPBACK;
const Interface LoopbackInterface = { "lo", Loopback, "127.0.0.1" };

class LocalAddressTest : public testing::TestWithParam<AddressCase>
{
};

TEST_P(LocalAddressTest, ShowsAnAddressAnotherComputerCanReach)
{
    const AddressCase& c = GetParam();
    // Has to outlive the call below, which walks the entries through First.
    InterfaceList list(c.interfaces);
    EXPECT_STREQ(ServerSocket::ChooseLocalAddress(nString(c.hostNameAddress), list.First()).Get(), c.expected);
}

// An address that isn't loopback is kept even when an interface offers another. For a loopback
// one, the first IPv4 entry that is up and not loopback takes its place. In the first case lo is
// passed over for its flag and the first eth0 entry for being IPv6, so the second eth0 entry wins.
// dummy0 shows that the flag alone is not enough, as its address is loopback too. With nothing
// better in the list, the loopback address itself comes back.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalAddressTest,
    testing::Values(
        // the Debian default: the host name resolves to 127.0.1.1
        AddressCase{ "loopbackWithAnInterfaceUp", "127.0.1.1",
                     { LoopbackInterface, { "eth0", Up, "fe80::1" }, { "eth0", Up, "192.168.1.20" } },
                     "192.168.1.20" },
        AddressCase{ "loopbackWithTheFirstInterfaceDown", "127.0.0.1",
                     { LoopbackInterface, { "eth0", IFF_BROADCAST, "10.0.0.5" }, { "wlan0", Up, "192.168.2.7" } },
                     "192.168.2.7" },
        AddressCase{ "loopbackWithEveryOtherInterfaceDown", "127.0.1.1",
                     { LoopbackInterface, { "eth0", IFF_BROADCAST, "10.0.0.5" } }, "127.0.1.1" },
        AddressCase{ "onlyLoopback", "127.0.0.1", { LoopbackInterface }, "127.0.0.1" },
        AddressCase{ "loopbackAndNoInterfaceList", "127.0.1.1", {}, "127.0.1.1" },
        // an interface up without the loopback flag but with a loopback address, one without an address
        AddressCase{ "loopbackAddressesOnOtherInterfaces", "127.0.1.1",
                     { { "dummy0", Up, "127.0.0.5" }, { "tun0", Up, nullptr }, { "eth1", Up, "172.16.0.3" } },
                     "172.16.0.3" },
        AddressCase{ "aHostNameThatResolvesElsewhereIsKept", "192.168.1.20",
                     { LoopbackInterface, { "eth1", Up, "10.1.1.1" } }, "192.168.1.20" },
        AddressCase{ "anUnresolvedHostName", "", { LoopbackInterface, { "eth0", Up, "10.0.0.9" } }, "10.0.0.9" },
        AddressCase{ "nothingKnown", "", {}, "" }),
    [](const testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

// Runs against the real interfaces, so what it can prove depends on the computer it runs on.
TEST(ServerSocketTest, ThisComputersAddressIsNotLoopbackWhenAnInterfaceIsUp)
{
    ifaddrs* interfaces = nullptr;
    ASSERT_EQ(0, ::getifaddrs(&interfaces));
    bool haveOther = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
    {
        // ifa_addr can be null, so it is tested before the family is read.
        haveOther = haveOther || (entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET) &&
                                  (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK));
    }
    ::freeifaddrs(interfaces);
    // With loopback alone there is no better address to expect, so the test is skipped rather than
    // failed.
    if (!haveOther)
    {
        GTEST_SKIP() << "this computer has no interface up but loopback";
    }
    const nString address = ServerSocket::GetLocalAddress();
    in_addr parsed = {};
    // The next check reads the parsed number, so text that isn't IPv4 has to end the test here.
    ASSERT_EQ(1, ::inet_pton(AF_INET, address.Get(), &parsed)) << address.Get();
    // In host byte order the top eight bits are the first part of the address, and 127 there
    // covers the whole loopback block, not just its usual address.
    EXPECT_NE(ntohl(parsed.s_addr) >> 24, 127u) << address.Get();
}
} // namespace
