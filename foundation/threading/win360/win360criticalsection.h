#pragma once
//------------------------------------------------------------------------------
//  Win360::Win360CriticalSection
//
//  Recursive lock for short sections. Entering a free lock costs one
//  compare-exchange; a contended Enter spins a while and then sleeps on a
//  semaphore that is created on first contention. Enter and Leave must be
//  called on the same thread.
//------------------------------------------------------------------------------
#include "core/types.h"

#include <atomic>
#include <semaphore.h>
#include <unistd.h>

namespace Win360
{
class Win360CriticalSection
{
public:
    /// construct free; spins only on machines with more than one processor
    Win360CriticalSection();
    /// destructor, releases the semaphore when one was created
    ~Win360CriticalSection();

    /// enter the lock, waiting while another thread holds it
    void Enter() const;
    /// leave the lock once
    void Leave() const;
    /// the tries of a contended Enter before it waits: 4096, or 0 on a single processor
    int GetSpinCount() const;

private:
    Win360CriticalSection(const Win360CriticalSection&) = delete;
    Win360CriticalSection& operator=(const Win360CriticalSection&) = delete;

    /// the calling thread's id, never 0
    static uint CurrentThreadId();
    /// spin, then wait on the semaphore until the lock is taken
    void EnterContended(uint threadId) const;
    /// the semaphore, created by the first thread that must wait
    sem_t* GetSemaphore() const;

    mutable std::atomic<uint> owner;
    int spinMax;
    mutable std::atomic<int> waiterCount;
    mutable std::atomic<sem_t*> semaphore;
    mutable int recursionCount;
};

//------------------------------------------------------------------------------
inline uint
Win360CriticalSection::CurrentThreadId()
{
    static thread_local uint threadId = 0;
    if (0 == threadId)
    {
        threadId = (uint)gettid();
    }
    return threadId;
}

//------------------------------------------------------------------------------
inline void
Win360CriticalSection::Enter() const
{
    uint threadId = CurrentThreadId();
    if (this->owner.load(std::memory_order_relaxed) != threadId)
    {
        uint expected = 0;
        if (!this->owner.compare_exchange_strong(expected, threadId))
        {
            this->EnterContended(threadId);
        }
    }
    this->recursionCount++;
}

//------------------------------------------------------------------------------
inline int
Win360CriticalSection::GetSpinCount() const
{
    return this->spinMax;
}

//------------------------------------------------------------------------------
inline void
Win360CriticalSection::Leave() const
{
    if (0 == --this->recursionCount)
    {
        this->owner.store(0);
        int waiters = this->waiterCount.load();
        while (waiters > 0)
        {
            if (this->waiterCount.compare_exchange_weak(waiters, waiters - 1))
            {
                sem_post(this->semaphore.load());
                break;
            }
        }
    }
}
} // namespace Win360
