//------------------------------------------------------------------------------
//  application/statehandler.cc
//------------------------------------------------------------------------------
#include "application/statehandler.h"

namespace Application
{
// Gives each hook of a state a default that does nothing, so a derived state overrides just the
// ones it needs.
FrameworkImplementClass(Application::StateHandler, Foundation::RefCounted);

StateHandler::StateHandler()
{
}

StateHandler::~StateHandler()
{
}

void
StateHandler::OnAttachToApplication()
{
}

void
StateHandler::OnRemoveFromApplication()
{
}

void
StateHandler::OnStateEnter(const nString& /*prevState*/)
{
}

void
StateHandler::OnStateLeave(const nString& /*nextState*/)
{
}

nString
StateHandler::OnFrame()
{
    // This is not the handler's own name; a state that should keep running overrides OnFrame and
    // returns GetName().
    return nString();
}

void
StateHandler::OnLoadBefore()
{
}

void
StateHandler::OnLoadAfter()
{
}
} // namespace Application
