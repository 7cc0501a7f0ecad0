//------------------------------------------------------------------------------
//  properties/chasecameraproperty.cc
//------------------------------------------------------------------------------
#include "properties/chasecameraproperty.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "game/inputtimesource.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "managers/categorymanager.h"
#include "message/cameramessages.h"
#include "physics/collidecategory.h"
#include "physics/entity.h"
#include "physics/filterset.h"
#include "physics/lineofsight.h"
#include "properties/abstractphysicsproperty.h"

#include <initializer_list>

namespace Properties
{
// Turns orbit, reset and distance messages into two angles and a distance, and turns those into a
// camera transform when the entity with camera focus is rendered. The messages change just this
// stored state; UpdateCamera derives a look-at point and an eye point from it and hands them as
// goals to two feedback loops, whose states place the graphics camera. The loops get their start
// state, gain and time from ResetLoops, which OnObtainFocus calls with the current camera. Tuning
// values come from entity attributes.
FrameworkImplementClass(Properties::ChaseCameraProperty, Properties::CameraProperty);

namespace
{
/// the chase camera's attributes
struct ChaseAttrs
{
    // The start value ResetCamera copies into cameraDistance; the current distance is not written
    // back to the attribute.
    Attr::FloatAttrId distance{nString("CameraDistance")};
    Attr::FloatAttrId minDistance{nString("CameraMinDistance")};
    Attr::FloatAttrId maxDistance{nString("CameraMaxDistance")};
    // Measured along the entity's own axes, so the look-at point turns with the entity.
    Attr::Vector3AttrId offset{nString("CameraOffset")};
    // Both stops are in degrees; OrbitCamera converts them to radians and holds theta between
    // them.
    Attr::FloatAttrId lowStop{nString("CameraLowStop")};
    Attr::FloatAttrId highStop{nString("CameraHighStop")};
    // Radians per unit of input frame time for an input of 1, used for rho and theta alike.
    Attr::FloatAttrId angularVelocity{nString("CameraAngularVelocity")};
    Attr::FloatAttrId distanceStep{nString("CameraDistanceStep")};
    Attr::FloatAttrId linearGain{nString("CameraLinearGain")};
    Attr::FloatAttrId angularGain{nString("CameraAngularGain")};
    Attr::FloatAttrId defaultTheta{nString("CameraDefaultTheta")};
};

const ChaseAttrs&
Attrs()
{
    // Built on the first call and shared by all chase cameras, so the ids do not depend on static
    // initialization order.
    static const ChaseAttrs attrs;
    return attrs;
}

/// pi as the float the stops are converted with
const float Pi = 3.1415927f;
/// the step of both loops in seconds
const float LoopStep = 0.0001f;
/// how far ahead of the camera the look-at loop starts
const float LookaheadDistance = 10.0f;
/// the half width of the four line-of-sight rays
const float SightWidth = 0.25f;

/// the graphics camera, which must exist
Graphics::CameraEntity*
Camera()
{
    Graphics::CameraEntity* camera = Graphics::Server::Instance()->GetCamera();
    n_assert(camera != 0);
    return camera;
}
} // namespace

ChaseCameraProperty::ChaseCameraProperty() :
    cameraDistance(0.0f)
{
}

ChaseCameraProperty::~ChaseCameraProperty()
{
}

void
ChaseCameraProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::CameraOrbit::Id);
    this->AcceptMessage(Message::CameraReset::Id);
    this->AcceptMessage(Message::CameraDistance::Id);
    CameraProperty::SetupAcceptedMessages();
}

void
ChaseCameraProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg);
    if (msg->CheckId(Message::CameraOrbit::Id))
    {
        Message::CameraOrbit* orbit = static_cast<Message::CameraOrbit*>(msg);
        this->OrbitCamera(orbit->GetHorizontal(), orbit->GetVertical());
    }
    else if (msg->CheckId(Message::CameraReset::Id))
    {
        this->ResetCamera();
    }
    else if (msg->CheckId(Message::CameraDistance::Id))
    {
        this->ChangeDistance(static_cast<Message::CameraDistance*>(msg)->GetDistanceChange());
    }
}

