#pragma once
//------------------------------------------------------------------------------
//  Physics::AMotor
//
//  An angular motor in user mode over up to three axes fixed in the world
//  frame.
//------------------------------------------------------------------------------
#include "physics/joint.h"
#include "util/fixedarray.h"

namespace Physics
{
class AMotor : public Joint
{
    FrameworkDeclareClass(AMotor);

public:
    /// constructor: no axes
    AMotor();

    /// create the ODE motor with its axes' angles and parameters, tie it to the bodies and place it
    void Attach(dWorldID worldID, dJointGroupID groupID, const matrix44& m) override;
    /// place the axes by the composite's transform
    void UpdateTransform(const matrix44& m) override;

    /// size the axis array (at most 3), every axis with the record's defaults
    void SetNumAxes(int num);
    /// the number of axes
    int GetNumAxes() const;
    /// the record of an axis
    JointAxis& AxisParams(int index);

private:
    Util::FixedArray<JointAxis> axisParams;
};

//------------------------------------------------------------------------------
inline int
AMotor::GetNumAxes() const
{
    return this->axisParams.Size();
}

inline JointAxis&
AMotor::AxisParams(int index)
{
    return this->axisParams[index];
}
} // namespace Physics
