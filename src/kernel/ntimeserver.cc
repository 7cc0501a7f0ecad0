//------------------------------------------------------------------------------
//  ntimeserver.cc
//------------------------------------------------------------------------------
#include "kernel/ntimeserver.h"
#include "kernel/nclassmodule.h"

#include <ctime>

// Keeps the engine time in two forms and picks one in GetTime. The free clock is the distance from
// startCounter to the current counter, or to stopCounter while stopped. The locked clock is
// lockTime, which moves by a fixed step in Trigger. Changing between the forms carries the time
// over, so it does not jump.
nImplementEngineClassWithCmds(nTimeServer, "nroot");

nTimeServer* nTimeServer::Singleton = nullptr;

namespace
{
/// performance-counter ticks per second
const int64_t CounterFrequency = 1000000000LL;

/// the performance counter: nanoseconds of the monotonic clock
int64_t
QueryCounter()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (int64_t)now.tv_sec * CounterFrequency + (int64_t)now.tv_nsec;
}
} // namespace

nTimeServer::nTimeServer() :
    stopped(false),
    frameTimeEnabled(false),
    frameTime(0.0),
    lockDeltaT(0.0),
    waitDeltaT(0.0),
    lockTime(0.0),
    startCounter(QueryCounter()),
    stopCounter(0)
{
    // One time server may exist at a time; Instance relies on this pointer.
    n_assert(0 == Singleton);
    Singleton = this;
}

nTimeServer::~nTimeServer()
{
    n_assert(Singleton);
    Singleton = nullptr;
}

void
nTimeServer::Trigger()
{
    // The order matters: the clock steps first and the sleep comes next, so the frame time taken
    // last includes both.
    if ((this->lockDeltaT > 0.0) && !this->stopped)
    {
        this->lockTime += this->lockDeltaT;
    }
    if (this->waitDeltaT > 0.0)
    {
        n_sleep(this->waitDeltaT);
    }
    if (this->frameTimeEnabled)
    {
        this->frameTime = this->GetTime();
    }
}

void
nTimeServer::ResetTime()
{
    this->lockTime = 0.0;
    this->startCounter = QueryCounter();
    this->stopCounter = this->startCounter;
}

void
nTimeServer::StopTime()
{
    if (this->stopped)
    {
        n_printf("Time already stopped!\n");
        return;
    }
    this->stopped = true;
    this->stopCounter = QueryCounter();
}

void
nTimeServer::StartTime()
{
    if (!this->stopped)
    {
        n_printf("Time already started!\n");
        return;
    }
    this->stopped = false;
    // Moving the start by the length of the pause hides it. Started at 0 s, stopped at 5 s and
    // restarted at 8 s, the start moves to 3 s and the clock reads 5 s.
    this->startCounter += QueryCounter() - this->stopCounter;
}

void
nTimeServer::SetTime(double t)
{
    this->lockTime = t;
    if (this->frameTimeEnabled)
    {
        this->frameTime = t;
    }
    // Both counters derive from one reading, so the clock shows t whether it runs or is stopped.
    int64_t now = QueryCounter();
    this->startCounter = now - (int64_t)(t * (double)CounterFrequency);
    this->stopCounter = now;
}

double
nTimeServer::GetTime() const
{
    if (this->lockDeltaT > 0.0)
    {
        return this->lockTime;
    }
    int64_t counter = this->stopped ? this->stopCounter : QueryCounter();
    return (double)(counter - this->startCounter) / (double)CounterFrequency;
}

void
nTimeServer::LockDeltaT(double dt)
{
    n_assert(dt >= 0.0);
    if (0.0 != dt)
    {
        // Read before lockDeltaT changes, since GetTime chooses its source by it; the locked clock
        // thus begins at the current time.
        this->lockTime = this->GetTime();
    }
    else if (this->lockDeltaT > 0.0)
    {
        // unlocking continues from the locked value; a free clock is left alone
        this->SetTime(this->lockTime);
    }
    this->lockDeltaT = dt;
}

void
nTimeServer::WaitDeltaT(double dt)
{
    n_assert(dt >= 0.0);
    this->waitDeltaT = dt;
}

void
nTimeServer::EnableFrameTime()
{
    this->frameTimeEnabled = true;
    this->frameTime = this->GetTime();
}

void
nTimeServer::DisableFrameTime()
{
    this->frameTimeEnabled = false;
}

double
nTimeServer::GetFrameTime() const
{
    return this->frameTimeEnabled ? this->frameTime : this->GetTime();
}
