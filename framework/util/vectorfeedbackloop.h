#pragma once
//------------------------------------------------------------------------------
//  VectorFeedbackLoop
//
//  A vector3 that follows a goal in fixed time steps: each step moves the
//  state by stepSize * gain * (state - goal), so a negative gain pulls it
//  toward the goal. At most half a second of lag is ever simulated.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"

class VectorFeedbackLoop
{
public:
    /// constructor: time 0, step 0.001 s, gain -1, goal and state zero
    VectorFeedbackLoop();

    /// set time, step size (above 0) and gain, and put goal and state at a value
    void Reset(double time, float stepSize, float gain, const vector3& value);
    /// set the goal
    void SetGoal(const vector3& goal);
    /// the goal
    const vector3& GetGoal() const;
    /// the smoothed value
    const vector3& GetState() const;
    /// set the time without stepping (drops a backlog of steps)
    void SetTime(double t);
    /// advance the state to a time
    void Update(double now);

private:
    double time;
    float stepSize;
    float gain;
    vector3 goal;
    vector3 state;
};

//------------------------------------------------------------------------------
inline void
VectorFeedbackLoop::SetGoal(const vector3& g)
{
    this->goal = g;
}

inline const vector3&
VectorFeedbackLoop::GetGoal() const
{
    return this->goal;
}

inline const vector3&
VectorFeedbackLoop::GetState() const
{
    return this->state;
}

inline void
VectorFeedbackLoop::SetTime(double t)
{
    this->time = t;
}
