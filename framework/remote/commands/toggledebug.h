#pragma once
//------------------------------------------------------------------------------
//  Remote::ToggleDebug
//
//  The remote text command "toggledebug": switches the debug drawing.
//------------------------------------------------------------------------------
#include "remote/commandhandler.h"

namespace Remote
{
class ToggleDebug : public CommandHandler
{
    FrameworkDeclareClass(ToggleDebug);

public:
    /// carry out a "toggledebug" command
    bool HandleCommand(const CmdLineArgs& args) override;
};
} // namespace Remote
