#pragma once
//------------------------------------------------------------------------------
//  Foundation::Factory
//
//  Registry of the framework classes by name, kept sorted by name; creates
//  instances of registered classes. Created on first use. Main thread only.
//------------------------------------------------------------------------------
#include "util/dictionary.h"
#include "util/nstring.h"

namespace Foundation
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

    /// register a class whose name is not known yet; the record is not read
    void Register(const Rtti* rtti, const nString& className);
    /// true when a class of the name is registered
    bool ClassExists(const nString& className) const;
    /// new instance of a registered class; an unknown name is a fatal error
    RefCounted* Create(const nString& className) const;
    /// number of registered classes
    SizeT GetNumClasses() const;
    /// registered class name at an index, in name order
    const nString& GetClassNameAtIndex(IndexT index) const;
    /// record registered under the name at an index
    const Rtti* GetClassRttiAtIndex(IndexT index) const;

private:
    /// constructor
    Factory();
    /// destructor
    ~Factory();

    static Factory* Singleton;

    Util::Dictionary<nString, const Rtti*> nameTable;
};
} // namespace Foundation
