#pragma once
//------------------------------------------------------------------------------
//  Win360::Win360Thread
//
//  A thread of the foundation with a name, a priority and a stack size. A
//  subclass overrides ThreadMain, which loops until IsStopRequested, and
//  WakeUp when ThreadMain blocks. Priority, stack size and name are set
//  before Start; a stopped thread may be started again.
//------------------------------------------------------------------------------
#include "core/refcounted.h"
#include "threading/win360/win360event.h"
#include "util/string.h"

#include <atomic>
#include <pthread.h>

namespace Win360
{
class Win360Thread : public Core::RefCounted
{
    CoreDeclareClass(Win360Thread);

public:
    enum Priority
    {
        Low,
        Normal,
        High,
    };

    /// construct stopped, normal priority, 16 KB stack, no name
    Win360Thread();
    /// destructor, stops the thread when it runs
    virtual ~Win360Thread();

    /// set the priority the thread starts with
    void SetPriority(Priority p);
    /// the priority
    Priority GetPriority() const;
    /// set the stack size in bytes; small sizes are raised to a safe minimum
    void SetStackSize(SizeT s);
    /// the requested stack size in bytes
    SizeT GetStackSize() const;
    /// set the thread's name
    void SetName(const Util::String& n);
    /// the thread's name
    const Util::String& GetName() const;

    /// start the thread; returns once it runs and has its name
    void Start();
    /// ask the thread to stop and wait until it has ended
    void Stop();
    /// true while the thread runs
    bool IsRunning() const;
    /// true once a stop was requested; consumes the request
    bool IsStopRequested() const;

    /// the calling thread's id, never 0
    static uint GetMyThreadId();
    /// the calling thread's name, null when none was set
    static const char* GetMyThreadName();
    /// name the calling thread; the text is kept by pointer, not copied
    static void SetMyThreadName(const char* name);

protected:
    /// wake ThreadMain from a blocking wait after a stop request
    virtual void WakeUp();
    /// the thread's work
    virtual void ThreadMain();

private:
    /// entry of the new thread
    static void* ThreadProc(void* self);

    pthread_t threadHandle;
    bool hasThread;
    std::atomic<bool> threadActive;
    Win360Event threadStartedEvent;
    Win360Event stopRequestEvent;
    Priority priority;
    SizeT stackSize;
    Util::String name;
};

//------------------------------------------------------------------------------
inline void
Win360Thread::SetPriority(Priority p)
{
    this->priority = p;
}

//------------------------------------------------------------------------------
inline Win360Thread::Priority
Win360Thread::GetPriority() const
{
    return this->priority;
}

//------------------------------------------------------------------------------
inline void
Win360Thread::SetStackSize(SizeT s)
{
    this->stackSize = s;
}

//------------------------------------------------------------------------------
inline SizeT
Win360Thread::GetStackSize() const
{
    return this->stackSize;
}

//------------------------------------------------------------------------------
inline void
Win360Thread::SetName(const Util::String& n)
{
    this->name = n;
}

//------------------------------------------------------------------------------
inline const Util::String&
Win360Thread::GetName() const
{
    return this->name;
}
} // namespace Win360
