//------------------------------------------------------------------------------
//  properties/tornloberproperty.cc
//------------------------------------------------------------------------------
#include "properties/tornloberproperty.h"
#include "attrids/coreattrids.h"
#include "attrids/frameworkattrids.h"
#include "attrids/gameattrids.h"
#include "game/inputtimesource.h"
#include "input2/inputserver.h"
#include "input2/mouse.h"
#include "kernel/ntimeserver.h"
#include "managers/categorymanager.h"
#include "managers/focusmanager.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "physics/contactpoint.h"
#include "physics/server.h"
#include "properties/tornlobermoveto.h"

namespace Properties
{
// Walks an entity to a tower in one step per frame and keeps that tower informed. OnMoveOrder
// fixes the goal and clears HasArrived, which lets OnBeginFrame work until the goal is reached.
// The goal stays the same for the whole order, while the waypoint is the point being walked to now
// and may be lifted by CheckObstacle. New positions are not written directly but sent to the
// entity as UpdateTransform messages.
FrameworkImplementClass(Properties::TornloberProperty, Game::Property);

namespace
{
/// the squared distance below which the Tornlober has arrived
const float ArrivalDistanceSquared = 0.0001f;
/// the squared horizontal distance above which an order turns the Tornlober
const float TurnDistanceSquared = 0.1f;
/// the angle about the x axis by which the obstacle ray points down ahead
const float RayPitch = 0.7853982f;
/// the length of the obstacle ray
const float RayLength = 100.0f;
/// the squared distance within which the waypoint snaps to the goal
const float WaypointReachedSquared = 1.0f;
} // namespace

TornloberProperty::TornloberProperty() :
    lastUpdateTime(0.0),
    heightOffset(0.0f),
    cameraControl(true)
{
}

void
TornloberProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::TornloberMoveTo::Id);
    Game::Property::SetupAcceptedMessages();
}

void
TornloberProperty::HandleMessage(Message::Msg* msg)
{
    if (msg->CheckId(Message::TornloberMoveTo::Id))
    {
        Message::TornloberMoveTo* moveTo = static_cast<Message::TornloberMoveTo*>(msg);
        if (0 != moveTo->GetTarget())
        {
            this->OnMoveOrder(moveTo->GetTarget());
        }
        else if (this->target.isvalid() && this->target->IsActive())
        {
            moveTo->SetTarget(this->target);
        }
    }
    else
    {
        Game::Property::HandleMessage(msg);
    }
}

void
TornloberProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    Managers::CategoryManager::Instance()->AddCategoryAttr(Attr::HasArrived);
    Managers::CategoryManager::Instance()->AddCategoryAttr(Attr::OccupyingTower);
}

void
TornloberProperty::SetupCallbacks()
{
    // OnBeginFrame depends on this registration; without it the Tornlober would take orders but
    // not walk.
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::BeginFrame);
}

void
TornloberProperty::OnActivate()
{
    Game::Property::OnActivate();
    Game::Entity* entity = this->GetEntity();
    // This is -30 degrees in radians.
    entity->SetFloat(Attr::CameraDefaultTheta, -0.5235988f);
    entity->SetFloat(Attr::CameraLowStop, -80.0f);
    entity->SetFloat(Attr::CameraHighStop, 0.0f);
    entity->SetFloat(Attr::CameraDistance, 8.0f);
    // Read back from CameraDistance, so the minimum follows the default distance, here 8.
    entity->SetFloat(Attr::CameraMinDistance, entity->GetFloat(Attr::CameraDistance));
    // Cleared first because activation can happen more than once. The own id is in the filter
    // because the obstacle ray starts at the entity's own position and would otherwise hit it.
    this->rayFilter.EntityIds().Clear();
    this->rayFilter.EntityIds().Append((int)entity->GetUniqueId());
    // The reset comes after the attributes are set, so that it finds the new values.
    Ptr<Message::CameraReset> reset = Message::CameraReset::Create();
    entity->GetDispatcher()->HandleMessage(reset);
}

void
TornloberProperty::OnDeactivate()
{
    this->target = nullptr;
    Game::Property::OnDeactivate();
}

void
TornloberProperty::OnMoveOrder(Game::Entity* newTarget)
{
    // The old tower is told that the Tornlober left before the target is replaced. This also
    // happens when the same tower is ordered again.
    if (this->target.isvalid())
    {
        SendMoveTo(this->target, nullptr);
    }
    this->target = newTarget;
    const vector3 offset = newTarget->GetVector3(Attr::TornloberOffset);
    this->heightOffset = offset.y;
    // Worked out once per order and without turning the offset by the tower's rotation; a tower
    // that moves later is not followed.
    this->goal = newTarget->GetTransform().GetPosition() + offset;
    this->waypoint = this->goal;

    Game::Entity* entity = this->GetEntity();
    this->lastUpdateTime = nTimeServer::Instance()->GetTime();
    entity->SetBool(Attr::HasArrived, false);
    matrix44 transform = entity->GetTransform();
    this->start = transform.GetPosition();
    vector3 direction(this->start.x - this->goal.x, 0.0f, this->start.z - this->goal.z);
    // Closer than about 0.32 units horizontally the heading is kept, which also avoids normalizing
    // a vector of almost no length.
    if (direction.LengthSquared() > TurnDistanceSquared)
    {
        direction.Normalize();
        // The direction runs from the goal back to the start, so the look-at point lies behind the
        // walker. From (0, 0, 0) to a goal at (3, 5, 4) it is (-0.6, 0, -0.8), and the point is
        // (-6, 0, -8). With the height left out the Tornlober stays upright. CheckObstacle relies
        // on this heading when it casts along the z axis.
        transform.LookAt(this->start + direction * 10.0f, vector3(0.0f, 1.0f, 0.0f));
    }
    this->SendTransform(transform);
}

