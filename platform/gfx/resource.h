#pragma once
//------------------------------------------------------------------------------
//  Gfx::Resource
//
//  Reference-counted base of every device object. The device keeps a list
//  of its live objects so that Reset can refuse while default-pool objects
//  are still held and bindings can forget objects that go away.
//------------------------------------------------------------------------------
#include "gfx/types.h"

namespace Gfx
{
class Device;

class Resource
{
public:
    /// add a reference
    void AddRef();
    /// give up a reference; the object is destroyed with the last one; returns the count left
    uint32_t Release();
    /// the references held
    uint32_t GetRefCount() const;
    /// the pool the object lives in
    Pool GetPool() const;
    /// true while the caller holds a default-pool object that a Reset must not survive
    bool BlocksReset() const;

protected:
    /// register with a device (none for objects outside any device)
    Resource(Device* device, Pool pool);
    /// unregister from the device
    virtual ~Resource();

private:
    friend class Device;

    Device* device;
    uint32_t refCount;
    uint32_t deviceRefs;
    Pool pool;
    int registryIndex;
};
} // namespace Gfx
