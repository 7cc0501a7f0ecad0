#pragma once
//------------------------------------------------------------------------------
//  IO::AssignRegistry
//
//  Process-wide table of assigns and their resolution in path texts. Every
//  operation runs under the registry's recursive lock, so any thread may use
//  it while it exists.
//------------------------------------------------------------------------------
#include "core/refcounted.h"
#include "core/singleton.h"
#include "io/assign.h"
#include "io/uri.h"
#include "threading/win360/win360criticalsection.h"
#include "util/array.h"
#include "util/hashtable.h"
#include "util/string.h"

namespace IO
{
class AssignRegistry : public Core::RefCounted
{
    CoreDeclareClass(AssignRegistry);
    DeclareSingleton(AssignRegistry);

public:
    /// substitutions one resolution may make before the assigns are taken for a cycle
    static const int MaxAssignSubstitutions = 64;

    /// construct an empty, invalid registry and make it the singleton
    AssignRegistry();
    /// discard when valid, clear the singleton
    virtual ~AssignRegistry();

    /// make valid and set the system and project assigns
    void Setup();
    /// remove every assign and make invalid
    void Discard();
    /// true between Setup and Discard
    bool IsValid() const;

    /// set an assign, replacing one of the same name
    void SetAssign(const Assign& assign);
    /// true when an assign of the name exists
    bool HasAssign(const Util::String& assignName) const;
    /// the path of an existing assign
    Util::String GetAssign(const Util::String& assignName) const;
    /// remove an existing assign
    void ClearAssign(const Util::String& assignName);
    /// every assign, bucket by bucket, each bucket in name order
    Util::Array<Assign> GetAllAssigns() const;

    /// replace the leading assigns of a path text by their paths
    Util::String ResolveAssigns(const Util::String& uriString) const;
    /// a URI with the assigns of its text resolved
    URI ResolveAssignsInUri(const URI& uri) const;

    /// set the assigns of the special folders
    void SetupSystemAssigns();
    /// set the assigns of the project folders under "root"
    void SetupProjectAssigns();

private:
    /// set an assign when its path is not empty
    void SetSystemAssign(const char* name, const Util::String& path);

    bool isValid;
    Win360::Win360CriticalSection critSect;
    Util::HashTable<Util::String, Util::String> assignTable;
};
} // namespace IO
