//------------------------------------------------------------------------------
//  tests/framework/message/dispatchertest.cc
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "message/dispatcher.h"
#include "signals.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
/// send a new message of class MSG to a port, returns the trail the handlers wrote
template<class MSG>
std::string
Send(Message::Port* port)
{
    // The Ptr keeps the message alive across the delivery, because the trail is read from it
    // afterwards. The std::string is built before msg is released on return. A message that
    // reaches no handler gives an empty string.
    Ptr<MSG> msg = MSG::Create();
    port->HandleMessage(msg);
    return msg->trail.Get();
}

/// a tracer of the class TRACER with a tag
template<class TRACER = Signals::Tracer>
Ptr<TRACER>
MakeTracer(char tag)
{
    // The class defaults to Signals::Tracer, so MakeTracer('a') makes a plain one and a WideTracer
    // has to be named. When the result is passed straight to AttachPort, the temporary Ptr ends
    // with that statement and the dispatcher is left as the only owner.
    Ptr<TRACER> tracer = TRACER::Create();
    tracer->tag = tag;
    return tracer;
}
} // namespace

class MessageDispatcherTest : public testing::Test
{
protected:
    // The framework builds a new fixture object for each test, so each one starts with a
    // dispatcher that has no ports.
    Ptr<Message::Dispatcher> dispatcher = Message::Dispatcher::Create();
};

// All three tracers accept Ping and are reached in attach order, which gives "abc". Only the
// WideTracer b accepts Pong as well.
TEST_F(MessageDispatcherTest, DeliversInAttachOrderToAcceptingPortsOnly)
{
    Ptr<Signals::Tracer> a = MakeTracer('a');
    Ptr<Signals::WideTracer> b = MakeTracer<Signals::WideTracer>('b');
    Ptr<Signals::Tracer> c = MakeTracer('c');
    this->dispatcher->AttachPort(a);
    this->dispatcher->AttachPort(b);
    this->dispatcher->AttachPort(c);

    EXPECT_EQ(Send<Signals::Ping>(this->dispatcher), "abc");
    EXPECT_EQ(Send<Signals::Pong>(this->dispatcher), "b");
    // no port accepts it, although every tracer would write its tag
    EXPECT_EQ(Send<Signals::LoudPing>(this->dispatcher), "");
    // The dispatcher gathers the ids of its ports without duplicates: three ports accept Ping, yet
    // its list equals that of b alone.
    EXPECT_EQ(this->dispatcher->GetAcceptedMessages(), b->GetAcceptedMessages());
}

TEST_F(MessageDispatcherTest, RemovedPortGetsNothingAndReattachedPortComesLast)
{
    Ptr<Signals::WideTracer> a = MakeTracer<Signals::WideTracer>('a');
    Ptr<Signals::Tracer> b = MakeTracer('b');
    this->dispatcher->AttachPort(a);
    this->dispatcher->AttachPort(b);

    this->dispatcher->RemovePort(a);
    // A count of 1 is the test's own Ptr, so the dispatcher has given up its reference in
    // RemovePort.
    EXPECT_EQ(a->GetRefCount(), 1);
    EXPECT_FALSE(this->dispatcher->HasPort(a));
    EXPECT_EQ(Send<Signals::Ping>(this->dispatcher), "b");
    EXPECT_EQ(Send<Signals::Pong>(this->dispatcher), "");

    // A port's place depends on when it was last attached. Attached again, a goes behind b and the
    // trail turns from "ab" order into "ba".
    this->dispatcher->AttachPort(a);
    EXPECT_EQ(Send<Signals::Ping>(this->dispatcher), "ba");

    // the accepted ids outlive the ports that brought them
    this->dispatcher->RemovePort(a);
    this->dispatcher->RemovePort(b);
    EXPECT_EQ(Send<Signals::Ping>(this->dispatcher), "");
    EXPECT_EQ(this->dispatcher->GetAcceptedMessages(), a->GetAcceptedMessages());
}

