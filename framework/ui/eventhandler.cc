//------------------------------------------------------------------------------
//  ui/eventhandler.cc
//------------------------------------------------------------------------------
#include "ui/eventhandler.h"
#include "ui/event.h"

namespace UI
{
// Registers the GUI event id with the message port and passes accepted messages on to HandleEvent.
FrameworkImplementClass(UI::EventHandler, Message::Port);

void
EventHandler::SetupAcceptedMessages()
{
    this->AcceptMessage(UI::Event::Id);
    Message::Port::SetupAcceptedMessages();
}

void
EventHandler::HandleMessage(Message::Msg* msg)
{
    // The check must precede the static_cast, which verifies nothing itself and is valid only for
    // a UI::Event.
    n_assert(msg->CheckId(UI::Event::Id));
    this->HandleEvent(static_cast<Event*>(msg));
}

void
EventHandler::HandleEvent(Event*)
{
}
} // namespace UI
