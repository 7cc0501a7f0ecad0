//------------------------------------------------------------------------------
//  threading/win360/win360event.cc
//------------------------------------------------------------------------------
#include "threading/win360/win360event.h"
#include "core/debug.h"

#include <cerrno>
#include <ctime>

namespace Win360
{

// Builds an event from a flag guarded by a mutex, with a condition variable to wake the sleepers.
// Signal sets the flag; Wait, WaitTimeout and Peek all finish in TakeSignal, which clears it on
// auto-reset events.
Win360Event::Win360Event(bool manualReset) :
    signalled(false),
    manualReset(manualReset)
{
    pthread_condattr_t attr;
    pthread_condattr_init(&attr);
    // Must match the clock WaitTimeout reads for its deadline; changes to the wall clock then do
    // not alter a wait.
    pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
    int condResult = pthread_cond_init(&this->event, &attr);
    pthread_condattr_destroy(&attr);
    n_assert_text(0 == condResult, "0 != this->event");
    n_assert_text(0 == pthread_mutex_init(&this->mutex, nullptr), "0 != this->event");
}

Win360Event::~Win360Event()
{
    pthread_cond_destroy(&this->event);
    pthread_mutex_destroy(&this->mutex);
}

void
Win360Event::Signal()
{
    pthread_mutex_lock(&this->mutex);
    this->signalled = true;
    if (this->manualReset)
    {
        pthread_cond_broadcast(&this->event);
    }
    else
    {
        pthread_cond_signal(&this->event);
    }
    pthread_mutex_unlock(&this->mutex);
}

void
Win360Event::Wait() const
{
    pthread_mutex_lock(&this->mutex);
    // A wake-up may be spurious, or another thread may have consumed the signal first, so the flag
    // is tested again.
    while (!this->signalled)
    {
        pthread_cond_wait(&this->event, &this->mutex);
    }
    this->TakeSignal();
    pthread_mutex_unlock(&this->mutex);
}

bool
Win360Event::WaitTimeout(int ms) const
{
    timespec deadline;
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    // 1500 ms from 10.7 s gives 11 s and 1200000000 ns, which the carry turns into 12.2 s.
    deadline.tv_sec += ms / 1000;
    deadline.tv_nsec += (long)(ms % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L)
    {
        deadline.tv_sec++;
        deadline.tv_nsec -= 1000000000L;
    }
    pthread_mutex_lock(&this->mutex);
    int result = 0;
    while (!this->signalled && (ETIMEDOUT != result))
    {
        result = pthread_cond_timedwait(&this->event, &this->mutex, &deadline);
    }
    // The flag decides, not the timeout: a signal arriving just as time runs out still returns
    // true.
    bool gotSignal = this->TakeSignal();
    pthread_mutex_unlock(&this->mutex);
    return gotSignal;
}

bool
Win360Event::Peek() const
{
    pthread_mutex_lock(&this->mutex);
    bool gotSignal = this->TakeSignal();
    pthread_mutex_unlock(&this->mutex);
    return gotSignal;
}

// The caller must hold the mutex, or two threads could take the same auto-reset signal.
bool
Win360Event::TakeSignal() const
{
    bool wasSignalled = this->signalled;
    if (!this->manualReset)
    {
        this->signalled = false;
    }
    return wasSignalled;
}

} // namespace Win360
