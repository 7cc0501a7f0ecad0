//------------------------------------------------------------------------------
//  io/assignregistry.cc
//------------------------------------------------------------------------------
#include "io/assignregistry.h"
#include "core/coreserver.h"
#include "io/win360/win360fswrapper.h"

namespace IO
{
// Stores names that stand for paths and expands them at the front of path texts. Setup marks the
// registry valid, then fills in the system folders and the project folders; later SetAssign calls
// add or replace entries. Paths are stored unexpanded, so one assign may refer to another and
// ResolveAssigns follows the chain at lookup time. Public methods call each other while holding
// the lock, which therefore has to be recursive.
CoreImplementClass(IO::AssignRegistry, 'ASRG', Core::RefCounted);
ImplementSingleton(IO::AssignRegistry)

namespace
{
/// true when an assign's path ends in a separator of its own (":" or ":/")
bool
EndsWithSchemeSeparator(const Util::String& path)
{
    // The path must not be empty, because its last character is read at once; the Assign
    // constructor asserts this for stored paths. "c:" and "c:/" give true, "root:export" gives
    // false.
    SizeT len = path.Length();
    if (':' == path[len - 1])
    {
        return true;
    }
    return (len >= 2) && ('/' == path[len - 1]) && (':' == path[len - 2]);
}

/// project assigns, set in this order after "root"
const char* const ProjectAssigns[][2] = {
    { "export", "root:export" },
    { "msh", "export:meshes" },
    { "ani", "export:anims" },
    { "data", "root:data" },
    { "video", "export:video" },
    { "seq", "export:sequences" },
    { "stream", "export:audio" },
    { "shd", "export:shaders" },
    { "tex", "export:textures" },
    { "frame", "export:frame" },
    { "mdl", "export:models" },
    { "audio", "export:audio" },
    { "sui", "export:sui" },
    { "wiidata", "export:wiidata" },
    { "meshes", "root:export/meshes" },
    { "anims", "root:export/anims" },
    { "textures", "root:export/textures" },
    { "renderpath", "root:export/shaders" },
    { "gfxlib", "root:export/gfxlib" },
    { "physics", "root:export/physics" },
};
} // namespace

AssignRegistry::AssignRegistry() :
    isValid(false),
    assignTable(128)
{
    ConstructSingleton;
}

AssignRegistry::~AssignRegistry()
{
    if (this->IsValid())
    {
        this->Discard();
    }
    DestructSingleton;
}

void
AssignRegistry::Setup()
{
    this->critSect.Enter();
    n_assert(!this->IsValid());
    // The flag is raised before the assigns are set, because SetAssign and both setup methods
    // assert a valid registry.
    this->isValid = true;
    this->SetupSystemAssigns();
    this->SetupProjectAssigns();
    this->critSect.Leave();
}

void
AssignRegistry::Discard()
{
    this->critSect.Enter();
    n_assert(this->IsValid());
    this->assignTable.Clear();
    this->isValid = false;
    this->critSect.Leave();
}

bool
AssignRegistry::IsValid() const
{
    return this->isValid;
}

void
AssignRegistry::SetAssign(const Assign& assign)
{
    this->critSect.Enter();
    n_assert(this->IsValid());
    // The old entry goes first, so a name keeps a single path.
    if (this->HasAssign(assign.GetName()))
    {
        this->ClearAssign(assign.GetName());
    }
    this->assignTable.Add(assign.GetName(), assign.GetPath());
    this->critSect.Leave();
}

bool
AssignRegistry::HasAssign(const Util::String& assignName) const
{
    this->critSect.Enter();
    n_assert(assignName.IsValid());
    bool result = this->assignTable.Contains(assignName);
    this->critSect.Leave();
    return result;
}

Util::String
AssignRegistry::GetAssign(const Util::String& assignName) const
{
    this->critSect.Enter();
    n_assert(assignName.IsValid());
    n_assert(this->HasAssign(assignName));
    // The path is copied under the lock, so the result stays usable if another thread then
    // replaces or clears the assign.
    Util::String path = this->assignTable[assignName];
    this->critSect.Leave();
    return path;
}

void
AssignRegistry::ClearAssign(const Util::String& assignName)
{
    this->critSect.Enter();
    n_assert(assignName.IsValid());
    n_assert(this->HasAssign(assignName));
    this->assignTable.Erase(assignName);
    this->critSect.Leave();
}

Util::Array<Assign>
AssignRegistry::GetAllAssigns() const
{
    this->critSect.Enter();
    Util::Array<Util::KeyValuePair<Util::String, Util::String>> pairs = this->assignTable.AllPairs();
    this->critSect.Leave();
    // The Assign objects are built from the copied pairs, so the lock is not held during this
    // loop.
    Util::Array<Assign> assigns(pairs.Size(), 0);
    for (const Util::KeyValuePair<Util::String, Util::String>& pair : pairs)
    {
        assigns.Append(Assign(pair.Key(), pair.Value()));
    }
    return assigns;
}

// Expands the text before the first colon until it is no known assign. With "root" set to
// "c:/proj", "tex:a.dds" becomes "export:textures/a.dds", then "root:export/textures/a.dds", then
// "c:/proj/export/textures/a.dds", where the colon at index 1 ends the loop.
Util::String
AssignRegistry::ResolveAssigns(const Util::String& uriString) const
{
    this->critSect.Enter();
    Util::String resolvedString = uriString;
    int numSubstitutions = 0;

    // a colon below index 2 follows a drive letter or nothing: no assign
    IndexT colonIndex;
    while ((colonIndex = resolvedString.FindCharIndex(':', 0)) > 1)
    {
        Util::String assignName = resolvedString.ExtractRange(0, colonIndex);
        // A name that is not in the table, such as a URI scheme, ends the expansion and stays in
        // the text.
        if (!this->HasAssign(assignName))
        {
            break;
        }
        // The 64th substitution still passes and the 65th is reported. Without the limit, two
        // assigns that refer to each other would loop forever with the lock held.
        if (++numSubstitutions > MaxAssignSubstitutions)
        {
            n_error("IO::AssignRegistry::ResolveAssigns(): cyclic assigns in '%s'!", uriString.AsCharPtr());
        }
        Util::String replacement = this->GetAssign(assignName);
        if (!EndsWithSchemeSeparator(replacement))
        {
            replacement.Append("/");
        }
        replacement.Append(resolvedString.ExtractToEnd(colonIndex + 1));
        resolvedString = replacement;
    }
    this->critSect.Leave();

    // This runs for texts without assigns too, so "c:\data\" comes back as "c:/data".
    resolvedString.ConvertBackslashes();
    resolvedString.TrimRight("/");
    return resolvedString;
}

URI
AssignRegistry::ResolveAssignsInUri(const URI& uri) const
{
    // the URI text cannot carry a "?" or "#" of a file name: such a local path is resolved on its own
    const Util::String& localPath = uri.LocalPath();
    if ((InvalidIndex != localPath.FindCharIndex('?')) || (InvalidIndex != localPath.FindCharIndex('#')))
    {
        URI resolvedUri(uri);
        // Only the local path is replaced in the copy; the other parts of the URI stay as they
        // were.
        resolvedUri.SetLocalPath(this->ResolveAssigns(localPath));
        return resolvedUri;
    }
    this->critSect.Enter();
    URI resolvedUri(this->ResolveAssigns(uri.AsString()));
    this->critSect.Leave();
    return resolvedUri;
}

void
AssignRegistry::SetupSystemAssigns()
{
    this->critSect.Enter();
    n_assert(this->IsValid());
    this->SetSystemAssign("home", Win360FSWrapper::GetHomeDirectory());
    this->SetSystemAssign("bin", Win360FSWrapper::GetBinDirectory());
    this->SetSystemAssign("temp", Win360FSWrapper::GetTempDirectory());
    this->SetSystemAssign("user", Win360FSWrapper::GetUserDirectory());
    this->SetSystemAssign("appdata", Win360FSWrapper::GetAppDataDirectory());
    this->SetSystemAssign("programs", Win360FSWrapper::GetProgramsDirectory());
    this->critSect.Leave();
}

void
AssignRegistry::SetSystemAssign(const char* name, const Util::String& path)
{
    // A folder without a path gets no assign, since constructing an Assign with an empty path
    // would assert; HasAssign then gives false for that name.
    if (path.IsValid())
    {
        this->SetAssign(Assign(name, path));
    }
}

void
AssignRegistry::SetupProjectAssigns()
{
    this->critSect.Enter();
    n_assert(this->IsValid());
    // The project assigns lead back to "root", directly or through "export". As they are expanded
    // only on lookup, setting "root" again later moves them all without touching their entries.
    this->SetAssign(Assign("root", Core::CoreServer::Instance()->GetRootDirectory().Value()));
    for (const auto& projectAssign : ProjectAssigns)
    {
        this->SetAssign(Assign(projectAssign[0], projectAssign[1]));
    }
    this->critSect.Leave();
}
} // namespace IO
