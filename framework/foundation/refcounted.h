#pragma once
//------------------------------------------------------------------------------
//  Foundation::RefCounted
//
//  Base of the framework classes. The reference count is a plain integer:
//  framework objects stay on the main thread. A new object has count 0; the
//  Release that brings the count back to 0 deletes it.
//------------------------------------------------------------------------------
#include "foundation/rttimacros.h"

namespace Foundation
{
class RefCounted
{
    FrameworkDeclareRootClass(RefCounted);

public:
    /// construct with count 0
    RefCounted();
    /// called by every creator right after construction
    virtual void PostCreate();

    /// add a reference
    void AddRef();
    /// remove a reference, deleting the object at 0
    void Release();
    /// the current count
    int GetRefCount() const;
    /// true when the object's class is exactly the record's class
    bool IsInstanceOf(const Rtti& rtti) const;
    /// true when the object's class is the record's class or derives from it
    bool IsA(const Rtti& rtti) const;

protected:
    /// destructor, the count must be 0
    virtual ~RefCounted();

private:
    int32_t refCount;
};

//------------------------------------------------------------------------------
inline void
RefCounted::AddRef()
{
    this->refCount++;
}

inline void
RefCounted::Release()
{
    n_assert(this->refCount > 0);
    if (0 == --this->refCount)
    {
        delete this;
    }
}

inline int
RefCounted::GetRefCount() const
{
    return this->refCount;
}
} // namespace Foundation
