//------------------------------------------------------------------------------
//  remote/commands/toggledebug.cc
//------------------------------------------------------------------------------
#include "remote/commands/toggledebug.h"
#include "util/cmdlineargs.h"

namespace Remote
{
FrameworkImplementClass(Remote::ToggleDebug, Remote::CommandHandler);

bool
ToggleDebug::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "toggledebug");
    return CommandHandler::HandleCommand(args);
}
} // namespace Remote
