//------------------------------------------------------------------------------
//  sequencer/playsoundtrackbar.cc
//------------------------------------------------------------------------------
#include "sequencer/playsoundtrackbar.h"
#include "audio/audioentity.h"
#include "audio/audioserver.h"
#include "graphics/entity.h"
#include "sequencer/xmlattrparser.h"
#include "xml/nstream.h"

namespace Sequencer
{
// Steers one sound on the audio server and one dummy entity that marks its place in the editor.
// ParseAttributes fills the fields and SetupSound then makes both objects; OnActivate starts the
// sound, OnFrame updates volume and placement, and OnDeactivate stops the sound and hides the
// dummy. The sound exists only when a cue was named, while the dummy is requested either way, so
// each is tested on its own before use.
FrameworkImplementClass(Sequencer::PlaySoundTrackBar, Sequencer::TrackBar);

namespace
{
/// the uniform scale of the editor dummy
const float DummyScale = 0.4f;

/// the cue of a "bank/cue" text; any other text whole
nString
CueName(const nString& text)
{
    Util::Array<nString> parts = text.Tokenize("/");
    // "music/theme" gives "theme". "theme" has one part and "a/b/c" has three, so both are
    // returned unchanged.
    return (2 == parts.Size()) ? parts[1] : text;
}
} // namespace

PlaySoundTrackBar::PlaySoundTrackBar() :
    ambient(true),
    updated(false)
{
    this->scale.SetValue(vector3(1.0f, 1.0f, 1.0f));
    this->volume.value = 1.0f;
}

PlaySoundTrackBar::~PlaySoundTrackBar()
{
}

void
PlaySoundTrackBar::OnFrame(float frame)
{
    if (this->sound.isvalid())
    {
        // Volumes are percentages and the sound takes a fraction: 80 becomes 0.8.
        this->sound->SetVolume(this->volume.GetValue(frame) / 100.0f);
        this->sound->SetAmbient(this->ambient);
        this->sound->SetTransform(this->WorldMatrix(this->LocalMatrixAt(frame, this->updated, this->translation, this->rotation, this->scale)));
    }
    if (this->graphicsEntity.isvalid())
    {
        // The dummy follows only the translation and keeps its fixed size, so the sound's rotation
        // and scale do not show on it. The curve or constant choice is made here because
        // LocalMatrixAt is not used for it.
        const vector3 position = this->UsesCurves(this->updated) ? this->translation.GetValue(frame) : this->translation.GetConstantValue();
        this->graphicsEntity->SetTransform(this->WorldMatrix(DummyMatrix(position, DummyScale)));
        // Asked anew on every frame, so switching editing on or off while the bar runs shows or
        // hides the dummy on the next one.
        this->graphicsEntity->SetVisible(IsEditing());
    }
    // Comes last because the sound and the dummy above must both see the same flag.
    this->updated = true;
}

void
PlaySoundTrackBar::OnEditFrame(float /*frame*/)
{
    if (this->graphicsEntity.isvalid())
    {
        this->graphicsEntity->SetVisible(IsEditing());
    }
}

void
PlaySoundTrackBar::OnActivate()
{
    if (this->sound.isvalid())
    {
        this->sound->UpdateSound();
    }
    if (IsEditing() && this->graphicsEntity.isvalid())
    {
        this->graphicsEntity->SetVisible(true);
    }
    TrackBar::OnActivate();
}

void
PlaySoundTrackBar::OnDeactivate()
{
    if (this->sound.isvalid())
    {
        this->sound->Stop();
    }
    if (this->graphicsEntity.isvalid())
    {
        this->graphicsEntity->SetVisible(false);
    }
    TrackBar::OnDeactivate();
}

bool
PlaySoundTrackBar::ParseAttributes(nStream& stream)
{
    // Has to be set before SetupSound, which makes the dummy from this name.
    this->dummyName = "dummies/dummy_sound_music";
    const bool ok = ParseAttributeList(stream, [this, &stream](const nString& name) {
        if (name == "soundpos")
        {
            return XmlAttrParser::ParseAnimatedTransform(stream, this->translation, this->rotation, this->scale);
        }
        if (name == "volume")
        {
            // Drops the constructor's default and any earlier volume with its graph, so the last
            // volume child counts alone.
            this->volume = AnimatedComponent();
            return XmlAttrParser::ParseAnimatedValue(stream, this->volume, false);
        }
        if ((name != "soundname") && (name != "ambientsound"))
        {
            return true;
        }
        if (!XmlAttrParser::RequireAttrs(stream, { "value" }))
        {
            return false;
        }
        if (name == "soundname")
        {
            this->soundName = CueName(stream.GetString("value"));
        }
        else
        {
            this->ambient = stream.GetBool("value");
        }
        return true;
    });
    if (!ok)
    {
        return false;
    }
    // Needs the complete attribute list, because cue, placement, volume and ambient flag may
    // arrive in any order.
    this->SetupSound();
    this->updated = false;
    return true;
}

void
PlaySoundTrackBar::Abort()
{
    this->OnDeactivate();
    TrackBar::Abort();
}

void
PlaySoundTrackBar::Discard()
{
    if (this->sound.isvalid())
    {
        // A sound that is no longer active is not removed from the server again, but the bar's
        // reference is dropped in both cases.
        if (this->sound->IsActive())
        {
            Audio::AudioServer::Instance()->RemoveAudioEntity(this->sound.get());
        }
        this->sound = nullptr;
    }
    if (this->graphicsEntity.isvalid())
    {
        RemoveFromLevel(this->graphicsEntity.get());
        this->graphicsEntity = nullptr;
    }
    TrackBar::Discard();
}

void
PlaySoundTrackBar::SetupSound()
{
    // A bar without a cue is valid and gets only the dummy.
    if (!this->soundName.IsEmpty())
    {
        Audio::AudioServer* audioServer = Audio::AudioServer::Instance();
        this->sound = audioServer->CreateAudioEntity();
        n_assert(this->sound.isvalid());
        this->sound->SetResourceName(this->soundName);
        audioServer->AttachAudioEntity(this->sound.get());
        const matrix44 local = LocalMatrix(this->translation.GetValue(0.0f), this->rotation.GetValue(0.0f), this->scale.GetValue(0.0f));
        // Placement and volume are set for frame 0 here, so the sound already has them if it is
        // started before the first OnFrame.
        this->sound->SetTransform(this->GlobalMatrix(local));
        this->sound->SetVolume(this->volume.GetValue(0.0f) / 100.0f);
        this->sound->SetAmbient(this->ambient);
    }
    const matrix44 dummy = DummyMatrix(this->translation.GetValue(0.0f), DummyScale);
    // Made outside the editor as well, but hidden; the frame methods show it only while editing.
    this->graphicsEntity = CreateHiddenEntity(this->dummyName, this->GlobalMatrix(dummy), false);
}

Graphics::Entity*
PlaySoundTrackBar::GetDummyEntity() const
{
    // Null outside editing even though the entity exists, so callers cannot tell from this whether
    // one was made.
    return IsEditing() ? this->graphicsEntity.GetRaw() : nullptr;
}

Audio::AudioEntity*
PlaySoundTrackBar::GetSound() const
{
    return this->sound.GetRaw();
}

const AnimatedParameter<3>*
PlaySoundTrackBar::GetTranslationParameter() const
{
    return &this->translation;
}
} // namespace Sequencer
