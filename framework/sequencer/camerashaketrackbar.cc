//------------------------------------------------------------------------------
//  sequencer/camerashaketrackbar.cc
//------------------------------------------------------------------------------
#include "sequencer/camerashaketrackbar.h"
#include "graphics/entity.h"
#include "sequencer/track.h"
#include "sequencer/tracksequencer.h"
#include "sequencer/xmlattrparser.h"
#include "vfx/shakeeffect.h"
#include "vfx/vfxserver.h"
#include "xml/nstream.h"

namespace Sequencer
{
// Starts a shake effect on the visual-effects server when the bar is activated and keeps an editor
// dummy at the shake's place. Parsing fills the placement and strength fields, creates the hidden
// dummy and derives the duration, so it has to come before activation for the shake to use the
// sequence's data. The frame callbacks touch only the dummy, whose visibility follows the editing
// state. Discarding takes the dummy out of the level.
FrameworkImplementClass(Sequencer::CameraShakeTrackBar, Sequencer::TrackBar);

namespace
{
/// the uniform scale of the editor dummy
const float DummyScale = 0.4f;
} // namespace

CameraShakeTrackBar::CameraShakeTrackBar() :
    translation(0.0f, 0.0f, 0.0f),
    scale(1.0f, 1.0f, 1.0f),
    rotation(0.0f, 0.0f, 0.0f),
    startDelay(0.0),
    duration(0.0),
    range(1.0f),
    intensity(1.0f),
    updated(false)
{
}

CameraShakeTrackBar::~CameraShakeTrackBar()
{
}

void
CameraShakeTrackBar::OnFrame(float /*frame*/)
{
    if (this->graphicsEntity.isvalid())
    {
        this->graphicsEntity->SetTransform(this->WorldMatrix(DummyMatrix(this->translation, DummyScale)));
        // Visibility is set again on every frame, so switching editing on or off during playback
        // shows at the next frame.
        this->graphicsEntity->SetVisible(IsEditing());
    }
    this->updated = true;
}

void
CameraShakeTrackBar::OnEditFrame(float /*frame*/)
{
    if (this->graphicsEntity.isvalid())
    {
        this->graphicsEntity->SetVisible(IsEditing());
    }
}

void
CameraShakeTrackBar::OnActivate()
{
    // Each activation creates its own effect, and the bar keeps no pointer to it. Later changes to
    // the fields therefore reach only the next shake. The effect gets all its values before it is
    // attached.
    Ptr<VFX::ShakeEffect> shake = VFX::ShakeEffect::Create();
    shake->SetTransform(this->WorldMatrix(LocalMatrix(this->translation, this->rotation, this->scale)));
    shake->SetStartDelay(this->startDelay);
    shake->SetDuration(this->duration);
    shake->SetRange(this->range);
    shake->SetIntensity(this->intensity);
    VFX::VfxServer::Instance()->AttachEffect(shake.get());
    if (IsEditing() && this->graphicsEntity.isvalid())
    {
        this->graphicsEntity->ResetActivationTime();
        this->graphicsEntity->SetVisible(true);
    }
    TrackBar::OnActivate();
}

void
CameraShakeTrackBar::OnDeactivate()
{
    if (this->graphicsEntity.isvalid())
    {
        this->graphicsEntity->SetVisible(false);
    }
    TrackBar::OnDeactivate();
}

bool
CameraShakeTrackBar::ParseAttributes(nStream& stream)
{
    // SetupDummy returns early on an empty name, so the name has to be set before it is called
    // below.
    this->dummyName = "dummies/dummy_camera";
    const bool ok = ParseAttributeList(stream, [this, &stream](const nString& name) {
        if (name == "shaketrans")
        {
            return XmlAttrParser::ParseTransform(stream, this->translation, this->rotation, this->scale);
        }
        // Unknown names are passed over without failing the parse. Past this test only the three
        // numeric names remain, which is why the last branch below can take "intensity" for
        // granted.
        if ((name != "startdelay") && (name != "range") && (name != "intensity"))
        {
            return true;
        }
        if (!XmlAttrParser::RequireAttrs(stream, { "value" }))
        {
            return false;
        }
        const float value = stream.GetFloat("value");
        if (name == "startdelay")
        {
            this->startDelay = value;
        }
        else if (name == "range")
        {
            this->range = value;
        }
        else
        {
            this->intensity = value;
        }
        return true;
    });
    if (!ok)
    {
        return false;
    }
    this->SetupDummy();
    // The bar must already belong to a track with a sequencer, and its frames must be known. A bar
    // from frame 50 to 90 at 25 frames a second lasts 40 / 25 = 1.6 seconds; the cast to double
    // keeps the fraction.
    this->duration = double(this->GetEndFrame() - this->GetStartFrame()) / this->GetTrack()->GetSequencer()->GetFramesPerSecond();
    this->updated = false;
    return true;
}

void
CameraShakeTrackBar::Abort()
{
    this->OnDeactivate();
    TrackBar::Abort();
}

void
CameraShakeTrackBar::Discard()
{
    if (this->graphicsEntity.isvalid())
    {
        // The entity leaves the level while the pointer still refers to it; clearing the pointer
        // first would leave nothing to remove.
        RemoveFromLevel(this->graphicsEntity.get());
        this->graphicsEntity = nullptr;
    }
    TrackBar::Discard();
}

void
CameraShakeTrackBar::SetupDummy()
{
    if (this->dummyName.IsEmpty())
    {
        return;
    }
    this->graphicsEntity = CreateHiddenEntity(this->dummyName, this->GlobalMatrix(DummyMatrix(this->translation, DummyScale)), false);
}

Graphics::Entity*
CameraShakeTrackBar::GetDummyEntity() const
{
    return IsEditing() ? this->graphicsEntity.GetRaw() : nullptr;
}
} // namespace Sequencer
