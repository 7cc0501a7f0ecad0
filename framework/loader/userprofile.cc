//------------------------------------------------------------------------------
//  loader/userprofile.cc
//------------------------------------------------------------------------------
#include "loader/userprofile.h"
#include "foundation/server.h"
#include "kernel/nfileserver2.h"

namespace Loader
{
FrameworkImplementClass(Loader::UserProfile, Foundation::RefCounted);

UserProfile::~UserProfile()
{
    if (this->stream.IsOpen())
    {
        this->stream.Close();
    }
}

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

nString
UserProfile::GetProfileRootDirectory()
{
    nString root;
    root.Format("user:%s", Foundation::Server::HasInstance() ? Foundation::Server::Instance()->GetAppId().Get() : "");
    return root;
}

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
    this->stream.Close();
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
    if (!this->stream.Open(nStream::ReadWrite))
    {
        return false;
    }
    if (this->stream.FileCreated())
    {
        this->stream.BeginNode("Profile");
        this->stream.EndNode();
    }
    this->stream.SetToNode("/Profile");
    return true;
}
} // namespace Loader
