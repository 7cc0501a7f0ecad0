//------------------------------------------------------------------------------
//  util/vectorfeedbackloop.cc
//------------------------------------------------------------------------------
#include "util/vectorfeedbackloop.h"
#include "core/debug.h"

namespace
{
/// the longest lag simulated by one update, in seconds
const double MaxLag = 0.5;
} // namespace

VectorFeedbackLoop::VectorFeedbackLoop() :
    time(0.0),
    stepSize(0.001f),
    gain(-1.0f)
{
}

void
VectorFeedbackLoop::Reset(double t, float step, float g, const vector3& value)
{
    // With a step of zero or less, the loop in Update would never reach its end time.
    n_assert(step > 0.0f);
    this->time = t;
    this->stepSize = step;
    this->gain = g;
    this->goal = value;
    this->state = value;
}

// A clock that went back just resets the time, and a lag above MaxLag skips the excess. With the
// default step of 0.001 one call thus runs about 500 steps at most.
void
VectorFeedbackLoop::Update(double now)
{
    double lag = now - this->time;
    if (lag < 0.0)
    {
        this->time = now;
    }
    else if (lag > MaxLag)
    {
        this->time = now - MaxLag;
    }
    while (now > this->time)
    {
        // With step 0.001 and gain -1, each pass shrinks the distance to the goal by a factor of
        // 0.999.
        this->state.x += this->stepSize * (this->gain * (this->state.x - this->goal.x));
        this->state.y += this->stepSize * (this->gain * (this->state.y - this->goal.y));
        this->state.z += this->stepSize * (this->gain * (this->state.z - this->goal.z));
        this->time += this->stepSize;
    }
}
