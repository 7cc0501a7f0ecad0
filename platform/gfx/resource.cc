//------------------------------------------------------------------------------
//  gfx/resource.cc
//------------------------------------------------------------------------------
#include "gfx/resource.h"
#include "gfx/check.h"
#include "gfx/device.h"

namespace Gfx
{
//------------------------------------------------------------------------------
Resource::Resource(Device* device, Pool pool) :
    device(device),
    refCount(1),
    deviceRefs(0),
    pool(pool),
    registryIndex(-1)
{
    // Registration happens while only the Resource part of the object exists, so a virtual call
    // made from it would not reach the derived class.
    if (this->device)
    {
        this->device->Register(this);
    }
}

//------------------------------------------------------------------------------
Resource::~Resource()
{
    // By now the derived destructors have run; the device may only drop the pointer.
    if (this->device)
    {
        this->device->Unregister(this);
    }
}

//------------------------------------------------------------------------------
void
Resource::AddRef()
{
    this->refCount++;
}

//------------------------------------------------------------------------------
uint32_t
Resource::Release()
{
    gfx_assert(this->refCount > 0);
    // The count is kept in a local because the object, with its refCount, is gone after the
    // delete.
    uint32_t left = --this->refCount;
    if (0 == left)
    {
        delete this;
    }
    return left;
}

//------------------------------------------------------------------------------
uint32_t
Resource::GetRefCount() const
{
    return this->refCount;
}

//------------------------------------------------------------------------------
Pool
Resource::GetPool() const
{
    return this->pool;
}

//------------------------------------------------------------------------------
bool
Resource::BlocksReset() const
{
    // References counted in deviceRefs do not block. With refCount 3 and deviceRefs 2 one
    // reference is held elsewhere and the answer is true; with 2 and 2 it is false.
    return (PoolDefault == this->pool) && (this->refCount > this->deviceRefs);
}
} // namespace Gfx
