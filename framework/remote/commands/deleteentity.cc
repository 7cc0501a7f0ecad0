//------------------------------------------------------------------------------
//  remote/commands/deleteentity.cc
//------------------------------------------------------------------------------
#include "remote/commands/deleteentity.h"
#include "util/cmdlineargs.h"

namespace Remote
{
FrameworkImplementClass(Remote::DeleteEntity, Remote::CommandHandler);

bool
DeleteEntity::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "deleteentity");
    return CommandHandler::HandleCommand(args);
}
} // namespace Remote
