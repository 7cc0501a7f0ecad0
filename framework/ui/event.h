#pragma once
//------------------------------------------------------------------------------
//  UI::Event
//
//  A named GUI event raised by an element and delivered at once, through
//  the GUI server, to the event handler of the element's window.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "message/msg.h"
#include "util/nstring.h"

namespace UI
{
class Element;

class Event : public Message::Msg
{
    FrameworkDeclareClass(Event);
    MessageDeclareId();

public:
    /// constructor, empty name, no sender
    Event();

    /// set the event name
    void SetEventName(const nString& n);
    /// the event name
    const nString& GetEventName() const;
    /// set the element that raised the event
    void SetSender(Element* e);
    /// the element that raised the event
    Element* GetSender() const;

protected:
    /// destructor
    virtual ~Event();

private:
    nString eventName;
    Ptr<Element> sender;
};
} // namespace UI
