#pragma once
//------------------------------------------------------------------------------
//  Win360::Win360Event
//
//  An event threads wait on. An auto-reset event wakes one waiter per Signal
//  and is unsignalled again by the wait that consumed it; a manual-reset
//  event stays signalled.
//------------------------------------------------------------------------------
#include <pthread.h>

namespace Win360
{
class Win360Event
{
public:
    /// construct unsignalled, auto-reset unless manualReset
    explicit Win360Event(bool manualReset = false);
    /// destructor
    ~Win360Event();

    /// signal the event
    void Signal();
    /// wait without time limit until the event is signalled
    void Wait() const;
    /// wait at most a number of milliseconds, true when the event was signalled
    bool WaitTimeout(int ms) const;
    /// true when the event is signalled (a wait of 0 milliseconds)
    bool Peek() const;

private:
    Win360Event(const Win360Event&) = delete;
    Win360Event& operator=(const Win360Event&) = delete;

    /// take the signal under the mutex; auto-reset events reset it
    bool TakeSignal() const;

    mutable pthread_mutex_t mutex;
    mutable pthread_cond_t event;
    mutable bool signalled;
    bool manualReset;
};
} // namespace Win360
