//------------------------------------------------------------------------------
//  util/angularfeedbackloop.cc
//------------------------------------------------------------------------------
#include "util/angularfeedbackloop.h"
#include "core/debug.h"

#include <cmath>

namespace
{
/// the longest lag simulated by one update, in seconds
const double MaxLag = 0.5;
/// a half turn
const float Pi = 3.1415927f;
/// a full turn
const float TwoPi = 6.2831855f;
/// an error this small counts as none
const float Settled = 1e-7f;
} // namespace

// Advances the angle in fixed steps, so the path it takes depends on the step size and not on how
// often Update runs. Each step measures the error with AngularDistance and wraps the result with
// NormalizeAngle.
AngularFeedbackLoop::AngularFeedbackLoop() :
    time(0.0),
    stepSize(0.001f),
    gain(-1.0f),
    goal(0.0f),
    state(0.0f)
{
}

void
AngularFeedbackLoop::Reset(double t, float step, float g, float value)
{
    n_assert(step > 0.0f);
    this->time = t;
    this->stepSize = step;
    this->gain = g;
    this->goal = value;
    this->state = value;
}

float
AngularFeedbackLoop::NormalizeAngle(float a)
{
    // fmod keeps the sign of its input, so a negative angle is mirrored: -1 gives 2*pi - 1 = 5.28.
    return (a >= 0.0f) ? std::fmod(a, TwoPi) : TwoPi - std::fmod(-a, TwoPi);
}

float
AngularFeedbackLoop::AngularDistance(float a, float b)
{
    // From 0.1 to 6.2 the difference is 6.1, above pi, so it becomes -0.18, the short way back
    // through zero.
    float d = NormalizeAngle(b) - NormalizeAngle(a);
    if (d < -Pi)
    {
        d += TwoPi;
    }
    else if (d > Pi)
    {
        d -= TwoPi;
    }
    return d;
}

void
AngularFeedbackLoop::Update(double now)
{
    const double lag = now - this->time;
    if (lag < 0.0)
    {
        // A clock set back runs no step.
        this->time = now;
    }
    else if (lag > MaxLag)
    {
        // Older backlog is dropped; at a step of 0.001 about 500 steps remain.
        this->time = now - MaxLag;
    }
    while (now > this->time)
    {
        const float e = AngularDistance(this->state, this->goal);
        if (std::fabs(e) <= Settled)
        {
            this->state = this->goal;
            this->time = now;
            return;
        }
        // With error 0.5, gain -1 and step 0.001 the state moves by +0.0005.
        this->state = NormalizeAngle(this->state - e * this->gain * this->stepSize);
        this->time += this->stepSize;
    }
}
