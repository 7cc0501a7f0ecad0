#pragma once
//------------------------------------------------------------------------------
//  Remote::UpdateCamera
//
//  The remote text command "updatecamera": moves the camera.
//------------------------------------------------------------------------------
#include "remote/commandhandler.h"

namespace Remote
{
class UpdateCamera : public CommandHandler
{
    FrameworkDeclareClass(UpdateCamera);

public:
    /// carry out a "updatecamera" command
    bool HandleCommand(const CmdLineArgs& args) override;
};
} // namespace Remote