TEST_F(MessageDispatcherTest, IdsAcceptedAfterAttachDoNotReachThePort)
{
    Ptr<Signals::Tracer> a = MakeTracer('a');
    Ptr<Signals::WideTracer> b = MakeTracer<Signals::WideTracer>('b');
    this->dispatcher->AttachPort(a);
    // AttachPort has already read the ids of a, so this one comes too late. Attaching b afterwards
    // gives the dispatcher a receiver for Pong, and the trail "b" shows that a was not picked up
    // along with it.
    a->AcceptMessage(Signals::Pong::Id);
    this->dispatcher->AttachPort(b);
    EXPECT_EQ(Send<Signals::Pong>(this->dispatcher), "b");
}

TEST_F(MessageDispatcherTest, DestroyingTheDispatcherReleasesItsPorts)
{
    Ptr<Signals::Tracer> kept = MakeTracer('k');
    this->dispatcher->AttachPort(kept);
    this->dispatcher->AttachPort(Signals::Tracer::Create());
    // NumDestroyed is a static count that other tests also raise, so only the difference is
    // compared. It grows by one: the unnamed tracer belonged to the dispatcher alone, while kept
    // still has a reference here.
    int destroyedBefore = Signals::Tracer::NumDestroyed;
    this->dispatcher = 0;
    EXPECT_EQ(Signals::Tracer::NumDestroyed, destroyedBefore + 1);
    EXPECT_EQ(kept->GetRefCount(), 1);
}

TEST_F(MessageDispatcherTest, NestedDispatcherForwardsTheIdsItsPortsHadWhenAttached)
{
    Ptr<Message::Dispatcher> inner = Message::Dispatcher::Create();
    inner->AttachPort(MakeTracer('a'));
    inner->AttachPort(MakeTracer<Signals::WideTracer>('b'));
    // A dispatcher is itself a port and takes one place in the outer order. Its own ports are
    // served when that place is reached, so a and b come before c.
    this->dispatcher->AttachPort(inner);
    this->dispatcher->AttachPort(MakeTracer('c'));
    EXPECT_EQ(Send<Signals::Ping>(this->dispatcher), "abc");
    EXPECT_EQ(Send<Signals::Pong>(this->dispatcher), "b");

    // the outer dispatcher read the inner one's ids when it was attached
    Ptr<Signals::Tracer> late = MakeTracer('l');
    // The late tracer accepts Ping as well as LoudPing. Ping already runs through inner, so late
    // gets it there, after b and before c: "ablc". The outer dispatcher has no receiver for
    // LoudPing, so that message arrives only when it is sent to inner directly.
    late->AcceptMessage(Signals::LoudPing::Id);
    inner->AttachPort(late);
    EXPECT_EQ(Send<Signals::Ping>(this->dispatcher), "ablc");
    EXPECT_EQ(Send<Signals::LoudPing>(this->dispatcher), "");
    EXPECT_EQ(Send<Signals::LoudPing>(inner), "l");
}

//------------------------------------------------------------------------------
//  Ports removed while a message is being delivered
//------------------------------------------------------------------------------
struct RemovalCase { char remover; char removed; const char* firstTrail; const char* secondTrail; };

class MessageDispatcherRemovalTest : public testing::TestWithParam<RemovalCase> {};

TEST_P(MessageDispatcherRemovalTest, RemovedPortMissesTheRestAndNoOtherPortIsSkipped)
{
    const RemovalCase& c = GetParam();
    Ptr<Message::Dispatcher> dispatcher = Message::Dispatcher::Create();
    Ptr<Signals::Tracer> ports[3] = {MakeTracer('a'), MakeTracer('b'), MakeTracer('c')};
    // The tag doubles as an index, so 'c' - 'a' gives 2. The raw pointer stays valid after
    // RemovePort because the ports array holds its own references.
    Message::Port* removed = ports[c.removed - 'a'];
    ports[c.remover - 'a']->action = [&](Signals::Tracer*, Message::Msg*)
    {
        // The action runs on each Ping the remover receives, so also on the second one. RemovePort
        // asserts on a port that is not attached, and this check prevents that.
        if (dispatcher->HasPort(removed))
        {
            dispatcher->RemovePort(removed);
        }
    };
    for (const Ptr<Signals::Tracer>& port : ports)
    {
        dispatcher->AttachPort(port);
    }
    // The first trail shows the delivery during which the port is removed, the second the one
    // after it. When b removes a, a has already written its tag, so the trails are "abc" and "bc".
    // When a removes c, c has not been reached yet, so both are "ab".
    EXPECT_EQ(Send<Signals::Ping>(dispatcher), c.firstTrail);
    EXPECT_EQ(Send<Signals::Ping>(dispatcher), c.secondTrail);
}

