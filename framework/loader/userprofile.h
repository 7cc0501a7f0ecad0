#pragma once
//------------------------------------------------------------------------------
//  Loader::UserProfile
//
//  A player's profile: a folder under the profile root holding the profile
//  document "profile.xml", the game database and the save games. A document
//  that cannot be read, or whose root is no "Profile" element, is kept
//  beside under the first free name "<file>.damaged", "<file>.damaged.2" ...
//  and a fresh document is used instead; the player is told of it, and of a
//  document that could not be written back.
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

    /// constructor
    UserProfile();

    /// reset the profile's settings (nothing to reset here)
    virtual void SetToDefault();
    /// read or create the profile document; false when the name is no valid file name
    virtual bool Open();
    /// write the profile document back and close it; a failed write keeps the file as it was
    virtual void Close();
    /// true while the profile document is open
    bool IsOpen() const;

protected:
    /// destructor
    virtual ~UserProfile();
    /// read or create a document with the root element "Profile", a fresh one when it cannot be read
    bool OpenDocument(const nString& path);

    nString name;
    nStream stream;

private:
    /// the most kept copies of unreadable documents looked for beside a document
    static const int MaxKeptCopies = 1000;

    /// open the stream's document with its "Profile" root current, creating it when missing; false and closed
    /// when it cannot be read or has another root
    bool OpenReadableDocument();
    /// move the stream's file to the first free name for a kept copy; that name, empty when it stays
    nString KeepUnreadableDocument() const;
    /// a new document with an empty "Profile" element, current
    void OpenFreshDocument();

    /// false when the document is not to be written back (an unreadable file that could not be kept)
    bool writeBack;
};
} // namespace Loader
