#pragma once
//------------------------------------------------------------------------------
//  IO::SchemeRegistry
//
//  Process-wide map from URI schemes to the stream classes that serve them.
//  Every operation runs under the registry's recursive lock.
//------------------------------------------------------------------------------
#include "core/refcounted.h"
#include "core/rtti.h"
#include "core/singleton.h"
#include "threading/win360/win360criticalsection.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/string.h"

namespace IO
{
class SchemeRegistry : public Core::RefCounted
{
    CoreDeclareClass(SchemeRegistry);
    DeclareSingleton(SchemeRegistry);

public:
    /// construct an empty, invalid registry and make it the singleton
    SchemeRegistry();
    /// discard when valid, clear the singleton
    virtual ~SchemeRegistry();

    /// make valid and register the standard schemes
    void Setup();
    /// forget every scheme and make invalid
    void Discard();
    /// true between Setup and Discard
    bool IsValid() const;

    /// map a scheme to a stream class, replacing an earlier class of the scheme
    void RegisterUriScheme(const Util::String& uriScheme, const Core::Rtti& classRtti);
    /// forget a registered scheme
    void UnregisterUriScheme(const Util::String& uriScheme);
    /// true when the scheme is registered
    bool IsUriSchemeRegistered(const Util::String& uriScheme) const;
    /// the stream class of a registered scheme
    const Core::Rtti& GetStreamClassByUriScheme(const Util::String& uriScheme) const;
    /// every registered scheme in sorted order
    Util::Array<Util::String> GetAllRegisteredUriSchemes() const;

private:
    Win360::Win360CriticalSection critSect;
    Util::Dictionary<Util::String, const Core::Rtti*> schemeRegistry;
    bool isValid;
};
} // namespace IO
