//------------------------------------------------------------------------------
//  properties/mousegripperproperty.cc
//------------------------------------------------------------------------------
#include "properties/mousegripperproperty.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "gfx2/ngfxserver2.h"
#include "input2/inputserver.h"
#include "input2/keyboard.h"
#include "input2/mouse.h"
#include "managers/categorymanager.h"
#include "mathlib/line3.h"
#include "physics/collidecategory.h"
#include "physics/entity.h"
#include "physics/filterset.h"
#include "physics/rigidbody.h"
#include "physics/server.h"

#include <algorithm>
#include <cstring>

namespace Properties
{
// Lets the mouse drag a rigid body by tying it to a dummy ODE body with two joints. While
// released, OnBeginFrame searches for a contact under the mouse; while gripping, it moves the
// dummy body to the state of the goal loop. OnMoveBefore stores the mouse position and grips or
// releases, and OnMoveAfter checks the joint force. The released flag, the contact and the ODE ids
// are shared by these steps and change together in Grip and ReleaseGrip.
FrameworkImplementClass(Properties::MouseGripperProperty, Game::Property);

namespace
{
/// the attributes of the gripper
struct GripperAttrs
{
    Attr::FloatAttrId maxDistance{nString("MaxDistance")};
    Attr::BoolAttrId enabled{nString("Enabled")};
};

const GripperAttrs&
Attrs()
{
    static const GripperAttrs attrs;
    return attrs;
}

/// the mouse ray hits every collide category but characters
const uint32_t GripFilter = ~uint32_t(Physics::Character);
/// the goal loop's time step and gain
const float GoalStepSize = 0.001f;
const float GoalGain = -2.0f;
/// the dummy body's mass: a sphere of this density and radius
const dReal DummyDensity = 1000.0;
// ODE computes the sphere's mass as density times volume: 1000 * 4/3 * pi * 0.1^3, which is about
// 4.19.
const dReal DummyRadius = 0.1;
/// the angular motor's largest force on each axis
const dReal MotorMaxForce = 0.5;
/// a ball joint force beyond this breaks the grip
const float MaxJointForce = 100.0f;

/// the length of a force of the joint feedback record
float
ForceLength(const dVector3 f)
{
    // ODE's dVector3 has a fourth element that is only padding, so three are read. The casts are
    // needed because dReal may be double.
    return vector3(float(f[0]), float(f[1]), float(f[2])).Length();
}
} // namespace

MouseGripperProperty::MouseGripperProperty() :
    gripDistance(0.0f),
    released(true),
    dummyBodyId(nullptr),
    dummyJointId(nullptr),
    motorJointId(nullptr)
{
    // ODE writes this record during a world step. Zeros make a first grip that is checked before
    // any step read as no force.
    memset(&this->jointFeedback, 0, sizeof(this->jointFeedback));
}

MouseGripperProperty::~MouseGripperProperty()
{
}

int
MouseGripperProperty::GetActiveEntityPools() const
{
    return Game::Entity::LivePool;
}

void
MouseGripperProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    categoryManager->AddCategoryAttr(Attrs().maxDistance);
    categoryManager->AddCategoryAttr(Attrs().enabled);
}

void
MouseGripperProperty::SetupCallbacks()
{
    Game::Entity* entity = this->GetEntity();
    entity->RegisterPropertyCallback(this, Game::Entity::CallbackType::BeginFrame);
    entity->RegisterPropertyCallback(this, Game::Entity::CallbackType::MoveBefore);
    entity->RegisterPropertyCallback(this, Game::Entity::CallbackType::MoveAfter);
    entity->RegisterPropertyCallback(this, Game::Entity::CallbackType::Render);
}

void
MouseGripperProperty::OnDeactivate()
{
    // the joints and the dummy body live in the level's world, which may go away after the entities
    this->ReleaseGrip();
    Game::Property::OnDeactivate();
}

