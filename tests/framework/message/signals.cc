//------------------------------------------------------------------------------
//  tests/framework/message/signals.cc
//------------------------------------------------------------------------------
#include "signals.h"

namespace Signals
{
FrameworkImplementClass(Signals::Ping, Message::Msg);
MessageImplementId(Signals::Ping);
FrameworkImplementClass(Signals::Pong, Signals::Ping);
MessageImplementId(Signals::Pong);
FrameworkImplementClass(Signals::LoudPing, Signals::Ping);
MessageImplementId(Signals::LoudPing);
FrameworkImplementClass(Signals::Tracer, Message::Port);
FrameworkImplementClass(Signals::WideTracer, Signals::Tracer);

// One counter serves Tracer and WideTracer, as destroying a WideTracer also runs ~Tracer.
int Tracer::NumDestroyed = 0;

Tracer::~Tracer()
{
    NumDestroyed++;
}

void
Tracer::SetupAcceptedMessages()
{
    this->AcceptMessage(Ping::Id);
    Message::Port::SetupAcceptedMessages();
}

void
Tracer::HandleMessage(Message::Msg* msg)
{
    // Pong and LoudPing derive from Ping, which makes the cast below valid for these three ids. A
    // message with another id gets no tag but still reaches the action and the base handler.
    if (msg->CheckId(Ping::Id) || msg->CheckId(Pong::Id) || msg->CheckId(LoudPing::Id))
    {
        // The tag is a lone char without a terminating zero, so its length of 1 is passed along.
        static_cast<Ping*>(msg)->trail.AppendRange(&this->tag, 1);
    }
    // Calling an empty std::function throws, so a tracer without an action skips this step.
    if (this->action)
    {
        this->action(this, msg);
    }
    Message::Port::HandleMessage(msg);
}

void
WideTracer::SetupAcceptedMessages()
{
    this->AcceptMessage(Pong::Id);
    this->AcceptMessage(Ping::Id);
    Tracer::SetupAcceptedMessages();
}
} // namespace Signals
