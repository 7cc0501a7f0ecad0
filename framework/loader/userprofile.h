// Minimal: the profile's name and paths; the profile document is not read or written yet.
#pragma once
//------------------------------------------------------------------------------
//  Loader::UserProfile
//
//  A player's profile: a folder under the profile root holding the profile
//  document, the game database and the save games.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "util/nstring.h"

namespace Loader
{
class UserProfile : public Foundation::RefCounted
{
    FrameworkDeclareClass(UserProfile);

public:
    /// set the profile name
    void SetName(const nString& n);
    /// the profile name
    const nString& GetName() const;

    /// "user:" followed by the application id
    static nString GetProfileRootDirectory();
    /// the profile folder
    nString GetProfileDirectory() const;
    /// the profile's game database
    nString GetDatabasePath() const;
    /// the profile's save-game folder
    nString GetSaveGameDirectory() const;
    /// the save game of a name
    nString GetSaveGamePath(const nString& saveGameName) const;

private:
    nString name;
};
} // namespace Loader
