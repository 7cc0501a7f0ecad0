//------------------------------------------------------------------------------
//  core/rtti.cc
//------------------------------------------------------------------------------
#include "core/rtti.h"
#include "core/debug.h"
#include "core/factory.h"
#include "core/sysfunc.h"
#include "memory/memory.h"

namespace Core
{

// Fills in a class's type record and enters it in the factory, then serves creation, ancestry
// tests and instance memory from it. The parent pointers form a chain up to the root class, which
// the IsDerivedFrom overloads walk by record address, name or code. A code that is already
// registered is skipped without an error, while a known name under a new code is fatal in
// Register.
Rtti::Rtti(const char* className, Util::FourCC fourCC, Creator creatorFunc, const Core::Rtti* parentClass, SizeT instSize) :
    parent(parentClass),
    fourCC(fourCC),
    creator(creatorFunc),
    instanceSize(instSize)
{
    SysFunc::Setup();
    n_assert(0 != className);
    n_assert(fourCC.IsValid() != 0);
    // A record that was its own parent would make the ancestor walks endless.
    n_assert(parentClass != this);
    this->name = className;
    Factory* factory = Factory::Instance();
    if (!factory->ClassExists(this->fourCC))
    {
        factory->Register(this, this->name, this->fourCC);
    }
}

RefCounted*
Rtti::Create() const
{
    if (0 == this->creator)
    {
        Core::Error("Rtti::Create(): Trying to create instance of abstract class '%s'!", this->name.AsCharPtr());
    }
    return this->creator();
}

bool
Rtti::IsDerivedFrom(const Rtti& other) const
{
    // Starts at this record, so a class counts as derived from itself: for CoreServer the walk
    // visits CoreServer, RefCounted, then stops at null.
    for (const Rtti* cur = this; 0 != cur; cur = cur->parent)
    {
        if (cur == &other)
        {
            return true;
        }
    }
    return false;
}

bool
Rtti::IsDerivedFrom(const Util::String& otherClassName) const
{
    for (const Rtti* cur = this; 0 != cur; cur = cur->parent)
    {
        if (cur->name == otherClassName)
        {
            return true;
        }
    }
    return false;
}

bool
Rtti::IsDerivedFrom(const Util::FourCC& otherClassFourCC) const
{
    for (const Rtti* cur = this; 0 != cur; cur = cur->parent)
    {
        if (cur->fourCC == otherClassFourCC)
        {
            return true;
        }
    }
    return false;
}

void*
Rtti::AllocInstanceMemory()
{
    // The class's operator new asserts that the requested size equals instanceSize, so a larger
    // subclass needs its own record.
    return Memory::Alloc(Memory::ObjectHeap, (size_t)this->instanceSize);
}

void
Rtti::FreeInstanceMemory(void* ptr)
{
    Memory::Free(Memory::ObjectHeap, ptr);
}

} // namespace Core
