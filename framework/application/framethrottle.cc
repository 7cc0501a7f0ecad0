//------------------------------------------------------------------------------
//  application/framethrottle.cc
//------------------------------------------------------------------------------
#include "application/framethrottle.h"

#include <thread>

namespace Application
{
// Limits a loop's rate by sleeping until one period after the previous frame's start. SetRate
// turns the rate into a clock period, where zero stands for unlimited, and Wait compares the clock
// with that period and moves frameStart on at each call.
FrameThrottle::FrameThrottle() :
    period(Clock::duration::zero()),
    started(false)
{
    this->SetRate(DefaultRate);
}

void
FrameThrottle::SetRate(double framesPerSecond)
{
    // Clearing the period first makes 0, negative rates and NaN all end up unlimited, as none of
    // them passes the test below.
    this->period = Clock::duration::zero();
    if (framesPerSecond > 0.0)
    {
        this->period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    }
}

double
FrameThrottle::GetRate() const
{
    if (Clock::duration::zero() == this->period)
    {
        return 0.0;
    }
    return 1.0 / std::chrono::duration<double>(this->period).count();
}

void
FrameThrottle::Wait()
{
    Clock::time_point now = Clock::now();
    // The first call only records the time, because frameStart means nothing before it.
    if (this->started && (Clock::duration::zero() != this->period))
    {
        // With a 10 ms period and a frame start at 100, a call at 104 sleeps until 110; a call at
        // 125 does not sleep, and the next period counts from 125.
        Clock::time_point due = this->frameStart + this->period;
        if (now < due)
        {
            std::this_thread::sleep_until(due);
            // the next period starts where this one was due, not where the sleep happened to end
            now = due;
        }
    }
    this->frameStart = now;
    this->started = true;
}
} // namespace Application
