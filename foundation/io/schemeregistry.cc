//------------------------------------------------------------------------------
//  io/schemeregistry.cc
//------------------------------------------------------------------------------
#include "io/schemeregistry.h"
#include "http/httpnzstream.h"
#include "http/httpstream.h"
#include "io/filestream.h"
#include "io/stream.h"

namespace IO
{
// Maps URI schemes to the stream classes that serve them, storing a pointer to each class's Rtti.
// Setup must run first and fills in the built-in schemes; registering a scheme again replaces its
// class. The methods that touch the map hold one lock, and some call each other while holding it,
// so it must be re-entrant.
CoreImplementClass(IO::SchemeRegistry, 'SCRG', Core::RefCounted);
ImplementSingleton(IO::SchemeRegistry)

SchemeRegistry::SchemeRegistry() :
    isValid(false)
{
    ConstructSingleton;
}

SchemeRegistry::~SchemeRegistry()
{
    if (this->IsValid())
    {
        this->Discard();
    }
    DestructSingleton;
}

void
SchemeRegistry::Setup()
{
    this->critSect.Enter();
    n_assert(!this->IsValid());
    this->isValid = true;
    // RegisterUriScheme enters the lock that is already held here.
    this->RegisterUriScheme("file", FileStream::RTTI);
    this->RegisterUriScheme("http", Http::HttpStream::RTTI);
    this->RegisterUriScheme("httpnz", Http::HttpNzStream::RTTI);
    this->critSect.Leave();
}

void
SchemeRegistry::Discard()
{
    this->critSect.Enter();
    n_assert(this->IsValid());
    this->isValid = false;
    this->schemeRegistry.Clear();
    this->critSect.Leave();
}

bool
SchemeRegistry::IsValid() const
{
    return this->isValid;
}

void
SchemeRegistry::RegisterUriScheme(const Util::String& uriScheme, const Core::Rtti& classRtti)
{
    this->critSect.Enter();
    n_assert(classRtti.IsDerivedFrom(Stream::RTTI));
    n_assert(uriScheme.IsValid());
    if (this->schemeRegistry.Contains(uriScheme))
    {
        this->UnregisterUriScheme(uriScheme);
    }
    // Only the address is stored, so the Rtti object must outlive its entry.
    this->schemeRegistry.Add(uriScheme, &classRtti);
    this->critSect.Leave();
}

void
SchemeRegistry::UnregisterUriScheme(const Util::String& uriScheme)
{
    this->critSect.Enter();
    n_assert(uriScheme.IsValid());
    n_assert(this->schemeRegistry.Contains(uriScheme));
    this->schemeRegistry.Erase(uriScheme);
    this->critSect.Leave();
}

bool
SchemeRegistry::IsUriSchemeRegistered(const Util::String& uriScheme) const
{
    this->critSect.Enter();
    bool result = this->schemeRegistry.Contains(uriScheme);
    this->critSect.Leave();
    return result;
}

const Core::Rtti&
SchemeRegistry::GetStreamClassByUriScheme(const Util::String& uriScheme) const
{
    this->critSect.Enter();
    // The scheme should be registered beforehand, as IoServer::CreateStream asserts. The reference
    // returned is to the Rtti object, not to the map entry, so it stays usable after the lock is
    // left.
    const Core::Rtti* classRtti = this->schemeRegistry[uriScheme];
    this->critSect.Leave();
    return *classRtti;
}

Util::Array<Util::String>
SchemeRegistry::GetAllRegisteredUriSchemes() const
{
    this->critSect.Enter();
    // The keys are collected under the lock, and the caller gets its own array.
    Util::Array<Util::String> uriSchemes = this->schemeRegistry.Keys();
    this->critSect.Leave();
    return uriSchemes;
}
} // namespace IO
