#pragma once
//------------------------------------------------------------------------------
//  Core::RefCounted
//
//  Base of the foundation classes. The reference count changes with atomic
//  operations, so Ptr copies of one object may be made and dropped on
//  several threads. A new object has count 0; the Release that brings the
//  count back to 0 deletes it.
//------------------------------------------------------------------------------
#include "core/rttimacros.h"
#include "core/types.h"

#include <atomic>
#include <cstdint>

namespace Core
{
class RefCounted
{
    CoreDeclareRootClass(RefCounted);

public:
    /// construct with count 0
    RefCounted();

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
    std::atomic<int32_t> refCount;
};

//------------------------------------------------------------------------------
inline void
RefCounted::AddRef()
{
    this->refCount.fetch_add(1, std::memory_order_relaxed);
}

inline void
RefCounted::Release()
{
    if (1 == this->refCount.fetch_sub(1, std::memory_order_acq_rel))
    {
        delete this;
    }
}

inline int
RefCounted::GetRefCount() const
{
    return this->refCount.load(std::memory_order_relaxed);
}
} // namespace Core
