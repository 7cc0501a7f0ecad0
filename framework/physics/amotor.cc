//------------------------------------------------------------------------------
//  physics/amotor.cc
//------------------------------------------------------------------------------
#include "physics/amotor.h"

namespace Physics
{
// Sets up an ODE angular motor from a small array of axis records. SetNumAxes and the records come
// before Attach, which passes count, angles and parameters to the joint once, whereas
// UpdateTransform reads the axis directions again on each call.
FrameworkImplementClass(Physics::AMotor, Physics::Joint);

AMotor::AMotor() :
    Joint(5)
{
}

void
AMotor::SetNumAxes(int num)
{
    n_assert(num <= 3);
    this->axisParams.SetSize(num);
    // Refilling discards settings made earlier through AxisParams.
    this->axisParams.Fill(JointAxis());
}

void
AMotor::Attach(dWorldID worldID, dJointGroupID groupID, const matrix44& m)
{
    this->SetJointId(dJointCreateAMotor(worldID, groupID));
    dJointSetAMotorMode(this->GetJointId(), dAMotorUser);
    dJointSetAMotorNumAxes(this->GetJointId(), this->axisParams.Size());
    for (int i = 0; i < this->axisParams.Size(); i++)
    {
        dJointSetAMotorAngle(this->GetJointId(), i, this->axisParams[i].angle);
        this->SetAxisParams(dJointSetAMotorParam, this->axisParams[i], i);
    }
    Joint::Attach(worldID, groupID, m);
}

void
AMotor::UpdateTransform(const matrix44& m)
{
    for (int i = 0; i < this->axisParams.Size(); i++)
    {
        dVector3 a;
        TransformAxis(m, this->axisParams[i].axis, a);
        // The 0 anchors the axis to the world, so turning bodies do not carry it along.
        dJointSetAMotorAxis(this->GetJointId(), i, 0, a[0], a[1], a[2]);
    }
}
} // namespace Physics
