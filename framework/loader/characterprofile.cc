//------------------------------------------------------------------------------
//  loader/characterprofile.cc
//------------------------------------------------------------------------------
#include "loader/characterprofile.h"
#include "loader/loaderserver.h"

namespace Loader
{
// Builds a character's XML path below the current user profile's directory and opens that document
// through the base class.
FrameworkImplementClass(Loader::CharacterProfile, Loader::UserProfile);

CharacterProfile::~CharacterProfile()
{
}

nString
CharacterProfile::GetCharacterPath(const nString& characterName)
{
    nString path;
    path.Format("%s/character/", LoaderServer::Instance()->GetUserProfile()->GetProfileDirectory().Get());
    return path + characterName + ".xml";
}

bool
CharacterProfile::Open(const nString& characterName)
{
    // Both the character's and the user profile's name must pass before a path is built; if either
    // fails, no document is opened or created.
    if (!IsValidFileName(characterName) || !IsValidFileName(LoaderServer::Instance()->GetUserProfile()->GetName()))
    {
        return false;
    }
    return this->OpenDocument(GetCharacterPath(characterName));
}
} // namespace Loader
