//------------------------------------------------------------------------------
//  towerplacement.cc
//------------------------------------------------------------------------------
#include "towerplacement.h"
#include "gfx/device.h"
#include "gfx2/nd3d9server.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "input2/inputserver.h"
#include "input2/mouse.h"
#include "physics/collidecategory.h"
#include "physics/contactpoint.h"
#include "physics/filterset.h"
#include "physics/server.h"

namespace Tarnhold
{
namespace
{
/// length of the ray under the mouse
const float MouseRayLength = 1000.0f;
} // namespace

bool
TurnTowardMouse(matrix44& transform, float minDistanceSq)
{
    Physics::FilterSet filterSet;
    filterSet.SetCollideBits(Physics::Environment);
    const vector2& mouse = Input2::InputServer::Instance()->GetDefaultMouse()->GetScreenPosition();
    const Physics::ContactPoint* contact =
        Physics::Server::Instance()->GetClosestContactUnderMouse(mouse, MouseRayLength, filterSet);
    if (!contact)
    {
        return false;
    }
    const vector3 pos = transform.GetPosition();
    const vector3 d(contact->GetPosition().x - pos.x, 0.0f, contact->GetPosition().z - pos.z);
    if (d.LengthSquared() <= minDistanceSq)
    {
        return false;
    }
    transform.LookAt(pos - d, vector3(0, 1, 0));
    return true;
}

void
WarpCursorToPoint(const vector3& p)
{
    const vector3 s = Graphics::Server::Instance()->GetCamera()->GetViewProjection().TransformCoord(p);
    nD3D9Server* gfxServer = nD3D9Server::Instance();
    const nDisplayMode2& mode = gfxServer->GetDisplayMode();
    const int x = (int)((s.x * 0.5f + 0.5f) * mode.GetWidth());
    const int y = (int)((-s.y * 0.5f + 0.5f) * mode.GetHeight());
    if (gfxServer->GetD3D9Device())
    {
        gfxServer->GetD3D9Device()->SetCursorPosition(x, y, 0);
    }
}
} // namespace Tarnhold
