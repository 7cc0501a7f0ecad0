#pragma once
//------------------------------------------------------------------------------
//  Core::Factory
//
//  Process-wide registry of the foundation classes by name and by
//  four-character code; creates instances of registered classes. Created on
//  first use. Filled during static initialisation and read afterwards; it has
//  no lock.
//------------------------------------------------------------------------------
#include "core/types.h"
#include "util/dictionary.h"
#include "util/fourcc.h"
#include "util/hashtable.h"
#include "util/string.h"

namespace Core
{
class RefCounted;
class Rtti;

class Factory
{
public:
    /// the factory, created on first use
    static Factory* Instance();
    /// delete the factory
    static void Destroy();

    /// register a class; a known name or code is a fatal error
    void Register(const Rtti* rtti, const Util::String& className, const Util::FourCC& classFourCC);
    /// true when a class of the name is registered
    bool ClassExists(const Util::String& className) const;
    /// true when a class of the code is registered
    bool ClassExists(const Util::FourCC fourCC) const;
    /// the record of a registered class name
    const Rtti* GetClassRtti(const Util::String& className) const;
    /// the record of a registered class code
    const Rtti* GetClassRtti(const Util::FourCC& classFourCC) const;
    /// new instance of a class by name; an unknown name is a fatal error
    RefCounted* Create(const Util::String& className) const;
    /// new instance of a class by code; an unknown code is a fatal error
    RefCounted* Create(const Util::FourCC classFourCC) const;
    /// number of registered classes
    SizeT GetNumClasses() const;
    /// record of the registered class at an index, in code order
    const Rtti* GetClassRttiAtIndex(IndexT index) const;

private:
    /// constructor
    Factory();
    /// destructor
    ~Factory();

    static Factory* Singleton;

    Util::HashTable<Util::String, const Rtti*> nameTable;
    Util::Dictionary<Util::FourCC, const Rtti*> fourccTable;
};
} // namespace Core
