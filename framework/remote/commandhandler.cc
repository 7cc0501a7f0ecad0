//------------------------------------------------------------------------------
//  remote/commandhandler.cc
//------------------------------------------------------------------------------
#include "remote/commandhandler.h"

namespace Remote
{
FrameworkImplementClass(Remote::CommandHandler, Foundation::RefCounted);

CommandHandler::CommandHandler() :
    isRegistered(false)
{
}

CommandHandler::~CommandHandler()
{
    n_assert(!this->isRegistered);
}

void
CommandHandler::OnRegister()
{
    n_assert(!this->isRegistered);
    this->isRegistered = true;
}

void
CommandHandler::OnUnregister()
{
    n_assert(this->isRegistered);
    this->isRegistered = false;
}

bool
CommandHandler::HandleCommand(const CmdLineArgs&)
{
    n_assert(this->isRegistered);
    return true;
}
} // namespace Remote
