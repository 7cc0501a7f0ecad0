// Minimal: answers every "sequencercommand" command with true; the command's work comes with the sequencer edit mode.
#pragma once
//------------------------------------------------------------------------------
//  Remote::SequencerCommand
//
//  The remote text command "sequencercommand": steers the editor sequence.
//------------------------------------------------------------------------------
#include "remote/commandhandler.h"

namespace Remote
{
class SequencerCommand : public CommandHandler
{
    FrameworkDeclareClass(SequencerCommand);

public:
    /// carry out a "sequencercommand" command
    bool HandleCommand(const CmdLineArgs& args) override;
};
} // namespace Remote