// The name generator turns the two tags into the test name, for example "bRemovesa". Each pair may
// therefore occur only once, as test names within a suite must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, MessageDispatcherRemovalTest, testing::Values(
    // erasing the current or an earlier port at once would move the next one
    // into the slot just handled, and it would miss the message
    RemovalCase{'a', 'a', "abc", "bc"},
    RemovalCase{'b', 'a', "abc", "bc"},
    RemovalCase{'a', 'c', "ab", "ab"},
    RemovalCase{'a', 'b', "ac", "ac"},
    RemovalCase{'c', 'a', "abc", "bc"}),
    [](const testing::TestParamInfo<RemovalCase>& info)
    {
        return std::string(1, info.param.remover) + "Removes" + std::string(1, info.param.removed);
    });

TEST_F(MessageDispatcherTest, PortHeldOnlyByTheDispatcherSurvivesRemovingItself)
{
    // With a raw pointer here, the dispatcher holds the only reference once the tracer is
    // attached. A Ptr would keep the tracer alive and the test would no longer show who does.
    // After the first Send the pointer must not be used.
    Signals::Tracer* self = Signals::Tracer::Create();
    self->tag = 's';
    self->action = [this](Signals::Tracer* port, Message::Msg* msg)
    {
        this->dispatcher->RemovePort(port);
        // the port is still alive until its HandleMessage returns
        static_cast<Signals::Ping*>(msg)->trail.AppendRange(&port->tag, 1);
    };
    this->dispatcher->AttachPort(self);
    this->dispatcher->AttachPort(MakeTracer('b'));
    int destroyedBefore = Signals::Tracer::NumDestroyed;
    // One s comes from the action and one from the tracer's own handling, then b still gets its
    // turn. The destruction count read afterwards shows that the removed tracer is gone by the
    // time Send has returned.
    EXPECT_EQ(Send<Signals::Ping>(this->dispatcher), "ssb");
    EXPECT_EQ(Signals::Tracer::NumDestroyed, destroyedBefore + 1);
    EXPECT_EQ(Send<Signals::Ping>(this->dispatcher), "b");
}

TEST_F(MessageDispatcherTest, PortAttachedDuringDeliveryGetsTheMessageWhenItAcceptsItsId)
{
    // the second newcomer brings more ids than the port lists have room for
    static Message::Id manyIds[80];
    Ptr<Signals::Tracer> newcomer = MakeTracer('n');
    Ptr<Signals::Tracer> crowded = MakeTracer('m');
    // The loop variable is a reference, so the array elements themselves are passed on and not
    // copies. These 80 ids come on top of the Ping that a tracer accepts anyway.
    for (const Message::Id& id : manyIds)
    {
        crowded->AcceptMessage(id);
    }
    Ptr<Signals::WideTracer> a = MakeTracer<Signals::WideTracer>('a');
    a->action = [&](Signals::Tracer*, Message::Msg* msg)
    {
        // As a WideTracer, a also runs this action for Pong, where nothing may be attached yet.
        // The HasPort check keeps the second Ping from attaching the newcomers again, which would
        // assert.
        if (msg->CheckId(Signals::Ping::Id) && !this->dispatcher->HasPort(newcomer))
        {
            this->dispatcher->AttachPort(newcomer);
            this->dispatcher->AttachPort(crowded);
        }
    };
    this->dispatcher->AttachPort(a);
    this->dispatcher->AttachPort(MakeTracer('b'));
    EXPECT_EQ(Send<Signals::Pong>(this->dispatcher), "a");
    // The newcomers line up behind b and still receive the Ping that was under way when they were
    // attached. The second Ping gives the same trail, so they were added once.
    EXPECT_EQ(Send<Signals::Ping>(this->dispatcher), "abnm");
    EXPECT_EQ(Send<Signals::Ping>(this->dispatcher), "abnm");
}

