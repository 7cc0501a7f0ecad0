//------------------------------------------------------------------------------
//  loader/userprofile.cc
//------------------------------------------------------------------------------
#include "loader/userprofile.h"
#include "foundation/server.h"

namespace Loader
{
FrameworkImplementClass(Loader::UserProfile, Foundation::RefCounted);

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
} // namespace Loader
