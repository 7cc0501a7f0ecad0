//------------------------------------------------------------------------------
//  bench/messagebench.cc
//
//  A message sent through a dispatcher to 1 or 16 accepting ports, against
//  handing the same message to the ports directly and against plain virtual
//  calls that pass the argument without a message; and the same with the
//  message created and released around every send, as senders do.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "message/dispatcher.h"
#include "message/msg.h"
#include "message/port.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace MessageBench
{
// Measures what it costs to deliver one Hit to 1 or 16 receivers by three routes: through a
// dispatcher, by calling HandleMessage on the ports directly, and by a bare virtual call. A Hit
// carries damage in and a hit count back out, so each Target both reads and writes the message.
// Ports and receivers are set up before the timing loop, which leaves only the sending, and in two
// cases the creation of the message, to be timed. BM_DispatcherSend reuses one message, so its
// distance from BM_DispatcherCreateAndSend is the price of making and releasing a Hit.
class Hit : public Message::Msg
{
    FrameworkDeclareClass(Hit);
    MessageDeclareId();

public:
    int damage = 0;
    int hits = 0;
};

class Target : public Message::Port
{
    FrameworkDeclareClass(Target);

public:
    void SetupAcceptedMessages() override
    {
        // The override adds its own id and still calls the base class, so it extends the base
        // setup instead of replacing it.
        this->AcceptMessage(Hit::Id);
        Message::Port::SetupAcceptedMessages();
    }
    void HandleMessage(Message::Msg* msg) override
    {
        if (msg->CheckId(Hit::Id))
        {
            // The cast is valid only because CheckId has just matched Hit::Id; any other message
            // goes to the base class alone.
            Hit* hit = static_cast<Hit*>(msg);
            this->health -= hit->damage;
            hit->hits++;
        }
        Message::Port::HandleMessage(msg);
    }
    // Falls by 1 for each hit sent here and is not stopped at zero, so long runs simply take it
    // negative.
    int health = 1000000;
};

/// the baseline receiver: a virtual call with the argument
class Receiver
{
public:
    // Needed because BM_DirectVirtualCall deletes the receivers through Receiver pointers.
    virtual ~Receiver() = default;
    virtual void OnHit(int damage, int& hits) = 0;
};

class DirectTarget : public Receiver
{
public:
    void OnHit(int damage, int& hits) override
    {
        // The same two updates as in Target::HandleMessage, without the id check and the base
        // class call.
        this->health -= damage;
        hits++;
    }
    int health = 1000000;
};

FrameworkImplementClass(MessageBench::Hit, Message::Msg);
MessageImplementId(MessageBench::Hit);
FrameworkImplementClass(MessageBench::Target, Message::Port);
} // namespace MessageBench

namespace
{
using namespace MessageBench;

/// a dispatcher with a number of accepting ports
Ptr<Message::Dispatcher>
MakeDispatcher(int64_t numPorts)
{
    Ptr<Message::Dispatcher> dispatcher = Message::Dispatcher::Create();
    for (int64_t i = 0; i < numPorts; i++)
    {
        dispatcher->AttachPort(Target::Create());
    }
    return dispatcher;
}

void
BM_DispatcherSend(benchmark::State& state)
{
    Ptr<Message::Dispatcher> dispatcher = MakeDispatcher(state.range(0));
    Ptr<Hit> hit = Hit::Create();
    hit->damage = 1;
    for (auto _ : state)
    {
        dispatcher->HandleMessage(hit);
        // Makes the count observable, so the compiler can't treat the sends as dead work. The
        // reused message keeps counting up over all iterations.
        benchmark::DoNotOptimize(hit->hits);
    }
}

void
BM_DispatcherCreateAndSend(benchmark::State& state)
{
    Ptr<Message::Dispatcher> dispatcher = MakeDispatcher(state.range(0));
    for (auto _ : state)
    {
        // The Ptr goes out of scope at the end of each iteration, so the release is timed along
        // with the creation.
        Ptr<Hit> hit = Hit::Create();
        hit->damage = 1;
        dispatcher->HandleMessage(hit);
        benchmark::DoNotOptimize(hit->hits);
    }
}

void
BM_CreateAndHandToPortsDirectly(benchmark::State& state)
{
    std::vector<Ptr<Target>> targets;
    for (int i = 0; i < state.range(0); i++)
    {
        targets.push_back(Target::Create());
    }
    for (auto _ : state)
    {
        Ptr<Hit> hit = Hit::Create();
        hit->damage = 1;
        for (const Ptr<Target>& target : targets)
        {
            target->HandleMessage(hit);
        }
        benchmark::DoNotOptimize(hit->hits);
    }
}

void
BM_DirectVirtualCall(benchmark::State& state)
{
    std::vector<Receiver*> receivers;
    for (int i = 0; i < state.range(0); i++)
    {
        receivers.push_back(new DirectTarget);
    }
    // Lets the pointers escape, so the compiler can't assume it knows every receiver's type and
    // replace the virtual calls with inlined ones.
    benchmark::DoNotOptimize(receivers.data());
    for (auto _ : state)
    {
        int hits = 0;
        for (Receiver* receiver : receivers)
        {
            receiver->OnHit(1, hits);
        }
        benchmark::DoNotOptimize(hits);
    }
    for (Receiver* receiver : receivers)
    {
        delete receiver;
    }
}
} // namespace

BENCHMARK(BM_DispatcherSend)->Arg(1)->Arg(16);
BENCHMARK(BM_DirectVirtualCall)->Arg(1)->Arg(16);
BENCHMARK(BM_DispatcherCreateAndSend)->Arg(1)->Arg(16);
BENCHMARK(BM_CreateAndHandToPortsDirectly)->Arg(1)->Arg(16);

BENCHMARK_MAIN();
