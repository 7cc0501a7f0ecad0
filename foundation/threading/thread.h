#pragma once
//------------------------------------------------------------------------------
//  Threading::Thread
//
//  The class the system's threads derive from.
//------------------------------------------------------------------------------
#include "threading/win360/win360thread.h"

namespace Threading
{
class Thread : public Win360::Win360Thread
{
    CoreDeclareClass(Thread);
};
} // namespace Threading
