//------------------------------------------------------------------------------
//  physics/sliderjoint.cc
//------------------------------------------------------------------------------
#include "physics/sliderjoint.h"

namespace Physics
{
FrameworkImplementClass(Physics::SliderJoint, Physics::Joint);

SliderJoint::SliderJoint() :
    Joint(3)
{
    this->axisParams.axis = vector3(1.0f, 0.0f, 0.0f);
}

void
SliderJoint::Attach(dWorldID worldID, dJointGroupID groupID, const matrix44& m)
{
    // The joint id is stored first because the later steps work on the joint through it;
    // UpdateTransform, for one, fetches it with GetJointId.
    this->SetJointId(dJointCreateSlider(worldID, groupID));
    this->SetAxisParams(dJointSetSliderParam, this->axisParams, 0);
    Joint::Attach(worldID, groupID, m);
}

// The stored axis stays in the composite's space and is transformed afresh on each call, so
// repeated updates do not accumulate. A slider has no anchor point to place.
void
SliderJoint::UpdateTransform(const matrix44& m)
{
    dVector3 a;
    TransformAxis(m, this->axisParams.axis, a);
    dJointSetSliderAxis(this->GetJointId(), a[0], a[1], a[2]);
}
} // namespace Physics
