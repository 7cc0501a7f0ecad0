#pragma once
//------------------------------------------------------------------------------
//  Messages and ports of the message tests.
//
//  Ping carries a trail into which the handling ports write their tags, so
//  the sender reads back who handled it, in which order. Pong and LoudPing
//  are built on Ping with ids of their own. A Tracer accepts Ping; a
//  WideTracer adds Pong (and Ping once more) before its base's ids. A
//  tracer may run an action while it handles a message.
//------------------------------------------------------------------------------
#include "message/msg.h"
#include "message/port.h"
#include "util/nstring.h"

#include <functional>

namespace Signals
{
class Ping : public Message::Msg
{
    FrameworkDeclareClass(Ping);
    MessageDeclareId();

public:
    /// tags of the ports that handled the message
    nString trail;
};

class Pong : public Ping
{
    FrameworkDeclareClass(Pong);
    MessageDeclareId();
};

class LoudPing : public Ping
{
    FrameworkDeclareClass(LoudPing);
    MessageDeclareId();
};

class Tracer : public Message::Port
{
    FrameworkDeclareClass(Tracer);

public:
    /// count the destruction
    ~Tracer() override;
    /// accepts Ping
    void SetupAcceptedMessages() override;
    /// append the tag to a Ping's trail, then run the action
    void HandleMessage(Message::Msg* msg) override;

    /// tag written into the trail
    char tag = '?';
    /// run on every handled message, after the tag is written
    std::function<void(Tracer* self, Message::Msg* msg)> action;
    /// destructions of every tracer
    static int NumDestroyed;
};

class WideTracer : public Tracer
{
    FrameworkDeclareClass(WideTracer);

public:
    /// accepts Pong and Ping, then the base's ids
    void SetupAcceptedMessages() override;
};
} // namespace Signals
