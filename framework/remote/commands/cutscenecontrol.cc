//------------------------------------------------------------------------------
//  remote/commands/cutscenecontrol.cc
//------------------------------------------------------------------------------
#include "remote/commands/cutscenecontrol.h"
#include "util/cmdlineargs.h"

namespace Remote
{
FrameworkImplementClass(Remote::CutsceneControl, Remote::CommandHandler);

bool
CutsceneControl::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "cutscenecontrol");
    return CommandHandler::HandleCommand(args);
}
} // namespace Remote
