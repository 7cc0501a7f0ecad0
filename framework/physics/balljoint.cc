//------------------------------------------------------------------------------
//  physics/balljoint.cc
//------------------------------------------------------------------------------
#include "physics/balljoint.h"

namespace Physics
{
// Builds an ODE ball joint and carries its anchor from the composite's space into the world each
// time the joint is placed.
FrameworkImplementClass(Physics::BallJoint, Physics::Joint);

BallJoint::BallJoint() :
    Joint(0),
    anchor(0.0f, 0.0f, 0.0f)
{
}

void
BallJoint::Attach(dWorldID worldID, dJointGroupID groupID, const matrix44& m)
{
    this->SetJointId(dJointCreateBall(worldID, groupID));
    Joint::Attach(worldID, groupID, m);
}

void
BallJoint::UpdateTransform(const matrix44& m)
{
    dVector3 a;
    // ODE takes the anchor in world coordinates, so the local one goes through m first.
    TransformPoint(m, this->anchor, a);
    dJointSetBallAnchor(this->GetJointId(), a[0], a[1], a[2]);
}

void
BallJoint::RenderDebug()
{
    this->RenderDebugAnchor(dJointGetBallAnchor);
}
} // namespace Physics
