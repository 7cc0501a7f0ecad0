//------------------------------------------------------------------------------
//  sequencer/charactertrackbar.cc
//------------------------------------------------------------------------------
#include "sequencer/charactertrackbar.h"
#include "graphics/charentity.h"
#include "sequencer/track.h"
#include "sequencer/tracksequencer.h"
#include "sequencer/xmlattrparser.h"
#include "xml/nstream.h"

namespace Sequencer
{
// Reads a character bar's attributes into fields and makes a character entity from them, which
// goes to the base bar through SetCharacterEntity. ParseAttributes passes each name to
// ParseAttribute and calls SetupCharacterEntity only after the whole list is read, because the
// entity needs the final resource, skin list and clip. A handled name without its value, or a
// refused resource, makes the whole parse fail.
FrameworkImplementClass(Sequencer::CharacterTrackBar, Sequencer::CharacterBaseTrackBar);

CharacterTrackBar::CharacterTrackBar()
{
}

CharacterTrackBar::~CharacterTrackBar()
{
}

bool
CharacterTrackBar::ParseAttributes(nStream& stream)
{
    if (!ParseAttributeList(stream, [this, &stream](const nString& name) { return this->ParseAttribute(stream, name); }))
    {
        return false;
    }
    return this->SetupCharacterEntity();
}

bool
CharacterTrackBar::ParseAttribute(nStream& stream, const nString& name)
{
    if (name == "graphicstrans")
    {
        return XmlAttrParser::ParseAnimatedTransform(stream, this->translation, this->rotation, this->scale);
    }
    static const char* const valueNames[] = { "characterobject", "characterset", "fadein", "animOffset", "forceVisible", "animSpeed" };
    bool known = false;
    for (const char* valueName : valueNames)
    {
        known = known || (name == valueName);
    }
    // Names not handled here succeed before the value check, so they may lack a "value" without
    // refusing the element.
    if (!known)
    {
        return true;
    }
    if (!XmlAttrParser::RequireAttrs(stream, { "value" }))
    {
        return false;
    }
    // Document times are whole frames, and dividing by the rate gives seconds: at 25 frames per
    // second a fadein of 10 becomes 0.4. The bar must already belong to a track with a sequencer.
    const float fps = (float)this->GetTrack()->GetSequencer()->GetFramesPerSecond();
    if (name == "characterobject")
    {
        this->ParseCharacterObject(stream.GetString("value"));
    }
    else if (name == "characterset")
    {
        // ParseCharacterObject writes this field too, so whichever of the two attributes is read
        // later wins.
        this->characterSet = stream.GetString("value");
    }
    else if (name == "fadein")
    {
        this->fadeInTime = (float)stream.GetInt("value") / fps;
    }
    else if (name == "animOffset")
    {
        this->animOffset = (float)stream.GetInt("value") / fps;
    }
    else if (name == "forceVisible")
    {
        this->forceVisible = stream.GetBool("value");
    }
    else
    {
        this->animSpeed = stream.GetInt("value");
    }
    return true;
}

void
CharacterTrackBar::ParseCharacterObject(const nString& value)
{
    const Util::Array<nString> parts = value.Tokenize("/");
    // "knight/default/walk" gives the resource "characters/knight", the skin list "default" and
    // the clip "walk". Parts after the third are ignored.
    if (parts.Size() < 3)
    {
        if (!value.IsEmpty())
        {
            n_printf("Sequencer::CharacterTrackBar: characterobject '%s' is not character/skin list/clip; ignored\n", value.Get());
        }
        return;
    }
    this->characterResource.Format("characters/%s", parts[0].Get());
    this->characterSet = parts[1];
    this->animation = parts[2];
}

bool
CharacterTrackBar::SetupCharacterEntity()
{
    // A bar without a clip or a character is valid: it makes no entity and still returns true.
    if (!this->animation.IsEmpty() && !this->characterResource.IsEmpty() && (this->animation != "empty") &&
        (this->characterResource != "empty"))
    {
        // the name may come from a remote tool: it must not leave the data folders or name nothing
        if (!IsGraphicsResource(this->characterResource))
        {
            return false;
        }
        Ptr<Graphics::CharEntity> output = Graphics::CharEntity::Create();
        n_assert(output.isvalid());
        output->SetResourceName(this->characterResource);
        output->SetCharacterSet(this->characterSet);
        this->SetCharacterEntity(output.get());
    }
    // Set whether or not an entity was made, but not when the resource was refused above.
    this->directClipName = true;
    return true;
}
} // namespace Sequencer
