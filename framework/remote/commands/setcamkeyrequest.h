#pragma once
//------------------------------------------------------------------------------
//  Remote::SetCamKeyRequest
//
//  The remote text command "setcamkeyrequest": answers the camera key of the editor camera.
//------------------------------------------------------------------------------
#include "remote/commandhandler.h"

namespace Remote
{
class SetCamKeyRequest : public CommandHandler
{
    FrameworkDeclareClass(SetCamKeyRequest);

public:
    /// carry out a "setcamkeyrequest" command
    bool HandleCommand(const CmdLineArgs& args) override;
};
} // namespace Remote