TEST_F(MessageDispatcherTest, RemovalDuringANestedDeliveryHoldsForTheOuterOne)
{
    // a answers a Ping with a Pong to the same dispatcher; b removes c on the first Pong
    Ptr<Signals::Tracer> a = MakeTracer('a');
    Ptr<Signals::WideTracer> b = MakeTracer<Signals::WideTracer>('b');
    Ptr<Signals::Tracer> c = MakeTracer('c');
    std::string pongTrail;
    bool removed = false;
    // The whole Pong delivery takes place while a is still handling the Ping, so c is removed
    // before the outer delivery gets to it.
    a->action = [&](Signals::Tracer*, Message::Msg*) { pongTrail = Send<Signals::Pong>(this->dispatcher); };
    b->action = [&](Signals::Tracer*, Message::Msg* msg)
    {
        // The last Ping makes a send another Pong. Without the flag, b would remove c again and
        // the final trail would lack its tag.
        if (msg->CheckId(Signals::Pong::Id) && !removed)
        {
            this->dispatcher->RemovePort(c);
            removed = true;
        }
    };
    this->dispatcher->AttachPort(a);
    this->dispatcher->AttachPort(b);
    this->dispatcher->AttachPort(c);
    EXPECT_EQ(Send<Signals::Ping>(this->dispatcher), "ab");
    EXPECT_EQ(pongTrail, "b");
    // Attaching c again also shows that its removal was completed, since AttachPort asserts on a
    // port that is already there.
    this->dispatcher->AttachPort(c);
    EXPECT_EQ(Send<Signals::Ping>(this->dispatcher), "abc");
}

//------------------------------------------------------------------------------
//  Assertions
//------------------------------------------------------------------------------
struct MisuseCase { const char* name; std::function<void(Message::Dispatcher*)> misuse; const char* report; };

class MessageDispatcherDeathTest : public testing::TestWithParam<MisuseCase> {};

TEST_P(MessageDispatcherDeathTest, MisuseStopsWithItsAssertion)
{
    Ptr<Message::Dispatcher> dispatcher = Message::Dispatcher::Create();
    // The misuse runs in a child process and the report is matched as a regular expression against
    // its error output. The line breaks in the report pin down the whole condition:
    // "ERROR\nport\n" does not match a report of "0 != port".
    EXPECT_DEATH(GetParam().misuse(dispatcher), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageDispatcherDeathTest, testing::Values(
    MisuseCase{"AttachNull", [](Message::Dispatcher* d) { d->AttachPort(0); }, "ERROR\nport\n"},
    MisuseCase{"AttachTwice", [](Message::Dispatcher* d)
        {
            Ptr<Signals::Tracer> port = Signals::Tracer::Create();
            d->AttachPort(port);
            d->AttachPort(port);
        }, "ERROR\n!this->HasPort\\(port\\)\n"},
    MisuseCase{"RemoveNull", [](Message::Dispatcher* d) { d->RemovePort(0); }, "ERROR\n0 != port\n"},
    MisuseCase{"HasNull", [](Message::Dispatcher* d) { d->HasPort(0); }, "ERROR\n0 != port\n"},
    MisuseCase{"RemoveUnattached", [](Message::Dispatcher* d)
        {
            Ptr<Signals::Tracer> port = Signals::Tracer::Create();
            d->RemovePort(port);
        }, "ERROR\nthis->HasPort\\(port\\)\n"},
    // an id accepted after attaching has a list in the dispatcher, but not this port
    MisuseCase{"RemoveAfterLateAccept", [](Message::Dispatcher* d)
        {
            Ptr<Signals::Tracer> port = Signals::Tracer::Create();
            d->AttachPort(port);
            port->AcceptMessage(Signals::Pong::Id);
            // The WideTracer brings Pong into the dispatcher. The port is attached, so the HasPort
            // assertion holds, but its ids now include Pong, and the search for it among the
            // receivers of Pong fails.
            d->AttachPort(Signals::WideTracer::Create());
            d->RemovePort(port);
        }, "ERROR\nInvalidIndex != portIndex\n"}),
    [](const testing::TestParamInfo<MisuseCase>& info) { return std::string(info.param.name); });
