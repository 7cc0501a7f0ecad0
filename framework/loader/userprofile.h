#pragma once
//------------------------------------------------------------------------------
//  Loader::UserProfile
//
//  A player's profile: a folder under the profile root holding the profile
//  document "profile.xml", the game database and the save games.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "util/array.h"
#include "util/nstring.h"
#include "xml/nstream.h"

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
    /// the names of the folders directly under the profile root
    static Util::Array<nString> GetRootFolderNames();
    /// true when a name may become a file or folder name (no "/", "\", ":" or "..", not empty)
    static bool IsValidFileName(const nString& name);

    /// true when the current node of the profile document has an attribute
    bool HasAttr(const nString& attrName) const;
    /// the profile folder
    nString GetProfileDirectory() const;
    /// the profile's game database
    nString GetDatabasePath() const;
    /// the profile's save-game folder
    nString GetSaveGameDirectory() const;
    /// the save game of a name
    nString GetSaveGamePath(const nString& saveGameName) const;

    /// reset the profile's settings (nothing to reset here)
    virtual void SetToDefault();
    /// read or create the profile document; false when the name is no valid file name or the document cannot be opened
    virtual bool Open();
    /// write the profile document back and close it
    virtual void Close();
    /// true while the profile document is open
    bool IsOpen() const;

protected:
    /// destructor
    virtual ~UserProfile();
    /// read or create a document with the root element "Profile"
    bool OpenDocument(const nString& path);

    nString name;
    nStream stream;
};
} // namespace Loader
