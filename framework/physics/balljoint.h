#pragma once
//------------------------------------------------------------------------------
//  Physics::BallJoint
//
//  A ball-and-socket joint around an anchor of the composite's space.
//------------------------------------------------------------------------------
#include "physics/joint.h"

namespace Physics
{
class BallJoint : public Joint
{
    FrameworkDeclareClass(BallJoint);

public:
    /// constructor: anchor at the origin
    BallJoint();

    /// create the ODE joint, tie it to the bodies and place it
    void Attach(dWorldID worldID, dJointGroupID groupID, const matrix44& m) override;
    /// place the anchor by the composite's transform
    void UpdateTransform(const matrix44& m) override;
    /// draw the anchor
    void RenderDebug() override;

    /// set the anchor in the composite's space
    void SetAnchor(const vector3& v);
    /// the anchor in the composite's space
    const vector3& GetAnchor() const;

private:
    vector3 anchor;
};

//------------------------------------------------------------------------------
inline void
BallJoint::SetAnchor(const vector3& v)
{
    this->anchor = v;
}

inline const vector3&
BallJoint::GetAnchor() const
{
    return this->anchor;
}
} // namespace Physics
