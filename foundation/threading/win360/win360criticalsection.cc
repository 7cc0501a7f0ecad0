//------------------------------------------------------------------------------
//  threading/win360/win360criticalsection.cc
//------------------------------------------------------------------------------
#include "threading/win360/win360criticalsection.h"
#include "core/debug.h"
#include "memory/memory.h"
#include "core/sysfunc.h"
#include "system/systeminfo.h"

#include <cerrno>
#include <new>

namespace Win360
{

namespace
{
// Handles the contended side of the lock: a caller spins on the owner field, where 0 means free,
// then counts itself as a waiter and sleeps on a semaphore that Leave posts.
const int SpinCount = 4096;

int
SpinCountForMachine()
{
    return (Core::SysFunc::GetSystemInfo()->GetNumCpuCores() > 1) ? SpinCount : 0;
}

inline void
CpuPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}
} // namespace

Win360CriticalSection::Win360CriticalSection() :
    owner(0),
    spinMax(SpinCountForMachine()),
    waiterCount(0),
    semaphore(nullptr),
    recursionCount(0)
{
}

Win360CriticalSection::~Win360CriticalSection()
{
    sem_t* sem = this->semaphore.load();
    if (0 != sem)
    {
        sem_destroy(sem);
        Memory::Free(Memory::DefaultHeap, sem);
    }
}

void
Win360CriticalSection::EnterContended(uint threadId) const
{
    for (int spin = 0; spin < this->spinMax; spin++)
    {
        uint expected = 0;
        if (this->owner.compare_exchange_weak(expected, threadId))
        {
            return;
        }
        CpuPause();
    }
    // The semaphore must exist before the count rises, because Leave posts to it once it sees a
    // waiter.
    sem_t* sem = this->GetSemaphore();
    for (;;)
    {
        // Counting comes before the retry, so a Leave that frees the lock after a failed retry
        // sees the waiter and posts.
        this->waiterCount++;
        uint expected = 0;
        if (this->owner.compare_exchange_strong(expected, threadId))
        {
            break;
        }
        while ((0 != sem_wait(sem)) && (EINTR == errno))
        {
        }
    }
    // The winning pass did not sleep and withdraws its count. If a Leave already took that count,
    // it drops from 0 to -1, and the spare post sends the next sleeper straight back to retry.
    this->waiterCount--;
}

sem_t*
Win360CriticalSection::GetSemaphore() const
{
    sem_t* sem = this->semaphore.load();
    if (0 == sem)
    {
        sem_t* handle = new (Memory::Alloc(Memory::DefaultHeap, sizeof(sem_t))) sem_t;
        n_assert_text(0 == sem_init(handle, 0, 0), "NULL != handle");
        // A thread that loses the race gets the winner's pointer in sem through the failed
        // exchange.
        if (this->semaphore.compare_exchange_strong(sem, handle))
        {
            sem = handle;
        }
        else
        {
            sem_destroy(handle);
            Memory::Free(Memory::DefaultHeap, handle);
        }
    }
    n_assert(this->semaphore);
    return sem;
}

} // namespace Win360
