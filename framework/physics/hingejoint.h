#pragma once
//------------------------------------------------------------------------------
//  Physics::HingeJoint
//
//  A hinge around one axis through an anchor of the composite's space.
//------------------------------------------------------------------------------
#include "physics/joint.h"

namespace Physics
{
class HingeJoint : public Joint
{
    FrameworkDeclareClass(HingeJoint);

public:
    /// constructor: anchor at the origin, axis (0, 1, 0)
    HingeJoint();

    /// create the ODE joint with its parameters, tie it to the bodies and place it
    void Attach(dWorldID worldID, dJointGroupID groupID, const matrix44& m) override;
    /// place anchor and axis by the composite's transform
    void UpdateTransform(const matrix44& m) override;
    /// draw the anchor
    void RenderDebug() override;

    /// set the anchor in the composite's space
    void SetAnchor(const vector3& v);
    /// the anchor in the composite's space
    const vector3& GetAnchor() const;
    /// the axis record
    JointAxis& AxisParams();

private:
    vector3 anchor;
    JointAxis axisParams;
};

//------------------------------------------------------------------------------
inline void
HingeJoint::SetAnchor(const vector3& v)
{
    this->anchor = v;
}

inline const vector3&
HingeJoint::GetAnchor() const
{
    return this->anchor;
}

inline JointAxis&
HingeJoint::AxisParams()
{
    return this->axisParams;
}
} // namespace Physics
