#pragma once
//------------------------------------------------------------------------------
//  nRefCounted
//
//  Reference-counted base of kernel objects that live outside the object
//  tree. The count holds the references beyond the creator's: it starts at
//  0, and a Release at 0 destroys the object.
//------------------------------------------------------------------------------
#include "core/types.h"

class nRefCounted
{
public:
    /// count 0
    nRefCounted();
    /// asserts that no references remain
    virtual ~nRefCounted();

    /// add a reference
    void AddRef();
    /// destroy the object at count 0 and return 0, else drop a reference and return the new count
    int Release();
    /// the number of references beyond the creator's
    int GetRefCount() const;

private:
    nRefCounted(const nRefCounted&) = delete;
    nRefCounted& operator=(const nRefCounted&) = delete;

    int refCount;
};

inline
nRefCounted::nRefCounted() :
    refCount(0)
{
}

inline void
nRefCounted::AddRef()
{
    this->refCount++;
}

inline int
nRefCounted::GetRefCount() const
{
    return this->refCount;
}