void
TornloberProperty::OnBeginFrame()
{
    Game::Entity* entity = this->GetEntity();
    if (entity->GetBool(Attr::HasArrived))
    {
        return;
    }
    this->lastUpdateTime = nTimeServer::Instance()->GetTime();
    matrix44 transform = entity->GetTransform();
    const vector3 pos = transform.GetPosition();
    const float d2 = (this->goal - pos).LengthSquared();
    // The limit is squared, so arrival means being within 0.01 units of the goal, height included.
    if (d2 < ArrivalDistanceSquared)
    {
        // Set before the tower is told, so that the tower already finds the Tornlober arrived. It
        // also makes the notice go out once per order.
        entity->SetBool(Attr::HasArrived, true);
        if (this->target.isvalid())
        {
            SendMoveTo(this->target, entity);
        }
        return;
    }

    vector3 step = this->waypoint - pos;
    Game::InputTimeSource* inputTime = Game::InputTimeSource::Instance();
    // While the game is paused the frame time is zero, so the step shrinks to nothing and the
    // Tornlober stands still.
    const float frameTime = inputTime->IsPaused() ? 0.0f : (float)inputTime->GetFrameTime();
    const float speed = entity->GetFloat(Attr::MaxVelocity) * frameTime;
    // A step that would reach past the goal is not cut to speed but stays the whole way to the
    // waypoint, which avoids overshooting. At 5 units per second and 0.02 seconds the step is 0.1:
    // with the goal 2 away, 0.01 <= 4 and it is scaled to 0.1; with the goal 0.05 away, 0.01 >
    // 0.0025 and the rest is walked at once.
    if (speed * speed <= d2)
    {
        step.Normalize();
        step = step * speed;
    }
    // The step is already computed, so a waypoint changed here or below takes effect in the next
    // frame.
    this->CheckObstacle(pos, d2);
    if ((this->waypoint - pos).LengthSquared() < WaypointReachedSquared)
    {
        this->waypoint = this->goal;
    }
    transform.SetPosition(pos + step);
    this->SendTransform(transform);
    this->OrbitCamera();
}

void
TornloberProperty::CheckObstacle(const vector3& pos, float goalDistanceSquared)
{
    const matrix44& transform = this->GetEntity()->GetTransform();
    vector3 axis = transform.GetXAxis();
    axis.Normalize();
    vector3 ray = transform.GetZAxis();
    // The z axis is tilted by 45 degrees about the x axis, so one ray covers both the way ahead
    // and the ground below.
    ray.Rotate(axis, RayPitch);
    ray.Normalize();
    const Physics::ContactPoint* contact =
        Physics::Server::Instance()->GetClosestContactAlongRay(pos, ray * RayLength, this->rayFilter);
    if (0 == contact)
    {
        return;
    }
    const vector3& hit = contact->GetPosition();
    const float dx = hit.x - pos.x;
    const float dz = hit.z - pos.z;
    // Hits farther away than the goal are ignored, since the Tornlober stops before reaching them.
    if ((dx * dx + dz * dz) > goalDistanceSquared)
    {
        return;
    }
    // The walker keeps the target's offset height above whatever is hit. With an offset of 2 and a
    // hit at height 3, a walker at height 4 gets a waypoint at height 5 above the hit, while one
    // at height 6 keeps its waypoint.
    if (pos.y < hit.y + this->heightOffset)
    {
        this->waypoint = vector3(hit.x, hit.y + this->heightOffset, hit.z);
    }
}

void
TornloberProperty::OrbitCamera()
{
    Game::Entity* entity = this->GetEntity();
    // Orbiting needs both the switch and the camera focus, so a Tornlober that is not being
    // watched ignores the mouse.
    if (!this->cameraControl || (Managers::FocusManager::Instance()->GetCameraFocusEntity() != entity))
    {
        return;
    }
    const vector2& movement = Input2::InputServer::Instance()->GetDefaultMouse()->GetMovement();
    if ((0.0f != movement.x) || (0.0f != movement.y))
    {
        Ptr<Message::CameraOrbit> orbit = Message::CameraOrbit::Create();
        orbit->SetHorizontal(-movement.x);
        orbit->SetVertical(-movement.y);
        entity->GetDispatcher()->HandleMessage(orbit);
    }
}

void
TornloberProperty::SendMoveTo(Game::Entity* receiver, Game::Entity* moveTarget)
{
    Ptr<Message::TornloberMoveTo> moveTo = Message::TornloberMoveTo::Create();
    // For a tower the target tells the direction: null means the Tornlober left, the Tornlober
    // itself means it arrived.
    moveTo->SetTarget(moveTarget);
    receiver->GetDispatcher()->HandleMessage(moveTo);
}

void
TornloberProperty::SendTransform(const matrix44& transform)
{
    Ptr<Message::UpdateTransform> update = Message::UpdateTransform::Create();
    update->SetTransform(transform);
    this->GetEntity()->GetDispatcher()->HandleMessage(update);
}

void
TornloberProperty::SetCameraControl(bool on)
{
    // Turning this off stops only the mouse orbit; walking goes on.
    this->cameraControl = on;
}

bool
TornloberProperty::HasCameraControl() const
{
    return this->cameraControl;
}
} // namespace Properties
