//------------------------------------------------------------------------------
//  core/refcounted.cc
//------------------------------------------------------------------------------
#include "core/refcounted.h"

namespace Core
{
// Supplies the root of the class tree; its record has a null parent, which ends the ancestor walk
// behind IsA.
CoreImplementRootClass(Core::RefCounted, 'REFC');

RefCounted::RefCounted() :
    refCount(0)
{
}

RefCounted::~RefCounted()
{
    // Release deletes at 0, so another count here means a delete that bypassed it.
    n_assert(0 == this->refCount);
}

bool
RefCounted::IsInstanceOf(const Rtti& rtti) const
{
    return this->GetRtti() == &rtti;
}

bool
RefCounted::IsA(const Rtti& rtti) const
{
    return this->GetRtti()->IsDerivedFrom(rtti);
}

} // namespace Core
