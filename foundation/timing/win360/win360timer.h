#pragma once
//------------------------------------------------------------------------------
//  Win360::Win360Timer
//
//  Stopwatch on the monotonic performance counter. Time spent stopped is not
//  counted; a new timer is stopped at zero.
//------------------------------------------------------------------------------
#include <cstdint>

namespace Win360
{
class Win360Timer
{
public:
    /// construct stopped at zero
    Win360Timer();

    /// start or resume counting
    void Start();
    /// stop counting
    void Stop();
    /// set the elapsed time to zero, keeping the timer running when it runs
    void Reset();
    /// true while counting
    bool IsRunning() const;
    /// elapsed time in seconds
    double GetTime() const;
    /// elapsed time in milliseconds
    int64_t GetTicks() const;

private:
    /// elapsed performance-counter ticks
    int64_t InternalGetTicks() const;

    bool running;
    int64_t startCounter;
    int64_t stopCounter;
};
} // namespace Win360
