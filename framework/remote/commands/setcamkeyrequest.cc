//------------------------------------------------------------------------------
//  remote/commands/setcamkeyrequest.cc
//------------------------------------------------------------------------------
#include "remote/commands/setcamkeyrequest.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "mathlib/matrix33.h"
#include "remote/remoteserver.h"
#include "util/cmdlineargs.h"

namespace Remote
{
// Reads the camera's transform and broadcasts it as a SetCameraKeyHandler XML document through
// RemoteServer::SendCommand, so the key goes out to all connected tools, while the tool that asked
// also gets the usual reply to its command.
FrameworkImplementClass(Remote::SetCamKeyRequest, Remote::CommandHandler);

bool
SetCamKeyRequest::HandleCommand(const CmdLineArgs& args)
{
    n_assert(args.GetCmdName() == "setcamkeyrequest");
    Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
    if (!camera)
    {
        n_printf("SetCamKeyRequest: no camera!\n");
        return false;
    }
    const matrix44& m = camera->GetTransform();
    const vector3 p = m.GetPosition();
    // The three axes form the rotation part, without the position, and all three Euler angles
    // change sign: 0.5, -1, 2 is sent as -0.500000,1.000000,-2.000000.
    const vector3 r = -matrix33(m.GetXAxis(), m.GetYAxis(), m.GetZAxis()).ToEuler();
    nString text;
    text.Format("<?xml version=\"1.0\" encoding=\"UTF-8\"?><TrackEditor>"
                "<Command handlerClassName=\"SetCameraKeyHandler\" position=\"%f,%f,%f\" rotation=\"%f,%f,%f\"/>"
                "</TrackEditor>",
                p.x, p.y, p.z, r.x, r.y, r.z);
    RemoteServer::Instance()->SendCommand(text);
    return true;
}
} // namespace Remote
