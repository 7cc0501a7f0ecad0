#pragma once
//------------------------------------------------------------------------------
//  Sequencer::CharacterTrackBar
//
//  The character bar of the documents: reads the character, its skin list,
//  the clip, the placement and the clip's timing, then makes the character
//  entity.
//------------------------------------------------------------------------------
#include "sequencer/characterbasetrackbar.h"

namespace Sequencer
{
class CharacterTrackBar : public CharacterBaseTrackBar
{
    FrameworkDeclareClass(CharacterTrackBar);

public:
    /// constructor
    CharacterTrackBar();

    /// read the character's attributes, then make the character entity
    bool ParseAttributes(nStream& stream) override;
    /// make the character entity when a character and a clip are named; false when the character's resource
    /// leaves the data folders or does not exist
    bool SetupCharacterEntity();

    /// "characters/" + the character's name
    const nString& GetCharacterResource() const;
    /// the skin list
    const nString& GetCharacterSet() const;

protected:
    /// destructor
    virtual ~CharacterTrackBar();

private:
    /// read "character/skin list/clip"; an empty value or one of fewer parts changes nothing
    void ParseCharacterObject(const nString& value);
    /// read one named attribute; false refuses the element
    bool ParseAttribute(nStream& stream, const nString& name);

    nString characterResource;
    nString characterSet;
};
FrameworkRegisterClass(CharacterTrackBar);

//------------------------------------------------------------------------------
inline const nString&
CharacterTrackBar::GetCharacterResource() const
{
    return this->characterResource;
}

inline const nString&
CharacterTrackBar::GetCharacterSet() const
{
    return this->characterSet;
}
} // namespace Sequencer