void
ChaseCameraProperty::SetupCategoryAttrs()
{
    CameraProperty::SetupCategoryAttrs();
    const ChaseAttrs& a = Attrs();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    // A list of the base id type lets float and vector ids share one loop. A new member of
    // ChaseAttrs must be added here too to become a category attribute.
    for (const Attr::AttrId& id : std::initializer_list<Attr::AttrId>{ a.distance, a.minDistance, a.maxDistance,
             a.offset, a.lowStop, a.highStop, a.angularVelocity, a.distanceStep, a.linearGain, a.angularGain,
             a.defaultTheta })
    {
        categoryManager->AddCategoryAttr(id);
    }
}

void
ChaseCameraProperty::OnActivate()
{
    Game::Property::OnActivate();
    // Sets angles and distance but leaves the loops alone; they start in OnObtainFocus, or in
    // UpdateCamera when the camera stands at the origin.
    this->ResetCamera();
}

void
ChaseCameraProperty::OnRender()
{
    if (this->IsCameraFocusEntity())
    {
        this->UpdateCamera();
    }
    CameraProperty::OnRender();
}

void
ChaseCameraProperty::ResetLoops(const vector3& position, const vector3& lookat)
{
    const double t = Game::InputTimeSource::Instance()->GetTime();
    const Game::Entity* entity = this->GetEntity();
    // The gains are read only here, so a changed gain attribute takes effect at the next reset,
    // not during a running chase.
    this->positionLoop.Reset(t, LoopStep, entity->GetFloat(Attrs().linearGain), position);
    this->lookatLoop.Reset(t, LoopStep, entity->GetFloat(Attrs().angularGain), lookat);
}

void
ChaseCameraProperty::OnObtainFocus()
{
    const matrix44& m = Camera()->GetTransform();
    // Starting from the current view makes the camera glide to the chase position instead of
    // jumping. The camera looks along its negative z axis: at (0,5,20) with z axis (0,0,1) the
    // look-at loop starts at (0,5,10).
    this->ResetLoops(m.GetPosition(), m.GetPosition() - m.GetZAxis() * LookaheadDistance);
    CameraProperty::OnObtainFocus();
}

vector3
ChaseCameraProperty::AvoidCollision(const vector3& from, const vector3& to)
{
    matrix44 m;
    m.SetPosition(from);
    // LookAt works from the position set before it. The matrix serves just for its x axis, the
    // sideways direction of the four rays.
    m.LookAt(to, vector3(0.0f, 1.0f, 0.0f));

    Physics::FilterSet filterSet;
    AbstractPhysicsProperty* physicsProperty =
        static_cast<AbstractPhysicsProperty*>(this->GetEntity()->FindProperty(AbstractPhysicsProperty::RTTI));
    if (physicsProperty && physicsProperty->IsEnabled())
    {
        Physics::Entity* physicsEntity = physicsProperty->GetPhysicsEntity();
        if (physicsEntity)
        {
            filterSet.EntityIds().Append(physicsEntity->GetUniqueId());
        }
        filterSet.SetCollideBits(Physics::Environment);
    }
    float distance = 0.0f;
    Physics::CheckLineOfSightFourRays(from, to, vector3(0.0f, 1.0f, 0.0f), m.GetXAxis(), SightWidth, filterSet,
        distance);
    // The result lies on the line at the reported distance: from (0,0,0) toward (0,0,8) with
    // distance 5 it is (0,0,5).
    vector3 dir = to - from;
    dir.Normalize();
    return from + dir * distance;
}

void
ChaseCameraProperty::ResetCamera()
{
    const Game::Entity* entity = this->GetEntity();
    this->cameraAngles.Set(entity->GetTransform().GetZAxis());
    // Replaces the pitch that Set took from the entity's z axis, so it must follow Set; the
    // heading alone is kept.
    this->cameraAngles.theta = entity->GetFloat(Attrs().defaultTheta);
    this->cameraDistance = entity->GetFloat(Attrs().distance);
}