void
MouseGripperProperty::OnBeginFrame()
{
    // A contact that had a body but no longer yields one means the held body is gone. Releasing
    // before UpdateGoal lets the gripper search for a new contact in the same frame.
    if (!this->released && (0 != this->contact.GetRigidBodyId()) && !this->GrippedBody())
    {
        this->ReleaseGrip();
    }
    this->UpdateGoal();
    Physics::RigidBody* body = this->released ? nullptr : this->GrippedBody();
    if (body)
    {
        n_assert(this->dummyBodyId != 0);
        // ODE skips disabled bodies when stepping, and setting a position does not wake them. Both
        // are enabled so that a body that has come to rest still follows the mouse.
        dBodyEnable(body->GetOdeBodyId());
        dBodyEnable(this->dummyBodyId);
        const vector3& goal = this->goalLoop.GetState();
        // Only the dummy body is placed directly. The held body follows through the ball joint, so
        // it can still collide and lag behind.
        dBodySetPosition(this->dummyBodyId, goal.x, goal.y, goal.z);
    }
}

// Also works while nothing is held, for the contact under the mouse, which is how Grip finds the
// body to pick up.
Physics::RigidBody*
MouseGripperProperty::GrippedBody() const
{
    // a body whose entity has left the level has no ODE body any more and counts as gone
    Physics::RigidBody* body = this->contact.GetRigidBody();
    return (body && body->GetOdeBodyId()) ? body : nullptr;
}

void
MouseGripperProperty::UpdateGoal()
{
    Physics::Server* physicsServer = Physics::Server::Instance();
    nGfxServer2* gfxServer = nGfxServer2::Instance();
    if (!this->released)
    {
        // The goal stays at the distance measured in Grip, so moving the mouse swings the body
        // around the view without pulling it nearer or pushing it away.
        this->goalLoop.SetGoal(gfxServer->ComputeWorldMouseRay(this->mousePos, this->gripDistance).End());
    }
    else
    {
        // only a released gripper looks for something new under the mouse
        const float maxDistance = this->GetEntity()->GetFloat(Attrs().maxDistance);
        Physics::FilterSet filterSet;
        filterSet.SetCollideBits(GripFilter);
        const Physics::ContactPoint* found =
            physicsServer->GetClosestContactUnderMouse(this->mousePos, maxDistance, filterSet);
        if (found)
        {
            this->contact = *found;
            // A reset puts the loop's state right on the contact, whereas SetGoal would leave the
            // state to trail behind the mouse.
            this->ResetGoal(found->GetPosition());
        }
        else
        {
            // With nothing hit, the goal rests at the far end of the ray, and the empty contact
            // below makes Grip return early.
            this->ResetGoal(gfxServer->ComputeWorldMouseRay(this->mousePos, maxDistance).End());
            this->contact = Physics::ContactPoint();
        }
    }
    this->goalLoop.Update(physicsServer->GetTime());
}

void
MouseGripperProperty::ResetGoal(const vector3& pos)
{
    this->goalLoop.Reset(Physics::Server::Instance()->GetTime(), GoalStepSize, GoalGain, pos);
}

void
MouseGripperProperty::OnMoveBefore()
{
    using Input2::MouseButton;
    Input2::InputServer* inputServer = Input2::InputServer::Instance();
    const Input2::Mouse* mouse = inputServer->GetDefaultMouse();
    // Stored before the buttons are tested, because Grip builds its ray from this position.
    // OnBeginFrame uses the same stored value.
    this->mousePos = mouse->GetScreenPosition();
    if (mouse->ButtonDown(MouseButton::LeftButton) &&
        !inputServer->GetDefaultKeyboard()->KeyPressed(Input2::Key::LeftControl))
    {
        this->Grip();
    }
    // Tested on its own and after the grip, so a press and release of the left button seen in the
    // same frame end up released.
    if (mouse->ButtonDown(MouseButton::RightButton) || mouse->ButtonUp(MouseButton::LeftButton))
    {
        this->ReleaseGrip();
    }
}

void
MouseGripperProperty::OnMoveAfter()
{
    if (this->released)
    {
        return;
    }
    n_assert(this->dummyJointId);
    dJointFeedback* jf = dJointGetFeedback(this->dummyJointId);
    n_assert(jf);
    // The record holds one force for each of the two joined bodies, and the larger one counts. A
    // force of (60, 80, 0) has length 100 and still holds, while (60, 81, 0) has about 100.8 and
    // breaks the grip.
    if (std::max(ForceLength(jf->f1), ForceLength(jf->f2)) > MaxJointForce)
    {
        this->ReleaseGrip();
    }
}

void
MouseGripperProperty::OnRender()
{
}

