// Minimal: answers every "createentity" command with true; the command's work comes with the sequencer edit mode.
#pragma once
//------------------------------------------------------------------------------
//  Remote::CreateEntity
//
//  The remote text command "createentity": creates an entity or a tree.
//------------------------------------------------------------------------------
#include "remote/commandhandler.h"

namespace Remote
{
class CreateEntity : public CommandHandler
{
    FrameworkDeclareClass(CreateEntity);

public:
    /// carry out a "createentity" command
    bool HandleCommand(const CmdLineArgs& args) override;
};
} // namespace Remote
