#pragma once
//------------------------------------------------------------------------------
//  Physics::JointAxis
//
//  One joint axis with the limit and motor parameters the library takes for
//  it. Angles are radians, angular velocities radians per second.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"

namespace Physics
{
class JointAxis
{
public:
    /// constructor: axis (0, 1, 0), no stops, no motor
    JointAxis();

    vector3 axis;
    bool loStopEnabled;
    bool hiStopEnabled;
    float angle;
    float loStop;
    float hiStop;
    float velocity;
    float fMax;
    float fudgeFactor;
    float bounce;
    float cfm;
    float stopErp;
    float stopCfm;
};

//------------------------------------------------------------------------------
inline
JointAxis::JointAxis() :
    axis(0.0f, 1.0f, 0.0f),
    loStopEnabled(false),
    hiStopEnabled(false),
    angle(0.0f),
    loStop(0.0f),
    hiStop(0.0f),
    velocity(0.0f),
    fMax(0.0f),
    fudgeFactor(1.0f),
    bounce(0.0f),
    cfm(0.0f),
    stopErp(0.2f),
    stopCfm(0.0f)
{
}
} // namespace Physics