void
MouseGripperProperty::Grip()
{
    // A gripper that already holds something must not grip again, since new ids would overwrite
    // those of the existing joints and dummy body.
    if (!this->released || !this->contact.GetEntity())
    {
        return;
    }
    Physics::RigidBody* body = this->GrippedBody();
    if (!body)
    {
        return;
    }
    const vector3& pos = this->contact.GetPosition();
    Physics::Server* physicsServer = Physics::Server::Instance();
    // Only the start of this ray is used, so its length of 1 has no effect. If it starts 5 units
    // from the contact, the goal later stays 5 units along the mouse ray.
    line3 ray = nGfxServer2::Instance()->ComputeWorldMouseRay(this->mousePos, 1.0f);
    this->gripDistance = vector3::Distance(ray.start, pos);
    this->bodyGripPos = body->GlobalToLocalPoint(pos);
    // Starts the goal loop at the contact, so the body is not jerked towards an older goal in the
    // next frame.
    this->ResetGoal(pos);

    dWorldID worldId = physicsServer->GetOdeWorldId();
    this->dummyBodyId = dBodyCreate(worldId);
    // With gravity on, the dummy body would sink between position updates and drag the held body
    // down.
    dBodySetGravityMode(this->dummyBodyId, 0);
    dBodySetPosition(this->dummyBodyId, pos.x, pos.y, pos.z);
    dMass mass;
    dMassSetSphere(&mass, DummyDensity, DummyRadius);
    dBodySetMass(this->dummyBodyId, &mass);

    dBodyID bodyId = body->GetOdeBodyId();
    this->dummyJointId = dJointCreateBall(worldId, nullptr);
    // ODE keeps only a pointer to the record, so it has to live as long as the joint. That is why
    // it is a member and not a local variable.
    dJointSetFeedback(this->dummyJointId, &this->jointFeedback);
    dJointAttach(this->dummyJointId, bodyId, this->dummyBodyId);
    // ODE stores the anchor relative to the attached bodies, so it has to be set after
    // dJointAttach.
    dJointSetBallAnchor(this->dummyJointId, pos.x, pos.y, pos.z);

    this->motorJointId = dJointCreateAMotor(worldId, nullptr);
    dJointAttach(this->motorJointId, bodyId, this->dummyBodyId);
    dJointSetAMotorMode(this->motorJointId, dAMotorEuler);
    // In Euler mode ODE works out axis 1 itself. Axis 0 has to be fixed to the first body and axis
    // 2 to the second, and here they start at right angles, along x and z.
    dJointSetAMotorAxis(this->motorJointId, 0, 1, 1.0, 0.0, 0.0);
    dJointSetAMotorAxis(this->motorJointId, 2, 2, 0.0, 0.0, 1.0);
    // A target speed of zero with a limited force makes the motor a brake: it damps the body's
    // spin relative to the dummy body without locking its rotation.
    dJointSetAMotorParam(this->motorJointId, dParamVel, 0.0);
    dJointSetAMotorParam(this->motorJointId, dParamVel2, 0.0);
    dJointSetAMotorParam(this->motorJointId, dParamVel3, 0.0);
    dJointSetAMotorParam(this->motorJointId, dParamFMax, MotorMaxForce);
    dJointSetAMotorParam(this->motorJointId, dParamFMax2, MotorMaxForce);
    dJointSetAMotorParam(this->motorJointId, dParamFMax3, MotorMaxForce);
    // Set last, once both joints exist, because OnMoveAfter asserts the ball joint whenever the
    // gripper is not released.
    this->released = false;
}

void
MouseGripperProperty::ReleaseGrip()
{
    // Clearing the contact also stops an immediate new grip: Grip returns early until UpdateGoal
    // has found something under the mouse again.
    this->contact = Physics::ContactPoint();
    this->released = true;
    // The null tests here and below, with the resets, allow a call when nothing is held.
    // Destroying an ODE body does not destroy its joints, so each joint is destroyed explicitly,
    // before the dummy body.
    if (this->dummyJointId)
    {
        dJointDestroy(this->dummyJointId);
        this->dummyJointId = nullptr;
    }
    if (this->motorJointId)
    {
        dJointDestroy(this->motorJointId);
        this->motorJointId = nullptr;
    }
    if (this->dummyBodyId)
    {
        dBodyDestroy(this->dummyBodyId);
        this->dummyBodyId = nullptr;
    }
}
} // namespace Properties
