//------------------------------------------------------------------------------
//  ui/event.cc
//------------------------------------------------------------------------------
#include "ui/event.h"
#include "ui/element.h"

namespace UI
{
// Carries an event name together with a counted reference to the sending element, so the sender
// stays alive while the event holds it; GetSender hands out a raw pointer that adds no reference.
FrameworkImplementClass(UI::Event, Message::Msg);
MessageImplementId(UI::Event);

Event::Event()
{
}

Event::~Event()
{
}

void
Event::SetEventName(const nString& n)
{
    this->eventName = n;
}

const nString&
Event::GetEventName() const
{
    return this->eventName;
}

void
Event::SetSender(Element* e)
{
    this->sender = e;
}

Element*
Event::GetSender() const
{
    return this->sender.GetRaw();
}
} // namespace UI
