//------------------------------------------------------------------------------
//  remote/xmlcommandhandler.cc
//------------------------------------------------------------------------------
#include "remote/xmlcommandhandler.h"

namespace Remote
{
// Keeps the registered flag of a handler and asserts that registering and unregistering alternate,
// so one handler object cannot be registered under two names at once.
FrameworkImplementClass(Remote::XmlCommandHandler, Foundation::RefCounted);

XmlCommandHandler::XmlCommandHandler() :
    isRegistered(false)
{
}

XmlCommandHandler::~XmlCommandHandler()
{
    n_assert(!this->isRegistered);
}

void
XmlCommandHandler::OnRegister()
{
    n_assert(!this->isRegistered);
    this->isRegistered = true;
}

void
XmlCommandHandler::OnUnregister()
{
    n_assert(this->isRegistered);
    this->isRegistered = false;
}

bool
XmlCommandHandler::HandleCommand(nStream&)
{
    // The base carries out nothing and answers true, so a handler without an override yields
    // "<ok>".
    n_assert(this->isRegistered);
    return true;
}
} // namespace Remote
