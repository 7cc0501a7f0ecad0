//------------------------------------------------------------------------------
//  foundation/refcounted.cc
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"

namespace Foundation
{
// Supplies the type tests and the destructor check of the root class, whose record has parent 0,
// the end of an ancestor walk that finds no match.
FrameworkImplementRootClass(Foundation::RefCounted);

RefCounted::RefCounted() :
    refCount(0)
{
}

void
RefCounted::PostCreate()
{
}

RefCounted::~RefCounted()
{
    n_assert(0 == this->refCount);
}

bool
RefCounted::IsInstanceOf(const Rtti& rtti) const
{
    // A class has one record, so comparing addresses is enough; an object of a derived class fails
    // here but passes IsA.
    return this->GetRtti() == &rtti;
}

bool
RefCounted::IsA(const Rtti& rtti) const
{
    return this->GetRtti()->IsDerivedFrom(rtti);
}

} // namespace Foundation
