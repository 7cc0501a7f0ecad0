//------------------------------------------------------------------------------
//  tests/framework/message/msgtest.cc
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/factory.h"
#include "message/dispatcher.h"
#include "signals.h"

#include <gtest/gtest.h>

#include <string>

// Checks the class records of the basic message types and the way messages are told apart by id. A
// table of records feeds one parameterized test of name, parent and absence from the factory. A
// separate test compares four messages with four ids, where inheritance must not count as a match.
struct RecordCase { const Foundation::Rtti* rtti; const char* name; const Foundation::Rtti* parent; };

class MessageRecordTest : public testing::TestWithParam<RecordCase> {};

TEST_P(MessageRecordTest, HasNameAndParentAndIsUnknownToTheFactory)
{
    const RecordCase& c = GetParam();
    EXPECT_STREQ(c.rtti->GetName().Get(), c.name);
    EXPECT_EQ(c.rtti->GetParent(), c.parent);
    EXPECT_FALSE(Foundation::Factory::Instance()->ClassExists(c.name));
}

// The name generator skips the 9 characters of "Message::", so "Message::Msg" gives the test name
// "Msg". Colons are not allowed there, and an entry from another namespace would need a different
// offset.
INSTANTIATE_TEST_SUITE_P(Classes, MessageRecordTest, testing::Values(
    RecordCase{&Message::Msg::RTTI, "Message::Msg", &Foundation::RefCounted::RTTI},
    RecordCase{&Message::Port::RTTI, "Message::Port", &Foundation::RefCounted::RTTI},
    RecordCase{&Message::Dispatcher::RTTI, "Message::Dispatcher", &Message::Port::RTTI}),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name + 9); });

TEST(MessageMsgTest, EachClassAnswersWithItsOwnIdOnly)
{
    Ptr<Message::Msg> base = Message::Msg::Create();
    Ptr<Message::Msg> ping = Signals::Ping::Create();
    Ptr<Message::Msg> pong = Signals::Pong::Create();
    Ptr<Message::Msg> loud = Signals::LoudPing::Create();
    const Message::Id* ids[] = {&Message::Msg::Id, &Signals::Ping::Id, &Signals::Pong::Id, &Signals::LoudPing::Id};
    // These raw pointers borrow from the Ptrs above, which must outlive the loops. Both arrays
    // keep the same class order, since a match is expected only where m equals i.
    Message::Msg* msgs[] = {base, ping, pong, loud};
    for (int m = 0; m < 4; m++)
    {
        EXPECT_EQ(msgs[m]->GetId(), ids[m]) << "message " << m;
        for (int i = 0; i < 4; i++)
        {
            // Pong and LoudPing are built on Ping and still are not Pings
            EXPECT_EQ(msgs[m]->CheckId(*ids[i]), m == i) << "message " << m << ", id " << i;
        }
    }
    // IsA follows the class hierarchy while CheckId looks only at the message's own id, so a Pong
    // is a Ping to the first and not to the second.
    EXPECT_TRUE(pong->IsA(Signals::Ping::RTTI));
}
