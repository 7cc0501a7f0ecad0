#pragma once
//------------------------------------------------------------------------------
//  Properties::MouseGripperProperty
//
//  Picks up a rigid body under the mouse while the left button is held: the
//  body hangs on an invisible body that follows the mouse ray at the grip
//  distance, joined by a ball joint and a rotation-damping angular motor.
//  The grip breaks on a left button release, a right button press, a joint
//  force above 100 or the loss of the gripped body.
//------------------------------------------------------------------------------
#include "game/property.h"
#include "mathlib/vector2.h"
#include "mathlib/vector3.h"
#include "physics/contactpoint.h"
#include "physics/odecompat.h"
#include "util/vectorfeedbackloop.h"

namespace Physics
{
class RigidBody;
}

namespace Properties
{
class MouseGripperProperty : public Game::Property
{
    FrameworkDeclareClass(MouseGripperProperty);

public:
    /// constructor: released
    MouseGripperProperty();

    /// the live pool only
    int GetActiveEntityPools() const override;
    /// add MaxDistance and Enabled after the inherited attributes
    void SetupCategoryAttrs() override;
    /// register for BeginFrame, MoveBefore, MoveAfter and Render
    void SetupCallbacks() override;
    /// let go of a held body before the level may go away
    void OnDeactivate() override;
    /// drop a vanished body, follow the mouse with the goal and the dummy body
    void OnBeginFrame() override;
    /// read the mouse; grip or release on this frame's buttons
    void OnMoveBefore() override;
    /// release when the ball joint pulls too hard
    void OnMoveAfter() override;
    /// nothing to draw
    void OnRender() override;

    /// true while nothing is held
    bool IsReleased() const;
    /// the contact under the mouse, or the gripped one
    const Physics::ContactPoint& GetContact() const;

protected:
    /// destructor
    virtual ~MouseGripperProperty();

private:
    /// hang the body of the contact under the mouse on a new dummy body
    void Grip();
    /// forget the contact and destroy the joints and the dummy body
    void ReleaseGrip();
    /// the rigid body of the contact while it is in the level, else null
    Physics::RigidBody* GrippedBody() const;
    /// the goal loop moved to the mouse and advanced to the physics time
    void UpdateGoal();
    /// reset the goal loop at the physics time to a position
    void ResetGoal(const vector3& pos);

    vector2 mousePos;
    float gripDistance;
    bool released;
    Physics::ContactPoint contact;
    vector3 bodyGripPos;
    dBodyID dummyBodyId;
    dJointID dummyJointId;
    dJointID motorJointId;
    dJointFeedback jointFeedback;
    VectorFeedbackLoop goalLoop;
};
FrameworkRegisterClass(MouseGripperProperty);

//------------------------------------------------------------------------------
inline bool
MouseGripperProperty::IsReleased() const
{
    return this->released;
}

inline const Physics::ContactPoint&
MouseGripperProperty::GetContact() const
{
    return this->contact;
}
} // namespace Properties
