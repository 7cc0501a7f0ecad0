//------------------------------------------------------------------------------
//  remote/commands/togglepause.cc
//------------------------------------------------------------------------------
#include "remote/commands/togglepause.h"
#include "util/cmdlineargs.h"

namespace Remote
{
FrameworkImplementClass(Remote::TogglePause, Remote::CommandHandler);

bool
TogglePause::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "togglepause");
    return CommandHandler::HandleCommand(args);
}
} // namespace Remote
