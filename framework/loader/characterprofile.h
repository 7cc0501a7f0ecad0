#pragma once
//------------------------------------------------------------------------------
//  Loader::CharacterProfile
//
//  The document of one character, kept in the "character" folder of the
//  current user profile.
//------------------------------------------------------------------------------
#include "loader/userprofile.h"

namespace Loader
{
class CharacterProfile : public UserProfile
{
    FrameworkDeclareClass(CharacterProfile);

public:
    using UserProfile::Open;
    /// read or create the document of a character; false when the name is no valid file name or the document cannot be opened
    virtual bool Open(const nString& characterName);
    /// the character document of the loader server's current user profile
    static nString GetCharacterPath(const nString& characterName);

protected:
    /// destructor
    virtual ~CharacterProfile();
};
} // namespace Loader
