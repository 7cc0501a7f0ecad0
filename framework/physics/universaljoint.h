#pragma once
//------------------------------------------------------------------------------
//  Physics::UniversalJoint
//
//  A universal joint around two axes through an anchor of the composite's
//  space.
//------------------------------------------------------------------------------
#include "physics/joint.h"

namespace Physics
{
class UniversalJoint : public Joint
{
    FrameworkDeclareClass(UniversalJoint);

public:
    /// constructor: anchor at the origin, axes (0, 0, 1) and (0, 1, 0)
    UniversalJoint();

    /// create the ODE joint with its parameters, tie it to the bodies and place it
    void Attach(dWorldID worldID, dJointGroupID groupID, const matrix44& m) override;
    /// place anchor and axes by the composite's transform
    void UpdateTransform(const matrix44& m) override;
    /// draw the anchor
    void RenderDebug() override;

    /// set the anchor in the composite's space
    void SetAnchor(const vector3& v);
    /// the anchor in the composite's space
    const vector3& GetAnchor() const;
    /// the record of axis 0 or 1
    JointAxis& AxisParams(int index);

private:
    vector3 anchor;
    JointAxis axisParams[2];
};

//------------------------------------------------------------------------------
inline void
UniversalJoint::SetAnchor(const vector3& v)
{
    this->anchor = v;
}

inline const vector3&
UniversalJoint::GetAnchor() const
{
    return this->anchor;
}

inline JointAxis&
UniversalJoint::AxisParams(int index)
{
    n_assert((index >= 0) && (index < 2));
    return this->axisParams[index];
}
} // namespace Physics
