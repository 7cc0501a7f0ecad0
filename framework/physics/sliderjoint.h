#pragma once
//------------------------------------------------------------------------------
//  Physics::SliderJoint
//
//  A slider along one axis of the composite's space.
//------------------------------------------------------------------------------
#include "physics/joint.h"

namespace Physics
{
class SliderJoint : public Joint
{
    FrameworkDeclareClass(SliderJoint);

public:
    /// constructor: axis (1, 0, 0)
    SliderJoint();

    /// create the ODE joint with its parameters, tie it to the bodies and place it
    void Attach(dWorldID worldID, dJointGroupID groupID, const matrix44& m) override;
    /// place the axis by the composite's transform
    void UpdateTransform(const matrix44& m) override;

    /// the axis record
    JointAxis& AxisParams();

private:
    JointAxis axisParams;
};

//------------------------------------------------------------------------------
inline JointAxis&
SliderJoint::AxisParams()
{
    return this->axisParams;
}
} // namespace Physics
