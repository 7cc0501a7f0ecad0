//------------------------------------------------------------------------------
//  gfx/device.cc
//------------------------------------------------------------------------------
#include "gfx/device.h"
#include "gfx/check.h"
#include "gfx/resource.h"

namespace Gfx
{
//------------------------------------------------------------------------------
Device::Device(const Caps& caps, const DisplayMode& mode, uint32_t behaviourFlags, const PresentParameters& params) :
    caps(caps),
    displayMode(mode),
    behaviourFlags(behaviourFlags),
    presentParams(params),
    softwareProcessing(0 != (behaviourFlags & CreateSoftwareVertexProcessing))
{
}

//------------------------------------------------------------------------------
Device::~Device()
{
    // Unregister calls the pure virtual OnResourceDestroyed, which a derived device no longer
    // provides once this destructor runs, so the list must already be empty here.
    gfx_assert(this->resources.empty());
}

//------------------------------------------------------------------------------
Result
Device::SwitchSoftwareVertexProcessing(bool software)
{
    if (!(this->behaviourFlags & CreateMixedVertexProcessing))
    {
        return InvalidCall;
    }
    this->softwareProcessing = software;
    return Ok;
}

//------------------------------------------------------------------------------
bool
Device::HasResourcesBlockingReset() const
{
    for (const Resource* r : this->resources)
    {
        if (r->BlocksReset())
        {
            return true;
        }
    }
    return false;
}

//------------------------------------------------------------------------------
void
Device::HoldDeviceReference(Resource* resource)
{
    resource->deviceRefs++;
}

//------------------------------------------------------------------------------
size_t
Device::GetNumResources() const
{
    return this->resources.size();
}

//------------------------------------------------------------------------------
void
Device::Register(Resource* resource)
{
    // The size before push_back is the slot the object is about to get. Keeping it in the object
    // lets Unregister find the entry without a search.
    resource->registryIndex = (int)this->resources.size();
    this->resources.push_back(resource);
}

//------------------------------------------------------------------------------
void
Device::Unregister(Resource* resource)
{
    // Bindings are dropped first, while the object is still in the list.
    this->OnResourceDestroyed(resource);
    int index = resource->registryIndex;
    // A stale index would remove another object's entry. An object already unregistered has index
    // -1 and stops here too.
    gfx_assert((index >= 0) && (index < (int)this->resources.size()) && (this->resources[index] == resource));
    Resource* last = this->resources.back();
    // The last entry fills the gap, so removal takes constant time but does not keep the order: of
    // five objects, removing index 1 moves the one at 4 to 1.
    this->resources[index] = last;
    last->registryIndex = index;
    this->resources.pop_back();
    // Must come after the move: when the object is itself the last entry, the line that sets
    // last->registryIndex writes to this same object.
    resource->registryIndex = -1;
}
//------------------------------------------------------------------------------
void
Device::TraceEffectCall(const char* /*call*/, const char* /*argument*/)
{
}
} // namespace Gfx
