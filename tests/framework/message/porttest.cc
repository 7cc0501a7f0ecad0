//------------------------------------------------------------------------------
//  tests/framework/message/porttest.cc
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
/// the accepted ids as a vector
std::vector<const Message::Id*>
Accepted(const Message::Port* port)
{
    // The accepted ids are copied into a std::vector so that EXPECT_EQ can compare them with a
    // braced list in one step, order included.
    const Util::Array<const Message::Id*>& ids = port->GetAcceptedMessages();
    return std::vector<const Message::Id*>(ids.begin(), ids.end());
}

/// ids sorted ascending by address
std::vector<const Message::Id*>
SortedByAddress(std::vector<const Message::Id*> ids)
{
    // std::less gives a total order even for pointers to unrelated objects, where the built-in <
    // promises none.
    std::sort(ids.begin(), ids.end(), std::less<const Message::Id*>());
    return ids;
}
} // namespace

TEST(MessagePortTest, CreateCollectsTheIdsOfTheClassChainOnceEach)
{
    Ptr<Signals::Tracer> narrow = Signals::Tracer::Create();
    EXPECT_EQ(Accepted(narrow), std::vector<const Message::Id*>{&Signals::Ping::Id});

    // WideTracer accepts Ping itself and again through Tracer
    Ptr<Signals::WideTracer> wide = Signals::WideTracer::Create();
    // Three accept calls must leave two entries. Where the two static ids lie in memory is not
    // fixed by the source, so the expected list is sorted too.
    EXPECT_EQ(Accepted(wide), SortedByAddress({&Signals::Ping::Id, &Signals::Pong::Id}));

    Ptr<Message::Port> plain = Message::Port::Create();
    EXPECT_TRUE(plain->GetAcceptedMessages().IsEmpty());
}

TEST(MessagePortTest, AcceptedIdsStaySortedByAddressWithoutDuplicates)
{
    // Elements of one array have ascending addresses, so the index order is the address order the
    // port must produce.
    static Message::Id ids[12];
    // Sixteen entries name all twelve ids, with 0, 2, 7 and 11 given twice.
    const int order[] = {7, 2, 11, 2, 0, 9, 7, 4, 1, 10, 3, 8, 6, 5, 0, 11};
    Ptr<Message::Port> port = Message::Port::Create();
    std::vector<const Message::Id*> expected;
    for (int i : order)
    {
        port->AcceptMessage(ids[i]);
        expected.push_back(&ids[i]);
    }
    expected = SortedByAddress(expected);
    // std::unique drops adjacent repeats only, hence the sort before it; 16 pointers shrink to 12.
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_EQ(Accepted(port), expected);
}
