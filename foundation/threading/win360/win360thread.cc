//------------------------------------------------------------------------------
//  threading/win360/win360thread.cc
//------------------------------------------------------------------------------
#include "threading/win360/win360thread.h"
#include "util/localstringatomtable.h"

#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace Win360
{
CoreImplementClass(Win360::Win360Thread, 'THRD', Core::RefCounted);

namespace
{
/// the longest thread name the operating system keeps, without terminator
const size_t MaxOsThreadNameLength = 15;
/// the least stack a thread gets; stacks cannot grow past their size here
const size_t MinStackSize = 512 * 1024;

thread_local uint MyThreadId = 0;
thread_local const char* MyThreadName = nullptr;

/// stack size for the new thread: at least the minimum, whole pages
size_t
OsStackSize(SizeT requested)
{
    size_t pageSize = (size_t)sysconf(_SC_PAGESIZE);
    size_t size = (requested > 0) ? (size_t)requested : 0;
    if (size < MinStackSize)
    {
        size = MinStackSize;
    }
    return (size + pageSize - 1) / pageSize * pageSize;
}

/// move the calling thread's scheduling priority one step from the process's
void
SetMyPriority(Win360Thread::Priority priority)
{
    if (Win360Thread::Normal != priority)
    {
        int niceValue = getpriority(PRIO_PROCESS, 0) + ((Win360Thread::Low == priority) ? 1 : -1);
        setpriority(PRIO_PROCESS, (id_t)gettid(), niceValue);
    }
}
} // namespace

Win360Thread::Win360Thread() :
    threadHandle(),
    hasThread(false),
    threadActive(false),
    priority(Normal),
    stackSize(16384)
{
}

Win360Thread::~Win360Thread()
{
    if (this->IsRunning())
    {
        this->Stop();
    }
    else if (this->hasThread)
    {
        // the thread has ended by itself: release it
        pthread_join(this->threadHandle, nullptr);
        this->hasThread = false;
    }
}

void
Win360Thread::Start()
{
    n_assert(!this->IsRunning());
    n_assert_text(!this->hasThread, "0 == this->threadHandle");
    // a request left over from the previous run must not stop this one
    this->stopRequestEvent.Peek();
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, OsStackSize(this->stackSize));
    this->threadActive = true;
    int result = pthread_create(&this->threadHandle, &attr, ThreadProc, this);
    pthread_attr_destroy(&attr);
    n_assert_text(0 == result, "NULL != this->threadHandle");
    this->hasThread = true;
    this->threadStartedEvent.Wait();
}

void
Win360Thread::Stop()
{
    n_assert(this->IsRunning());
    n_assert_text(this->hasThread, "0 != this->threadHandle");
    this->stopRequestEvent.Signal();
    this->WakeUp();
    pthread_join(this->threadHandle, nullptr);
    this->hasThread = false;
}

bool
Win360Thread::IsRunning() const
{
    return this->hasThread && this->threadActive;
}

bool
Win360Thread::IsStopRequested() const
{
    return this->stopRequestEvent.Peek();
}

void
Win360Thread::WakeUp()
{
}

void
Win360Thread::ThreadMain()
{
}

void*
Win360Thread::ThreadProc(void* self)
{
    n_assert(0 != self);
    Win360Thread* thread = (Win360Thread*)self;
    {
        Util::LocalStringAtomTable localStringAtomTable;
        SetMyPriority(thread->priority);
        SetMyThreadName(thread->name.AsCharPtr());
        thread->threadStartedEvent.Signal();
        thread->ThreadMain();
    }
    thread->threadActive = false;
    return nullptr;
}

uint
Win360Thread::GetMyThreadId()
{
    if (0 == MyThreadId)
    {
        MyThreadId = (uint)gettid();
    }
    return MyThreadId;
}

const char*
Win360Thread::GetMyThreadName()
{
    return MyThreadName;
}

void
Win360Thread::SetMyThreadName(const char* name)
{
    MyThreadName = name;
    char osName[MaxOsThreadNameLength + 1] = { 0 };
    if (nullptr != name)
    {
        strncpy(osName, name, MaxOsThreadNameLength);
    }
    pthread_setname_np(pthread_self(), osName);
}

} // namespace Win360
