#pragma once
//------------------------------------------------------------------------------
//  Physics::Hinge2Joint
//
//  A hinge-2 joint (a wheel's steering and spin axes) through an anchor of
//  the composite's space, with a suspension along axis 0.
//------------------------------------------------------------------------------
#include "physics/joint.h"

namespace Physics
{
class Hinge2Joint : public Joint
{
    FrameworkDeclareClass(Hinge2Joint);

public:
    /// constructor: anchor at the origin, axes (0, 1, 0) and (0, 0, 1), suspension ERP 0.2, CFM 0
    Hinge2Joint();

    /// create the ODE joint with its parameters, tie it to the bodies and place it
    void Attach(dWorldID worldID, dJointGroupID groupID, const matrix44& m) override;
    /// place anchor and both axes (in one call) by the composite's transform
    void UpdateTransform(const matrix44& m) override;
    /// draw the anchor
    void RenderDebug() override;

    /// set the anchor in the composite's space
    void SetAnchor(const vector3& v);
    /// the anchor in the composite's space
    const vector3& GetAnchor() const;
    /// the record of axis 0 or 1
    JointAxis& AxisParams(int index);
    /// set the suspension's error reduction
    void SetSuspensionErp(float erp);
    /// the suspension's error reduction
    float GetSuspensionErp() const;
    /// set the suspension's constraint force mixing
    void SetSuspensionCfm(float cfm);
    /// the suspension's constraint force mixing
    float GetSuspensionCfm() const;

private:
    vector3 anchor;
    float suspensionErp;
    float suspensionCfm;
    JointAxis axisParams[2];
};

//------------------------------------------------------------------------------
inline void
Hinge2Joint::SetAnchor(const vector3& v)
{
    this->anchor = v;
}

inline const vector3&
Hinge2Joint::GetAnchor() const
{
    return this->anchor;
}

inline JointAxis&
Hinge2Joint::AxisParams(int index)
{
    n_assert((index >= 0) && (index < 2));
    return this->axisParams[index];
}

inline void
Hinge2Joint::SetSuspensionErp(float erp)
{
    this->suspensionErp = erp;
}

inline float
Hinge2Joint::GetSuspensionErp() const
{
    return this->suspensionErp;
}

inline void
Hinge2Joint::SetSuspensionCfm(float cfm)
{
    this->suspensionCfm = cfm;
}

inline float
Hinge2Joint::GetSuspensionCfm() const
{
    return this->suspensionCfm;
}
} // namespace Physics
