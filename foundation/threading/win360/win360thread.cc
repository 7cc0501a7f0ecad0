//------------------------------------------------------------------------------
//  threading/win360/win360thread.cc
//------------------------------------------------------------------------------
#include "threading/win360/win360thread.h"

#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace Win360
{

namespace
{
/// the longest thread name the operating system keeps, without terminator
const size_t MaxOsThreadNameLength = 15;

thread_local uint MyThreadId = 0;
thread_local const char* MyThreadName = nullptr;
} // namespace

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
