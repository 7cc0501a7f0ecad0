//------------------------------------------------------------------------------
//  foundation/factory.cc
//------------------------------------------------------------------------------
#include "foundation/factory.h"
#include "core/debug.h"
#include "foundation/rtti.h"

namespace Foundation
{

// Maps class names to type records through a lazily created singleton. Register stores just the
// record's address; Create looks the name up and hands over to the record's own creator. The
// pointer gets its 0 before any dynamic initialisation, so the static registration flags of other
// units can call Instance during start-up.
Factory* Factory::Singleton = 0;

Factory::Factory()
{
    this->nameTable.Reserve(512);
}

Factory::~Factory()
{
}

Factory*
Factory::Instance()
{
    if (0 == Singleton)
    {
        Singleton = new Factory;
    }
    n_assert(0 != Singleton);
    return Singleton;
}

void
Factory::Destroy()
{
    delete Singleton;
    // With the pointer back at 0, a later Instance call builds a new, empty factory.
    Singleton = 0;
}

void
Factory::Register(const Rtti* rtti, const nString& className)
{
    n_assert(0 != rtti);
    // A duplicate name fails here, which is why RegisterWithFactory asks ClassExists first.
    n_assert(!this->ClassExists(className));
    this->nameTable.Add(className, rtti);
}

bool
Factory::ClassExists(const nString& className) const
{
    n_assert(className.IsValid());
    return this->nameTable.Contains(className);
}

RefCounted*
Factory::Create(const nString& className) const
{
    n_assert(className.IsValid());
    IndexT index = this->nameTable.FindIndex(className);
    if (InvalidIndex == index)
    {
        Core::Error("Factory::Create('%s'): unknown class name!", className.Get());
    }
    const Rtti* rtti = this->nameTable.ValueAtIndex(index);
    n_assert(0 != rtti);
    return rtti->Create();
}

SizeT
Factory::GetNumClasses() const
{
    return this->nameTable.Size();
}

const nString&
Factory::GetClassNameAtIndex(IndexT index) const
{
    // A later Register can shift the index of a class, since the table stays sorted by name.
    return this->nameTable.KeyAtIndex(index);
}

const Rtti*
Factory::GetClassRttiAtIndex(IndexT index) const
{
    return this->nameTable.ValueAtIndex(index);
}

} // namespace Foundation
