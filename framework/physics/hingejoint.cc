//------------------------------------------------------------------------------
//  physics/hingejoint.cc
//------------------------------------------------------------------------------
#include "physics/hingejoint.h"

namespace Physics
{
// Builds an ODE hinge from one anchor and one axis in the composite's space. Attach creates the
// joint before setting parameters and handing over to the base class; UpdateTransform needs that
// joint and recomputes its placement from the stored values.
FrameworkImplementClass(Physics::HingeJoint, Physics::Joint);

HingeJoint::HingeJoint() :
    Joint(1),
    anchor(0.0f, 0.0f, 0.0f)
{
}

void
HingeJoint::Attach(dWorldID worldID, dJointGroupID groupID, const matrix44& m)
{
    this->SetJointId(dJointCreateHinge(worldID, groupID));
    this->SetAxisParams(dJointSetHingeParam, this->axisParams, 0);
    Joint::Attach(worldID, groupID, m);
}

void
HingeJoint::UpdateTransform(const matrix44& m)
{
    dVector3 a;
    TransformPoint(m, this->anchor, a);
    dJointSetHingeAnchor(this->GetJointId(), a[0], a[1], a[2]);
    // The buffer can be reused for the axis because ODE took the anchor as three plain numbers.
    TransformAxis(m, this->axisParams.axis, a);
    dJointSetHingeAxis(this->GetJointId(), a[0], a[1], a[2]);
}

void
HingeJoint::RenderDebug()
{
    this->RenderDebugAnchor(dJointGetHingeAnchor);
}
} // namespace Physics