void
ChaseCameraProperty::OrbitCamera(float horizontal, float vertical)
{
    const ChaseAttrs& a = Attrs();
    const Game::Entity* entity = this->GetEntity();
    Game::InputTimeSource* inputTime = Game::InputTimeSource::Instance();
    // A frame time of 0 during pause makes orbit input add nothing to the angles.
    const float frameTime = inputTime->IsPaused() ? 0.0f : (float)inputTime->GetFrameTime();
    const float low = entity->GetFloat(a.lowStop) * Pi / 180.0f;
    const float high = entity->GetFloat(a.highStop) * Pi / 180.0f;
    const float angularVelocity = entity->GetFloat(a.angularVelocity);
    this->cameraAngles.rho += horizontal * angularVelocity * frameTime;
    this->cameraAngles.theta += vertical * angularVelocity * frameTime;
    // Limits the pitch after the turn; rho has no limit, so the camera can circle freely. With a
    // low stop of 10 degrees, about 0.1745 radians, a theta of 0.15 becomes 0.1745.
    if (low > this->cameraAngles.theta)
    {
        this->cameraAngles.theta = low;
    }
    else if (this->cameraAngles.theta > high)
    {
        this->cameraAngles.theta = high;
    }
}

void
ChaseCameraProperty::ChangeDistance(float step)
{
    const ChaseAttrs& a = Attrs();
    const Game::Entity* entity = this->GetEntity();
    // With distance 9.5, step 1, a distance step of 2 and a maximum of 10, d becomes 11.5 and is
    // cut to 10.
    float d = this->cameraDistance + step * entity->GetFloat(a.distanceStep);
    const float minDistance = entity->GetFloat(a.minDistance);
    const float maxDistance = entity->GetFloat(a.maxDistance);
    if (minDistance > d)
    {
        d = minDistance;
    }
    else if (d > maxDistance)
    {
        d = maxDistance;
    }
    this->cameraDistance = d;
}

void
ChaseCameraProperty::UpdateCamera()
{
    Graphics::CameraEntity* camera = Camera();
    const matrix44& e = this->GetEntity()->GetTransform();
    const vector3 offset = this->GetEntity()->GetVector3(Attrs().offset);
    // An unrotated entity at (10,0,0) with offset (0,2,0) gives the look-at point (10,2,0).
    const vector3 lookat = e.GetPosition() + e.GetXAxis() * offset.x + e.GetYAxis() * offset.y + e.GetZAxis() * offset.z;

    matrix44 r;
    // Pitch goes first and heading second, so the heading turns about the upright y axis; swapped,
    // the orbit itself would tilt.
    r.RotateX(this->cameraAngles.theta);
    r.RotateY(this->cameraAngles.rho);
    r.SetPosition(lookat);
    // With both angles 0 and distance 5, the look-at point (10,2,0) gives the eye (10,2,5).
    const vector3 eye = lookat + r.GetZAxis() * this->cameraDistance;

    const vector3 cameraPos = camera->GetTransform().GetPosition();
    // A camera exactly at the origin counts as not yet placed: both loops snap to their goals, so
    // the view does not sweep in from the origin.
    if (0.0f == cameraPos.x && 0.0f == cameraPos.y && 0.0f == cameraPos.z)
    {
        this->ResetLoops(eye, lookat);
    }
    const double t = Game::InputTimeSource::Instance()->GetTime();
    // Goals are set before the updates so that the loops move toward this frame's points, both to
    // the same time t.
    this->positionLoop.SetGoal(eye);
    this->lookatLoop.SetGoal(lookat);
    this->positionLoop.Update(t);
    this->lookatLoop.Update(t);

    matrix44 transform;
    // The position must be in the matrix before LookAt, which orients it from there toward the
    // smoothed look-at point.
    transform.Translate(this->positionLoop.GetState());
    transform.LookAt(this->lookatLoop.GetState(), vector3(0.0f, 1.0f, 0.0f));
    camera->SetTransform(transform);
}

const polar2&
ChaseCameraProperty::GetCameraAngles() const
{
    return this->cameraAngles;
}

float
ChaseCameraProperty::GetCameraDistance() const
{
    return this->cameraDistance;
}

// Refers to the live loop, so its state changes with each UpdateCamera.
const VectorFeedbackLoop&
ChaseCameraProperty::GetPositionLoop() const
{
    return this->positionLoop;
}

const VectorFeedbackLoop&
ChaseCameraProperty::GetLookatLoop() const
{
    return this->lookatLoop;
}
} // namespace Properties
