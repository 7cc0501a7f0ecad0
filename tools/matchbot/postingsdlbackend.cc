//------------------------------------------------------------------------------
//  tools/matchbot/postingsdlbackend.cc
//------------------------------------------------------------------------------
#include "postingsdlbackend.h"

namespace MatchBot
{
void
PostingSdlBackend::Post(const Window::Message& msg)
{
    this->posted.push_back(msg);
}

bool
PostingSdlBackend::TakeMessage(Window::Message* msg)
{
    // SDL's queue is asked only once the posted messages are used up; those leave in the order
    // they were posted, one a call.
    if (this->posted.empty())
    {
        return Window::SdlBackend::TakeMessage(msg);
    }
    *msg = this->posted.front();
    this->posted.pop_front();
    return true;
}
} // namespace MatchBot
