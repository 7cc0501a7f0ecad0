#pragma once
//------------------------------------------------------------------------------
//  Remote::SequencerCommand
//
//  The remote text command "sequencercommand": steers the editor sequence,
//  the selection, the editor camera and the keying of the sequencer
//  manager while its edit mode is active.
//------------------------------------------------------------------------------
#include "remote/commandhandler.h"

namespace Remote
{
class SequencerCommand : public CommandHandler
{
    FrameworkDeclareClass(SequencerCommand);

public:
    /// carry out a "sequencercommand" command; false when an argument is missing or unreadable
    bool HandleCommand(const CmdLineArgs& args) override;
};
} // namespace Remote
