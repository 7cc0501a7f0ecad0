//------------------------------------------------------------------------------
//  timing/win360/win360timer.cc
//------------------------------------------------------------------------------
#include "timing/win360/win360timer.h"
#include "core/debug.h"

#include <ctime>

namespace Win360
{

namespace
{
/// the performance counter: nanoseconds of the monotonic clock
int64_t
QueryPerformanceCounter()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (int64_t)now.tv_sec * 1000000000LL + (int64_t)now.tv_nsec;
}

/// performance-counter ticks per second
int64_t
QueryPerformanceFrequency()
{
    return 1000000000LL;
}
} // namespace

Win360Timer::Win360Timer() :
    running(false),
    startCounter(0),
    stopCounter(0)
{
}

void
Win360Timer::Start()
{
    n_assert(!this->running);
    int64_t now = QueryPerformanceCounter();
    this->startCounter += now - this->stopCounter;
    this->stopCounter = 0;
    this->running = true;
}

void
Win360Timer::Stop()
{
    n_assert(this->running);
    this->stopCounter = QueryPerformanceCounter();
    this->running = false;
}

void
Win360Timer::Reset()
{
    bool wasRunning = this->running;
    if (wasRunning)
    {
        this->Stop();
    }
    this->startCounter = 0;
    this->stopCounter = 0;
    if (wasRunning)
    {
        this->Start();
    }
}

bool
Win360Timer::IsRunning() const
{
    return this->running;
}

double
Win360Timer::GetTime() const
{
    return (double)this->InternalGetTicks() / (double)QueryPerformanceFrequency();
}

int64_t
Win360Timer::GetTicks() const
{
    return this->InternalGetTicks() / (QueryPerformanceFrequency() / 1000);
}

int64_t
Win360Timer::InternalGetTicks() const
{
    int64_t now = this->running ? QueryPerformanceCounter() : this->stopCounter;
    return now - this->startCounter;
}

} // namespace Win360
