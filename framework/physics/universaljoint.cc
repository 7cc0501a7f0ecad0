//------------------------------------------------------------------------------
//  physics/universaljoint.cc
//------------------------------------------------------------------------------
#include "physics/universaljoint.h"

namespace Physics
{
// Wraps ODE's universal joint: the constructor gives the base class an axis count of 2 and sets
// the default axes, Attach creates the ODE joint, and UpdateTransform passes it the anchor and
// axes after transforming them by m.
FrameworkImplementClass(Physics::UniversalJoint, Physics::Joint);

UniversalJoint::UniversalJoint() :
    Joint(2),
    anchor(0.0f, 0.0f, 0.0f)
{
    this->axisParams[0].axis = vector3(0.0f, 0.0f, 1.0f);
    this->axisParams[1].axis = vector3(0.0f, 1.0f, 0.0f);
}

void
UniversalJoint::Attach(dWorldID worldID, dJointGroupID groupID, const matrix44& m)
{
    // UpdateTransform and RenderDebug work on the joint whose id is stored here, so this comes
    // before anything else.
    this->SetJointId(dJointCreateUniversal(worldID, groupID));
    this->SetAxisParams(dJointSetUniversalParam, this->axisParams[0], 0);
    this->SetAxisParams(dJointSetUniversalParam, this->axisParams[1], 1);
    Joint::Attach(worldID, groupID, m);
}

void
UniversalJoint::UpdateTransform(const matrix44& m)
{
    // One buffer serves all three transforms, so each result goes to ODE before the next
    // overwrites it.
    dVector3 a;
    TransformPoint(m, this->anchor, a);
    dJointSetUniversalAnchor(this->GetJointId(), a[0], a[1], a[2]);
    TransformAxis(m, this->axisParams[0].axis, a);
    dJointSetUniversalAxis1(this->GetJointId(), a[0], a[1], a[2]);
    TransformAxis(m, this->axisParams[1].axis, a);
    dJointSetUniversalAxis2(this->GetJointId(), a[0], a[1], a[2]);
}

void
UniversalJoint::RenderDebug()
{
    this->RenderDebugAnchor(dJointGetUniversalAnchor);
}
} // namespace Physics
