//------------------------------------------------------------------------------
//  core/factory.cc
//------------------------------------------------------------------------------
#include "core/factory.h"
#include "core/debug.h"
#include "core/rtti.h"
#include "core/sysfunc.h"

#include <cstdarg>
#include <cstdio>

namespace Core
{

// Maps class names and class codes to the same type records and creates objects through them. Rtti
// constructors call Register during static initialisation; Create later looks up a record and
// hands over to Rtti::Create, which runs the class's creator. The tables hold plain pointers to
// records they do not own, so a record must outlive its use here. Duplicate registrations and
// unknown classes in Create stop the program through FatalError.
Factory* Factory::Singleton = 0;

namespace
{
const SizeT NumNameBuckets = 512;

/// the code as its four characters, most significant byte first
struct FourCCText
{
    explicit FourCCText(Util::FourCC fourCC)
    {
        uint32_t value = fourCC.AsUInt();
        for (int i = 0; i < 4; i++)
        {
            // The shifts run 24, 16, 8, 0, so the value 0x52454643 gives 'R', 'E', 'F', 'C'.
            this->chars[i] = (char)((value >> (24 - 8 * i)) & 0xff);
        }
        this->chars[4] = 0;
    }
    char chars[5];
};

/// format the text and stop through the fatal error box
[[noreturn]] __attribute__((format(printf, 1, 2))) void
FatalError(const char* fmt, ...)
{
    // Longer texts are cut to 1023 characters; vsnprintf still terminates them.
    char msg[1024];
    va_list args;
    va_start(args, fmt);
    vsnprintf(msg, sizeof(msg), fmt, args);
    va_end(args);
    SysFunc::Error(msg);
}
} // namespace

Factory::Factory() :
    nameTable(NumNameBuckets)
{
}

Factory::~Factory()
{
}

Factory*
Factory::Instance()
{
    // The pointer is null before any static object's constructor runs, so records in different
    // source files can register in any order. A call after Destroy makes a new, empty factory.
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
    Singleton = 0;
}

void
Factory::Register(const Rtti* rtti, const Util::String& className, const Util::FourCC& classFourCC)
{
    n_assert(0 != rtti);
    // Both checks come before both Adds, so the two tables describe the same classes and
    // GetNumClasses can count just one of them.
    if (this->ClassExists(className))
    {
        FatalError("Class name '%s' has already been registered!", className.AsCharPtr());
    }
    if (this->ClassExists(classFourCC))
    {
        FatalError("Class fourcc '%s' (name: %s) has already been registered!",
            FourCCText(classFourCC).chars, className.AsCharPtr());
    }
    this->nameTable.Add(className, rtti);
    this->fourccTable.Add(classFourCC, rtti);
}

bool
Factory::ClassExists(const Util::String& className) const
{
    n_assert(className.IsValid());
    return this->nameTable.Contains(className);
}

bool
Factory::ClassExists(const Util::FourCC fourCC) const
{
    n_assert(fourCC.IsValid());
    return this->fourccTable.Contains(fourCC);
}

const Rtti*
Factory::GetClassRtti(const Util::String& className) const
{
    n_assert(className.IsValid());
    n_assert(this->ClassExists(className));
    return this->nameTable[className];
}

const Rtti*
Factory::GetClassRtti(const Util::FourCC& classFourCC) const
{
    n_assert(classFourCC.IsValid());
    n_assert(this->ClassExists(classFourCC));
    return this->fourccTable[classFourCC];
}

RefCounted*
Factory::Create(const Util::String& className) const
{
    n_assert(className.IsValid());
    if (!this->ClassExists(className))
    {
        FatalError("Factory::Create('%s'): unknown class name!", className.AsCharPtr());
    }
    const Rtti* rtti = this->nameTable[className];
    n_assert(0 != rtti);
    // Creators from the class macros add no reference, so the caller should take the result into a
    // Ptr.
    return rtti->Create();
}

RefCounted*
Factory::Create(const Util::FourCC classFourCC) const
{
    n_assert(classFourCC.IsValid());
    if (!this->ClassExists(classFourCC))
    {
        FatalError("Factory::Create('%s'): unknown class FourCC code!", FourCCText(classFourCC).chars);
    }
    const Rtti* rtti = this->fourccTable[classFourCC];
    n_assert(0 != rtti);
    return rtti->Create();
}

SizeT
Factory::GetNumClasses() const
{
    return this->fourccTable.Size();
}

const Rtti*
Factory::GetClassRttiAtIndex(IndexT index) const
{
    return this->fourccTable.ValueAtIndex(index);
}

} // namespace Core
