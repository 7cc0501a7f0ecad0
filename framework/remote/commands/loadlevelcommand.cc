//------------------------------------------------------------------------------
//  remote/commands/loadlevelcommand.cc
//------------------------------------------------------------------------------
#include "remote/commands/loadlevelcommand.h"
#include "util/cmdlineargs.h"

namespace Remote
{
FrameworkImplementClass(Remote::LoadLevelCommand, Remote::CommandHandler);

bool
LoadLevelCommand::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "loadlevelcommand");
    return CommandHandler::HandleCommand(args);
}
} // namespace Remote
