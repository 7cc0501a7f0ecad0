//------------------------------------------------------------------------------
//  remote/commands/setcamkeyrequest.cc
//------------------------------------------------------------------------------
#include "remote/commands/setcamkeyrequest.h"
#include "util/cmdlineargs.h"

namespace Remote
{
FrameworkImplementClass(Remote::SetCamKeyRequest, Remote::CommandHandler);

bool
SetCamKeyRequest::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "setcamkeyrequest");
    return CommandHandler::HandleCommand(args);
}
} // namespace Remote
