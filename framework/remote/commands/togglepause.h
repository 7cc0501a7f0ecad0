#pragma once
//------------------------------------------------------------------------------
//  Remote::TogglePause
//
//  The remote text command "togglepause": pauses or resumes the game time.
//------------------------------------------------------------------------------
#include "remote/commandhandler.h"

namespace Remote
{
class TogglePause : public CommandHandler
{
    FrameworkDeclareClass(TogglePause);

public:
    /// carry out a "togglepause" command
    bool HandleCommand(const CmdLineArgs& args) override;
};
} // namespace Remote
