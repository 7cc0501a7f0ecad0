//------------------------------------------------------------------------------
//  remote/commands/createentity.cc
//------------------------------------------------------------------------------
#include "remote/commands/createentity.h"
#include "util/cmdlineargs.h"

namespace Remote
{
FrameworkImplementClass(Remote::CreateEntity, Remote::CommandHandler);

bool
CreateEntity::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "createentity");
    return CommandHandler::HandleCommand(args);
}
} // namespace Remote
