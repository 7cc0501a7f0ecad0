//------------------------------------------------------------------------------
//  properties/spectatecameraproperty.cc
//------------------------------------------------------------------------------
#include "properties/spectatecameraproperty.h"
#include "audio/audioserver.h"
#include "core/debug.h"
#include "game/entity.h"
#include "game/inputtimesource.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "message/cameramessages.h"
#include "message/entitymessages.h"
#include "physics/collidecategory.h"
#include "physics/contactpoint.h"
#include "physics/filterset.h"
#include "physics/server.h"
#include "util/cameracollision.h"

namespace Properties
{
// Steers the graphics camera from accumulated input, but treats the steered position only as a
// goal. OnRender clamps that goal to the camera box, resolves collisions on the way to it and lets
// the position filter move towards it. The box planes are static and shared by all instances, so
// FindCameraBox has to run before the clamp can hold a camera inside a level. OnObtainFocus
// restarts the filter so that it begins where the camera is.
FrameworkImplementClass(Properties::SpectateCameraProperty, Properties::CameraProperty);

vector3 SpectateCameraProperty::boxPoints[NumBoxPlanes];
vector3 SpectateCameraProperty::boxNormals[NumBoxPlanes];

namespace
{
/// the step of the position filter in seconds
const float FilterStep = 0.0001f;
/// the gain of the position filter
const float FilterGain = -20.0f;
/// where the camera box search starts
const vector3 BoxSearchOrigin(0.0f, 20.0f, 0.0f);
/// how far the camera box search reaches
const float BoxSearchLength = 1000.0f;
} // namespace

SpectateCameraProperty::SpectateCameraProperty()
{
}

SpectateCameraProperty::~SpectateCameraProperty()
{
}

void
SpectateCameraProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::CameraOrbit::Id);
    this->AcceptMessage(Message::MoveDirection::Id);
    CameraProperty::SetupAcceptedMessages();
}

void
SpectateCameraProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg);
    if (!this->IsCameraFocusEntity())
    {
        return;
    }
    if (!this->controls.Accumulate(msg, true))
    {
        Game::Property::HandleMessage(msg);
    }
}

void
SpectateCameraProperty::OnRender()
{
    if (!this->IsCameraFocusEntity())
    {
        return;
    }
    Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
    n_assert(camera != 0);
    // Kept because the collision step needs the start of the movement as well as its goal.
    const vector3 oldPosition = camera->GetTransform().GetPosition();
    matrix44 m = this->controls.Steer(camera->GetTransform(), -1.0f);

    // The clamp comes first, so the collision step works on the goal the camera may really head
    // for.
    const vector3 goal = ResolveCameraCollision(oldPosition, ClampToCameraBox(m.GetPosition()));
    this->positionFilter.SetGoal(goal);
    this->positionFilter.Update(Game::InputTimeSource::Instance()->GetTime());
    // Only the position is smoothed; the rotation from the steering takes effect at once.
    m.SetPosition(this->positionFilter.GetState());

    this->controls.Clear();
    camera->SetTransform(m);
    Audio::Listener* listener = Audio::AudioServer::Instance()->GetListener();
    n_assert(listener);
    listener->SetTransform(camera->GetTransform());
}

void
SpectateCameraProperty::OnObtainFocus()
{
    CameraProperty::OnObtainFocus();
    Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
    n_assert(camera != 0);
    // Starting at the current time and camera position keeps the first update from working with
    // the time and place of an earlier focus.
    this->positionFilter.Reset(Game::InputTimeSource::Instance()->GetTime(), FilterStep, FilterGain,
        camera->GetTransform().GetPosition());
}

void
SpectateCameraProperty::FindCameraBox()
{
    static const vector3 directions[NumBoxPlanes] = { vector3(1.0f, 0.0f, 0.0f), vector3(0.0f, 1.0f, 0.0f),
        vector3(0.0f, 0.0f, 1.0f), vector3(-1.0f, 0.0f, 0.0f), vector3(0.0f, -1.0f, 0.0f),
        vector3(0.0f, 0.0f, -1.0f) };
    Physics::FilterSet filterSet;
    filterSet.SetCollideBits(Physics::SpectateCamBox);
    Physics::Server* physicsServer = Physics::Server::Instance();
    for (int i = 0; i < NumBoxPlanes; i++)
    {
        // The ray vector carries the length: the +x ray runs from (0, 20, 0) to (1000, 20, 0).
        const Physics::ContactPoint* contact =
            physicsServer->GetClosestContactAlongRay(BoxSearchOrigin, directions[i] * BoxSearchLength, filterSet);
        if (0 == contact)
        {
            // an open side does not clamp
            Core::Print("Couldn't find the Cambox! Are you sure the camera starts within it?\n");
            boxPoints[i].Set(0.0f, 0.0f, 0.0f);
            boxNormals[i].Set(0.0f, 0.0f, 0.0f);
            continue;
        }
        boxPoints[i] = contact->GetPosition();
        // The normal is the reversed ray direction, not the contact's own, so the planes stay
        // aligned to the axes even where a wall is slanted. A +x hit at (50, 20, 0) gives the
        // normal (-1, 0, 0).
        boxNormals[i] = -directions[i];
    }
}

vector3
SpectateCameraProperty::ClampToCameraBox(const vector3& position)
{
    vector3 p = position;
    for (int i = 0; i < NumBoxPlanes; i++)
    {
        const vector3& normal = boxNormals[i];
        const vector3 d = p - boxPoints[i];
        // A negative distance means outside. For the plane point (10, 0, 0) with normal (-1, 0,
        // 0), the position (12, 5, 0) has the distance -2 and is moved to (10, 5, 0). The zero
        // normal of an open side gives 0, so it never reaches the division below.
        if (normal.Dot(d) < 0.0f)
        {
            // Later planes test the corrected position, so a point beyond a corner is pulled back
            // on each axis in turn.
            p -= normal * (d.Dot(normal) / normal.Dot(normal));
        }
    }
    return p;
}

const vector3&
SpectateCameraProperty::GetBoxPoint(int plane)
{
    n_assert((plane >= 0) && (plane < NumBoxPlanes));
    return boxPoints[plane];
}

const vector3&
SpectateCameraProperty::GetBoxNormal(int plane)
{
    n_assert((plane >= 0) && (plane < NumBoxPlanes));
    return boxNormals[plane];
}

const Util::FreeCameraControls&
SpectateCameraProperty::GetControls() const
{
    return this->controls;
}

const VectorFeedbackLoop&
SpectateCameraProperty::GetPositionFilter() const
{
    return this->positionFilter;
}
} // namespace Properties
