#pragma once
//------------------------------------------------------------------------------
//  AngularFeedbackLoop
//
//  An angle in radians that follows a goal angle in fixed time steps along
//  the shorter way round; the state stays in [0, 2*pi). Each step moves the
//  state by stepSize * gain of the remaining error, so a negative gain pulls
//  it toward the goal. At most half a second of lag is ever simulated.
//------------------------------------------------------------------------------

class AngularFeedbackLoop
{
public:
    /// constructor: time 0, step 0.001 s, gain -1, goal and state zero
    AngularFeedbackLoop();

    /// set time, step size (above 0) and gain, and put goal and state at a value
    void Reset(double time, float stepSize, float gain, float value);
    /// set the goal
    void SetGoal(float goal);
    /// the goal
    float GetGoal() const;
    /// the smoothed angle
    float GetState() const;
    /// set the time without stepping (drops a backlog of steps)
    void SetTime(double t);
    /// advance the state to a time
    void Update(double now);

    /// an angle brought into [0, 2*pi)
    static float NormalizeAngle(float a);
    /// the signed angle in [-pi, pi] from a to b
    static float AngularDistance(float a, float b);

private:
    double time;
    float stepSize;
    float gain;
    float goal;
    float state;
};

//------------------------------------------------------------------------------
inline void
AngularFeedbackLoop::SetGoal(float g)
{
    this->goal = g;
}

inline float
AngularFeedbackLoop::GetGoal() const
{
    return this->goal;
}

inline float
AngularFeedbackLoop::GetState() const
{
    return this->state;
}

inline void
AngularFeedbackLoop::SetTime(double t)
{
    this->time = t;
}
