#pragma once
//------------------------------------------------------------------------------
//  nTimeServer
//
//  The engine's clock: seconds since a start point on the performance
//  counter. The clock runs free, stopped, or locked to a fixed step per
//  Trigger for reproducible runs. Trigger can also sleep a fixed time per
//  frame and keep a snapshot of the time for the whole frame.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

#include <cstdint>

class nTimeServer : public nRoot
{
public:
    /// become the singleton; the clock starts at 0
    nTimeServer();
    /// clears the singleton
    virtual ~nTimeServer();
    /// the singleton
    static nTimeServer* Instance();

    /// advance a locked clock, sleep the wait time, take the frame time
    void Trigger();
    /// set the clock to 0
    void ResetTime();
    /// stop the clock
    void StopTime();
    /// start a stopped clock where it stopped
    void StartTime();
    /// true while stopped
    bool IsStopped() const;
    /// set the clock
    void SetTime(double t);
    /// the clock in seconds
    double GetTime() const;
    /// advance the clock by dt per Trigger only (0: run free from the locked value)
    void LockDeltaT(double dt);
    /// the locked step, 0 when not locked
    double GetLockDeltaT() const;
    /// sleep dt seconds in every Trigger (0: no sleep)
    void WaitDeltaT(double dt);
    /// the sleep per Trigger
    double GetWaitDeltaT() const;
    /// keep the time taken at each Trigger as the frame time
    void EnableFrameTime();
    /// let GetFrameTime follow the clock
    void DisableFrameTime();
    /// the time taken at the last Trigger while enabled, else the clock
    double GetFrameTime() const;

private:
    static nTimeServer* Singleton;

    bool stopped;
    bool frameTimeEnabled;
    double frameTime;
    double lockDeltaT;
    double waitDeltaT;
    double lockTime;
    int64_t startCounter;
    int64_t stopCounter;
};

inline nTimeServer*
nTimeServer::Instance()
{
    n_assert(0 != Singleton);
    return Singleton;
}

inline bool
nTimeServer::IsStopped() const
{
    return this->stopped;
}

inline double
nTimeServer::GetLockDeltaT() const
{
    return this->lockDeltaT;
}

inline double
nTimeServer::GetWaitDeltaT() const
{
    return this->waitDeltaT;
}
