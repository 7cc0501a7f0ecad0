//------------------------------------------------------------------------------
//  remote/commands/sequencercommand.cc
//------------------------------------------------------------------------------
#include "remote/commands/sequencercommand.h"
#include "util/cmdlineargs.h"

namespace Remote
{
FrameworkImplementClass(Remote::SequencerCommand, Remote::CommandHandler);

bool
SequencerCommand::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "sequencercommand");
    return CommandHandler::HandleCommand(args);
}
} // namespace Remote
