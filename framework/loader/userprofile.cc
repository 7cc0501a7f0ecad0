//------------------------------------------------------------------------------
//  loader/userprofile.cc
//------------------------------------------------------------------------------
#include "loader/userprofile.h"
#include "foundation/server.h"
#include "io/win360/win360fswrapper.h"
#include "kernel/nfileserver2.h"

namespace Loader
{
// The name decides every path, the stream holds the open document, and writeBack decides whether
// Close may save it. Set the name before Open; the destructor closes a profile that is still open.
FrameworkImplementClass(Loader::UserProfile, Foundation::RefCounted);

UserProfile::UserProfile() :
    writeBack(true)
{
}

// Closing here saves the document as an explicit Close would. In a destructor the virtual call
// resolves to this class, so a subclass's Close is not run.
UserProfile::~UserProfile()
{
    if (this->stream.IsOpen())
    {
        this->Close();
    }
}

// Renaming affects paths built from now on; a document already open keeps its file.
void
UserProfile::SetName(const nString& n)
{
    this->name = n;
}

const nString&
UserProfile::GetName() const
{
    return this->name;
}

// Without a foundation server the application id is empty and the root is just "user:".
nString
UserProfile::GetProfileRootDirectory()
{
    nString root;
    root.Format("user:%s", Foundation::Server::HasInstance() ? Foundation::Server::Instance()->GetAppId().Get() : "");
    return root;
}

// The listing yields paths, of which only the last part is kept.
Util::Array<nString>
UserProfile::GetRootFolderNames()
{
    Util::Array<nString> paths = nFileServer2::Instance()->ListDirectories(GetProfileRootDirectory());
    Util::Array<nString> names;
    for (int i = 0; i < paths.Size(); i++)
    {
        names.Append(paths[i].ExtractFileName());
    }
    return names;
}

// Separators, colons and ".." are refused so that a name cannot lead out of its folder. "a.b"
// passes, while "a..b" does not.
bool
UserProfile::IsValidFileName(const nString& n)
{
    return n.IsValid() && (n.FindCharIndex('/') < 0) && (n.FindCharIndex('\\') < 0) && (n.FindCharIndex(':') < 0) &&
           (n.FindStringIndex("..") < 0);
}

bool
UserProfile::HasAttr(const nString& attrName) const
{
    return this->stream.HasAttr(attrName);
}

// With the application id "game" and the name "default" this is "user:game/profiles/default". The
// database, the save games and profile.xml all lie below it.
nString
UserProfile::GetProfileDirectory() const
{
    nString dir;
    dir.Format("%s/profiles/%s", GetProfileRootDirectory().Get(), this->name.Get());
    return dir;
}

nString
UserProfile::GetDatabasePath() const
{
    return this->GetProfileDirectory() + "/game.db4";
}

nString
UserProfile::GetSaveGameDirectory() const
{
    nString dir;
    dir.Format("%s/save", this->GetProfileDirectory().Get());
    return dir;
}

nString
UserProfile::GetSaveGamePath(const nString& saveGameName) const
{
    return this->GetSaveGameDirectory() + "/" + saveGameName;
}

void
UserProfile::SetToDefault()
{
}

// Only an invalid name gives false. An unreadable document still gives true, because OpenDocument
// replaces it with a fresh one.
bool
UserProfile::Open()
{
    if (!IsValidFileName(this->name))
    {
        return false;
    }
    nString path;
    path.Format("%s/profile.xml", this->GetProfileDirectory().Get());
    return this->OpenDocument(path);
}

void
UserProfile::Close()
{
    // The argument tells the stream to discard the document, hence the negation: with writeBack
    // false nothing is saved and the file on disk stays untouched.
    if (!this->stream.Close(!this->writeBack))
    {
        n_confirm("The profile could not be saved to '%s'.\nIt keeps its previous content.",
                  nFileServer2::Instance()->ManglePath(this->stream.GetFilename()).Get());
    }
}

bool
UserProfile::IsOpen() const
{
    return this->stream.IsOpen();
}

bool
UserProfile::OpenDocument(const nString& path)
{
    this->stream.SetFilename(path);
    // This is reset on each open, as an earlier document may have turned saving off.
    this->writeBack = true;
    if (this->OpenReadableDocument())
    {
        return true;
    }
    nFileServer2* fileServer = nFileServer2::Instance();
    // The old file must be moved away before the fresh document is opened, since both use the same
    // file name.
    const nString keptPath = this->KeepUnreadableDocument();
    // If the old file could not be moved it still lies under the profile's name, and saving the
    // fresh document would overwrite it.
    this->writeBack = keptPath.IsValid();
    this->OpenFreshDocument();
    if (this->writeBack)
    {
        n_confirm("The profile '%s' could not be read.\nIt was kept as '%s' and a fresh profile was made.",
                  fileServer->ManglePath(path).Get(), fileServer->ManglePath(keptPath).Get());
    }
    else
    {
        n_confirm("The profile '%s' could not be read, nor kept under another name.\n"
                  "A fresh profile is used and will not be saved.",
                  fileServer->ManglePath(path).Get());
    }
    return true;
}

bool
UserProfile::OpenReadableDocument()
{
    if (!this->stream.Open(nStream::ReadWrite))
    {
        return false;
    }
    // A file just created has no root yet, so one is added. EndNode leaves that node, so it is
    // made current again for the callers.
    if (this->stream.FileCreated())
    {
        this->stream.BeginNode("Profile");
        this->stream.EndNode();
        this->stream.SetToNode("/Profile");
        return true;
    }
    // the current node of a document read is its first element
    if (this->stream.HasCurrentNode() && (this->stream.GetCurrentNodeName() == "Profile"))
    {
        return true;
    }
    n_warning("Loader::UserProfile::Open(): '%s' has no root element 'Profile'\n", this->stream.GetFilename().Get());
    // The document is closed without saving, so the file keeps its content and can then be renamed
    // by KeepUnreadableDocument.
    this->stream.Close(true);
    return false;
}

nString
UserProfile::KeepUnreadableDocument() const
{
    nFileServer2* fileServer = nFileServer2::Instance();
    const nString& path = this->stream.GetFilename();
    // For profile.xml the names tried are "profile.xml.damaged", "profile.xml.damaged.2" and so on
    // up to ".1000". A folder of that name counts as taken too.
    for (int number = 1; number <= MaxKeptCopies; number++)
    {
        nString keptPath;
        if (1 == number)
        {
            keptPath.Format("%s.damaged", path.Get());
        }
        else
        {
            keptPath.Format("%s.damaged.%d", path.Get(), number);
        }
        if (fileServer->FileExists(keptPath) || fileServer->DirectoryExists(keptPath))
        {
            continue;
        }
        // The rename works on native paths, so both names are mangled first. A failed rename ends
        // the search at once instead of trying the next number.
        if (IO::Win360FSWrapper::RenameFile(fileServer->ManglePath(path).Get(), fileServer->ManglePath(keptPath).Get()))
        {
            return keptPath;
        }
        n_warning("Loader::UserProfile::Open(): cannot rename '%s' to '%s' (%s)\n", path.Get(), keptPath.Get(),
                  IO::Win360FSWrapper::GetLastErrorText().AsCharPtr());
        return nString();
    }
    n_warning("Loader::UserProfile::Open(): '%s' has %d kept copies already\n", path.Get(), MaxKeptCopies);
    return nString();
}

// The stream still carries the file name set by OpenDocument, so the new document takes the
// original's place.
void
UserProfile::OpenFreshDocument()
{
    this->stream.Open(nStream::Write);
    this->stream.BeginNode("Profile");
    this->stream.EndNode();
    this->stream.SetToNode("/Profile");
}
} // namespace Loader
