//------------------------------------------------------------------------------
//  nrefcounted.cc
//------------------------------------------------------------------------------
#include "kernel/nrefcounted.h"
#include "core/debug.h"

nRefCounted::~nRefCounted()
{
    n_assert(0 == this->refCount);
}

int
nRefCounted::Release()
{
    n_assert(this->refCount >= 0);
    // The creator's own reference is not counted: after one AddRef() the first Release() returns 1
    // - 1 = 0 with the object still alive, and the second deletes it.
    if (0 == this->refCount)
    {
        delete this;
        return 0;
    }
    return --this->refCount;
}
