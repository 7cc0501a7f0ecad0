#pragma once
//------------------------------------------------------------------------------
//  Application::FrameThrottle
//
//  Keeps a loop at or under a frame rate. Wait, called once per frame,
//  sleeps away what is left of the frame's period, counted from the end of
//  the previous Wait. A frame that overran its period starts the next one
//  at once, and the late time is not made up by shorter frames afterwards.
//------------------------------------------------------------------------------
#include <chrono>

namespace Application
{
class FrameThrottle
{
public:
    /// the rate used where the display reports none
    static constexpr double DefaultRate = 60.0;

    /// a throttle at the default rate
    FrameThrottle();

    /// set the highest frame rate; 0 or less lets every frame run at once
    void SetRate(double framesPerSecond);
    /// the highest frame rate, 0 when unlimited
    double GetRate() const;
    /// sleep until the frame's period has passed since the previous Wait
    void Wait();

private:
    typedef std::chrono::steady_clock Clock;

    Clock::duration period;
    Clock::time_point frameStart;
    bool started;
};
} // namespace Application
