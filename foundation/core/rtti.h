#pragma once
//------------------------------------------------------------------------------
//  Core::Rtti
//
//  Static type record of a foundation class: name, four-character code,
//  parent record, creator and instance size. Constructing a record registers
//  the class with Core::Factory unless its code is known already.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/fourcc.h"
#include "util/string.h"

#include <cstddef>

namespace Core
{
class RefCounted;

class Rtti
{
public:
    /// the function that makes a new instance
    typedef RefCounted* (*Creator)();

    /// construct and register with the factory
    Rtti(const char* className, Util::FourCC fourCC, Creator creatorFunc, const Core::Rtti* parentClass, SizeT instSize);

    /// true when both are the same record
    bool operator==(const Rtti& rhs) const;
    /// true when they are different records
    bool operator!=(const Rtti& rhs) const;

    /// the class name with its namespace
    const Util::String& GetName() const;
    /// the class code
    Util::FourCC GetFourCC() const;
    /// the parent's record, null for the root class
    const Core::Rtti* GetParent() const;
    /// the creator, null for a class that cannot be created
    Creator GetCreator() const;
    /// size of one instance in bytes
    SizeT GetInstanceSize() const;

    /// make a new instance through the creator
    RefCounted* Create() const;
    /// true when this record or one of its ancestors is the other record
    bool IsDerivedFrom(const Rtti& other) const;
    /// true when this class or one of its ancestors has the name
    bool IsDerivedFrom(const Util::String& otherClassName) const;
    /// true when this class or one of its ancestors has the code
    bool IsDerivedFrom(const Util::FourCC& otherClassFourCC) const;

    /// instance memory from the Object Heap
    void* AllocInstanceMemory();
    /// release instance memory
    void FreeInstanceMemory(void* ptr);

private:
    Util::String name;
    const Core::Rtti* parent;
    Util::FourCC fourCC;
    Creator creator;
    int32_t instanceSize;
};

//------------------------------------------------------------------------------
inline bool
Rtti::operator==(const Rtti& rhs) const
{
    return this == &rhs;
}

inline bool
Rtti::operator!=(const Rtti& rhs) const
{
    return this != &rhs;
}

inline const Util::String&
Rtti::GetName() const
{
    return this->name;
}

inline Util::FourCC
Rtti::GetFourCC() const
{
    return this->fourCC;
}

inline const Core::Rtti*
Rtti::GetParent() const
{
    return this->parent;
}

inline Rtti::Creator
Rtti::GetCreator() const
{
    return this->creator;
}

inline SizeT
Rtti::GetInstanceSize() const
{
    return this->instanceSize;
}
} // namespace Core
