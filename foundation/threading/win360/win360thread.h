#pragma once
//------------------------------------------------------------------------------
//  Win360::Win360Thread
//
//  A thread of the foundation with a name, a priority and a stack size.
//------------------------------------------------------------------------------
#include "core/types.h"

namespace Win360
{
class Win360Thread
{
public:
    /// the calling thread's id, never 0
    static uint GetMyThreadId();
    /// the calling thread's name, null when none was set
    static const char* GetMyThreadName();
    /// name the calling thread; the text is kept by pointer, not copied
    static void SetMyThreadName(const char* name);
};
} // namespace Win360
