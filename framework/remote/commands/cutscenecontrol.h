#pragma once
//------------------------------------------------------------------------------
//  Remote::CutsceneControl
//
//  The remote text command "cutscenecontrol": plays, pauses and stops cutscenes.
//------------------------------------------------------------------------------
#include "remote/commandhandler.h"

namespace Remote
{
class CutsceneControl : public CommandHandler
{
    FrameworkDeclareClass(CutsceneControl);

public:
    /// carry out a "cutscenecontrol" command
    bool HandleCommand(const CmdLineArgs& args) override;
};
} // namespace Remote
