#pragma once
//------------------------------------------------------------------------------
//  EventLog
//
//  A GUI event handler that records the names of the events it receives.
//------------------------------------------------------------------------------
#include "ui/event.h"
#include "ui/eventhandler.h"

#include <string>
#include <vector>

class EventLog : public UI::EventHandler
{
    FrameworkDeclareClass(EventLog);

public:
    void HandleEvent(UI::Event* e) override
    {
        this->names.push_back(e->GetEventName().Get());
    }

    std::vector<std::string> names;
};
