//------------------------------------------------------------------------------
//  threading/thread.cc
//------------------------------------------------------------------------------
#include "threading/thread.h"

namespace Threading
{
// Implements the class declaration of Threading::Thread, with code 'TRED' and Win360::Win360Thread
// as its parent class.
CoreImplementClass(Threading::Thread, 'TRED', Win360::Win360Thread);
} // namespace Threading
