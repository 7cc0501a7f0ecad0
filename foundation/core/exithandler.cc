//------------------------------------------------------------------------------
//  core/exithandler.cc
//------------------------------------------------------------------------------
#include "core/exithandler.h"
#include "core/sysfunc.h"

namespace Core
{

// Chains exit hooks into a list: construction stores what registration returns, and Next follows
// that link to the handler registered earlier. The base OnExit does nothing.
ExitHandler::ExitHandler()
{
    this->nextExitHandler = SysFunc::RegisterExitHandler(this);
}

ExitHandler::~ExitHandler()
{
}

void
ExitHandler::OnExit() const
{
}

const ExitHandler*
ExitHandler::Next() const
{
    return this->nextExitHandler;
}

} // namespace Core
