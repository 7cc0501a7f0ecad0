//------------------------------------------------------------------------------
//  remote/commands/updatecamera.cc
//------------------------------------------------------------------------------
#include "remote/commands/updatecamera.h"
#include "util/cmdlineargs.h"

namespace Remote
{
FrameworkImplementClass(Remote::UpdateCamera, Remote::CommandHandler);

bool
UpdateCamera::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "updatecamera");
    return CommandHandler::HandleCommand(args);
}
} // namespace Remote
