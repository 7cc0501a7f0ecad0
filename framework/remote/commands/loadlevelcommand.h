#pragma once
//------------------------------------------------------------------------------
//  Remote::LoadLevelCommand
//
//  The remote text command "loadlevelcommand": loads a level.
//------------------------------------------------------------------------------
#include "remote/commandhandler.h"

namespace Remote
{
class LoadLevelCommand : public CommandHandler
{
    FrameworkDeclareClass(LoadLevelCommand);

public:
    /// carry out a "loadlevelcommand" command
    bool HandleCommand(const CmdLineArgs& args) override;
};
} // namespace Remote
