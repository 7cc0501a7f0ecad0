//------------------------------------------------------------------------------
//  sequencer/pointlighttrackbar.cc
//------------------------------------------------------------------------------
#include "sequencer/pointlighttrackbar.h"
#include "graphics/level.h"
#include "graphics/lightentity.h"
#include "graphics/server.h"
#include "sequencer/xmlattrparser.h"
#include "xml/nstream.h"

namespace Sequencer
{
// Runs a point light with optional flicker, plus a dummy entity that marks it in the editor.
// ParseAttributes fills the animated values and flags, then SetupLight creates the light hidden,
// attaches it to the level and links the flicker to it. OnFrame places the light, rebuilds its
// parameters and updates the flicker, while activation only switches visibility. The light entity
// is used there without a null test, so these methods need a successful parse before them and no
// Discard in between.
FrameworkImplementClass(Sequencer::PointLightTrackBar, Sequencer::TrackBar);

namespace
{
/// the uniform scale of the editor dummy
const float DummyScale = 0.2f;
} // namespace

PointLightTrackBar::PointLightTrackBar() :
    lightType(nLight::Point),
    castShadows(false),
    flickerEnabled(false),
    forceVisible(false),
    updated(false),
    enableGraphicDummy(true)
{
    this->color.SetValue(vector4(1.0f, 1.0f, 1.0f, 1.0f));
    // The single values here stand only while the document does not name them: parsing one
    // replaces the whole component.
    this->intensity.value = 1.0f;
    this->range.value = 10.0f;
    this->shadowIntensity.value = 0.5f;
    this->flickerFrequency.value = 5.0f;
    this->flickerIntensity.value = 0.5f;
    this->flickerPosition.value = 0.25f;
    this->scale.SetValue(vector3(1.0f, 1.0f, 1.0f));
}

PointLightTrackBar::~PointLightTrackBar()
{
}

float
PointLightTrackBar::ValueAt(const AnimatedComponent& component, float frame) const
{
    // The one place that picks curve or constant for single values, so that light and flicker
    // settings switch together within a frame.
    return this->UsesCurves(this->updated) ? component.GetValue(frame) : component.value;
}

bool
PointLightTrackBar::ShowsDummy() const
{
    // The document can turn the dummy off with enableGraphicDummy, and outside editing it stays
    // hidden whatever the document says.
    return IsEditing() && this->enableGraphicDummy;
}

void
PointLightTrackBar::OnFrame(float frame)
{
    this->lightEntity->SetTransform(this->WorldMatrix(this->LocalMatrixAt(frame, this->updated, this->translation, this->rotation, this->scale)));
    this->UpdateLight(frame);
    this->UpdateFlicker(frame);
    // Comes after the light and flicker settings, so that the flicker works with the values of
    // this frame and not the last.
    this->flicker.Update();
    if (this->graphicsEntity.isvalid())
    {
        // Only the position is taken over: the dummy has a fixed size and does not show the
        // light's rotation.
        const vector3 position = this->UsesCurves(this->updated) ? this->translation.GetValue(frame) : this->translation.GetConstantValue();
        this->graphicsEntity->SetTransform(this->WorldMatrix(DummyMatrix(position, DummyScale)));
        this->graphicsEntity->SetVisible(this->ShowsDummy());
    }
    // Must stay last, since the placement, the light, the flicker and the dummy all read the flag
    // during this frame.
    this->updated = true;
}

void
PointLightTrackBar::OnEditFrame(float /*frame*/)
{
    if (this->graphicsEntity.isvalid())
    {
        this->graphicsEntity->SetVisible(this->ShowsDummy());
        // On a still frame the light takes the dummy's transform, so a dummy moved in the editor
        // carries its light along. The next OnFrame places both from the bar's own parameters
        // again.
        this->lightEntity->SetTransform(this->graphicsEntity->GetTransform());
    }
}

void
PointLightTrackBar::OnActivate()
{
    this->lightEntity->SetVisible(true);
    if (this->ShowsDummy() && this->graphicsEntity.isvalid())
    {
        this->graphicsEntity->SetVisible(true);
    }
    TrackBar::OnActivate();
}

void
PointLightTrackBar::OnDeactivate()
{
    this->lightEntity->SetVisible(false);
    if (this->graphicsEntity.isvalid())
    {
        this->graphicsEntity->SetVisible(false);
    }
    TrackBar::OnDeactivate();
}

bool
PointLightTrackBar::ParseAttributes(nStream& stream)
{
    this->dummyName = "dummies/dummy_point_light";
    struct AnimatedName
    {
        const char* name;
        AnimatedComponent* target;
    };
    // Maps document names to members of this bar; a new animated value needs only another row. The
    // names must differ from those in the flag table, because this table is searched first and a
    // match returns at once.
    const AnimatedName animated[] = { { "intensity", &this->intensity }, { "range", &this->range },
        { "shadowintensity", &this->shadowIntensity }, { "flickerfrequency", &this->flickerFrequency },
        { "flickerintensity", &this->flickerIntensity }, { "flickerposition", &this->flickerPosition } };
    struct FlagName
    {
        const char* name;
        bool* target;
    };
    const FlagName flags[] = { { "shadow", &this->castShadows }, { "flicker", &this->flickerEnabled },
        { "enableGraphicDummy", &this->enableGraphicDummy }, { "forceVisible", &this->forceVisible } };
    const bool ok = ParseAttributeList(stream, [&](const nString& name) {
        if (name == "lighttrans")
        {
            return XmlAttrParser::ParseAnimatedTransform(stream, this->translation, this->rotation, this->scale);
        }
        if (name == "color")
        {
            return XmlAttrParser::ParseAnimatedVector4(stream, this->color);
        }
        for (const AnimatedName& entry : animated)
        {
            if (name == entry.name)
            {
                *entry.target = AnimatedComponent();
                // The component was reset just above, so nothing of the default or of an earlier
                // child with the same name remains.
                return XmlAttrParser::ParseAnimatedValue(stream, *entry.target, false);
            }
        }
        for (const FlagName& entry : flags)
        {
            if (name == entry.name)
            {
                if (!XmlAttrParser::RequireAttrs(stream, { "value" }))
                {
                    return false;
                }
                *entry.target = stream.GetBool("value");
            }
        }
        // Reached by flags that were read and by unknown names, which are skipped without an
        // error.
        return true;
    });
    if (!ok)
    {
        return false;
    }
    // Waits for the whole list, because the light is built from all values at once and their order
    // in the document is free.
    this->SetupLight();
    this->updated = false;
    return true;
}

void
PointLightTrackBar::Abort()
{
    this->OnDeactivate();
    TrackBar::Abort();
}

void
PointLightTrackBar::Discard()
{
    if (this->lightEntity.isvalid())
    {
        RemoveFromLevel(this->lightEntity.get());
        // The flicker was given this light in SetupLight, so it is detached before the bar drops
        // its reference and cannot go on using a light that was given up.
        this->flicker.SetLightEntity(nullptr);
        this->lightEntity = nullptr;
    }
    if (this->graphicsEntity.isvalid())
    {
        RemoveFromLevel(this->graphicsEntity.get());
        this->graphicsEntity = nullptr;
    }
    TrackBar::Discard();
}

void
PointLightTrackBar::SetupLight()
{
    const matrix44 local = LocalMatrix(this->translation.GetValue(0.0f), this->rotation.GetValue(0.0f), this->scale.GetValue(0.0f));
    this->lightEntity = Graphics::LightEntity::Create();
    // Hidden before it is attached, so the light does not shine until OnActivate shows it.
    this->lightEntity->SetVisible(false);
    // The parameters for frame 0 are filled in before the level receives the light.
    this->UpdateLight(0.0f);
    this->lightEntity->SetGlobal(this->forceVisible);
    this->lightEntity->SetTransform(this->GlobalMatrix(local));
    Graphics::Level* graphicsLevel = Graphics::Server::Instance()->GetLevel();
    // A level must exist before a light bar is parsed.
    n_assert(graphicsLevel);
    graphicsLevel->AttachEntity(this->lightEntity.get());
    this->flicker.SetLightEntity(this->lightEntity.get());
    this->UpdateFlicker(0.0f);
    // An existing dummy is kept, so a repeated call does not make a second one.
    if (!this->graphicsEntity.isvalid())
    {
        const matrix44 dummy = DummyMatrix(this->translation.GetValue(0.0f), DummyScale);
        this->graphicsEntity = CreateHiddenEntity(this->dummyName, this->GlobalMatrix(dummy), false);
    }
}

void
PointLightTrackBar::UpdateLight(float frame)
{
    this->light.SetType((nLight::Type)this->lightType);
    const bool curves = this->UsesCurves(this->updated);
    // Colours run from 0 to 255 in curves and constants alike. The choice is stored once because
    // the alpha below depends on it too.
    const vector4 c = curves ? this->color.GetValue(frame) : this->color.GetConstantValue();
    // the constants are always opaque
    const float alpha = curves ? (c.w / 255.0f) : 1.0f;
    const float i = this->ValueAt(this->intensity, frame);
    // With colour (255, 51, 0) and intensity 2 the result is (2.0, 0.4, 0.0). Nothing is clamped,
    // so an intensity above 1 can push channels past 1, and alpha is scaled as well.
    const vector4 lit(c.x / 255.0f * i, c.y / 255.0f * i, c.z / 255.0f * i, alpha * i);
    this->light.SetDiffuse(lit);
    this->light.SetSpecular(lit);
    this->light.SetAmbient(vector4(0.0f, 0.0f, 0.0f, 1.0f));
    this->light.SetCastShadows(this->castShadows);
    this->light.SetShadowIntensity(this->ValueAt(this->shadowIntensity, frame));
    this->light.SetRange(this->ValueAt(this->range, frame));
    // Handed over last, when all parameters of the frame are in place.
    this->lightEntity->SetLight(this->light);
}

void
PointLightTrackBar::UpdateFlicker(float frame)
{
    // The settings are passed on even while flicker is disabled, so the flicker object always
    // learns the current state of the flag.
    this->flicker.SetEnabled(this->flickerEnabled);
    this->flicker.SetFrequency(this->ValueAt(this->flickerFrequency, frame));
    this->flicker.SetIntensity(this->ValueAt(this->flickerIntensity, frame));
    this->flicker.SetPosition(this->ValueAt(this->flickerPosition, frame));
}

Graphics::Entity*
PointLightTrackBar::GetDummyEntity() const
{
    // Depends on editing alone: a dummy that enableGraphicDummy keeps hidden is still returned
    // here.
    return IsEditing() ? this->graphicsEntity.GetRaw() : nullptr;
}

Graphics::LightEntity*
PointLightTrackBar::GetLightEntity() const
{
    // Null until SetupLight has run and again after Discard.
    return this->lightEntity.GetRaw();
}

const AnimatedParameter<3>*
PointLightTrackBar::GetTranslationParameter() const
{
    // Points at the live member, so it stays valid as long as the bar exists and shows the values
    // of a later parse.
    return &this->translation;
}

const AnimatedParameter<3>*
PointLightTrackBar::GetRotationParameter() const
{
    return &this->rotation;
}
} // namespace Sequencer
