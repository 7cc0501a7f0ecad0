//------------------------------------------------------------------------------
//  physics/hinge2joint.cc
//------------------------------------------------------------------------------
#include "physics/hinge2joint.h"

namespace Physics
{
// Builds an ODE hinge-2 joint from an anchor and two axes kept in the composite's space. Attach
// creates the joint and sets its parameters; UpdateTransform converts anchor and axes by the
// composite's transform and can be repeated whenever that changes, because the stored values stay
// untouched. It needs the joint id, so Attach has to come first.
FrameworkImplementClass(Physics::Hinge2Joint, Physics::Joint);

Hinge2Joint::Hinge2Joint() :
    Joint(4, true),
    anchor(0.0f, 0.0f, 0.0f),
    suspensionErp(0.2f),
    suspensionCfm(0.0f)
{
    this->axisParams[0].axis = vector3(0.0f, 1.0f, 0.0f);
    this->axisParams[1].axis = vector3(0.0f, 0.0f, 1.0f);
}

void
Hinge2Joint::Attach(dWorldID worldID, dJointGroupID groupID, const matrix44& m)
{
    // The id must be stored before the parameter calls below, which all read it back through
    // GetJointId.
    this->SetJointId(dJointCreateHinge2(worldID, groupID));
    this->SetAxisParams(dJointSetHinge2Param, this->axisParams[0], 0);
    this->SetAxisParams(dJointSetHinge2Param, this->axisParams[1], 1);
    dJointSetHinge2Param(this->GetJointId(), dParamSuspensionERP, this->suspensionErp);
    dJointSetHinge2Param(this->GetJointId(), dParamSuspensionCFM, this->suspensionCfm);
    // Comes last, as the base class works on the joint created above.
    Joint::Attach(worldID, groupID, m);
}

void
Hinge2Joint::UpdateTransform(const matrix44& m)
{
    dVector3 a;
    TransformPoint(m, this->anchor, a);
    dJointSetHinge2Anchor(this->GetJointId(), a[0], a[1], a[2]);
    // both axes at once: either one set alone may meet the other's old direction
    dVector3 axis1;
    dVector3 axis2;
    TransformAxis(m, this->axisParams[0].axis, axis1);
    TransformAxis(m, this->axisParams[1].axis, axis2);
    dJointSetHinge2Axes(this->GetJointId(), axis1, axis2);
}

void
Hinge2Joint::RenderDebug()
{
    this->RenderDebugAnchor(dJointGetHinge2Anchor);
}
} // namespace Physics
