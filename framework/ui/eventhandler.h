#pragma once
//------------------------------------------------------------------------------
//  UI::EventHandler
//
//  Receives the GUI events of the windows it is given to. Subclasses
//  override HandleEvent and compare the event names.
//------------------------------------------------------------------------------
#include "message/port.h"

namespace UI
{
class Event;

class EventHandler : public Message::Port
{
    FrameworkDeclareClass(EventHandler);

public:
    /// accept GUI events
    void SetupAcceptedMessages() override;
    /// hand a GUI event to HandleEvent
    void HandleMessage(Message::Msg* msg) override;
    /// react to a GUI event; the base ignores it
    virtual void HandleEvent(Event* e);
};
} // namespace UI
