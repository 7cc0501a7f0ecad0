//------------------------------------------------------------------------------
//  sequencer/ambiencebubbletrackbar.cc
//------------------------------------------------------------------------------
#include "sequencer/ambiencebubbletrackbar.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "message/entitymessages.h"
#include "message/cameramessages.h"
#include "message/dispatcher.h"
#include "sequencer/xmlattrparser.h"
#include "xml/nstream.h"

namespace Sequencer
{
// Gives a sequence bar its own ambience bubble entity and animates it frame by frame.
// ParseAttributes fills two dictionaries, floats and colours keyed by attribute id, through the
// name table and ParseParameter. OnActivate then creates, attaches and enables the entity, OnFrame
// evaluates the stored values into it and notifies it by message, and OnDeactivate disables and
// deletes it. These steps share bubbleEntity, which is set on activation and cleared on
// deactivation; without it OnFrame does nothing.
FrameworkImplementClass(Sequencer::AmbienceBubbleTrackBar, Sequencer::TrackBar);

namespace
{
/// a document name and the attribute it feeds
struct BubbleParameter
{
    const char* name;
    const char* attrName;
    // Selects parser and dictionary: four components into colorParameters when true, one scalar
    // into floatParameters when false.
    bool isColor;
};

// Names are matched exactly. The attribute is not always the document name with a capital:
// fadeTime feeds PEFadeTime and skyBloomIntensity feeds SkyBloomScale. balance takes the colour
// path, so it too has four components and is divided by 255.
const BubbleParameter BubbleParameters[] = {
    { "fogHeight", "FogHeight", false },
    { "fogFarDist", "FogFarDist", false },
    { "fogNearDist", "FogNearDist", false },
    { "fogIntensity", "FogIntensity", false },
    { "fogColor", "FogColor", true },
    { "brightPassThreshold", "BrightPassThreshold", false },
    { "bloomColor", "BloomColor", true },
    { "bloomScale", "BloomScale", false },
    { "balance", "Balance", true },
    { "saturation", "Saturation", false },
    { "primFogColor", "PrimFogColor", true },
    { "primFogIntensity", "PrimFogIntensity", false },
    { "primFogNearDist", "PrimFogNearDist", false },
    { "primFogFarDist", "PrimFogFarDist", false },
    { "primFogHeight", "PrimFogHeight", false },
    { "fogConeAngle", "FogConeAngle", false },
    { "focusDist", "FocusDist", false },
    { "focusLength", "FocusLength", false },
    { "skyContrast", "SkyContrast", false },
    { "skyBrightness", "SkyBrightness", false },
    { "lightIntensity", "LightIntensity", false },
    { "lightColor", "LightColor", true },
    { "lightOppositeColor", "LightOppositeColor", true },
    { "lightAmbient", "LightAmbient", true },
    { "backLightFactor", "BackLightFactor", false },
    { "lightShadowIntensity", "LightShadowIntensity", false },
    { "fadeTime", "PEFadeTime", false },
    { "skyBrightPassThreshold", "SkyBrightPassThreshold", false },
    { "skyBloomFade", "SkyBloomFade", false },
    { "skyBloomIntensity", "SkyBloomScale", false },
};

/// the blueprint category and template of the bubble entity
const char* const BubbleCategory = "AmbienceBubble";
const char* const BubbleTemplate = "Sphere";
/// the priority the bubble gets over the level's own bubbles
const int BubblePriority = 10000;

/// hand a message to an entity's properties
void
Deliver(Game::Entity* entity, Message::Msg* msg)
{
    entity->GetDispatcher()->HandleMessage(msg);
}

/// an enable or disable message
void
EnableBubble(Game::Entity* entity, bool enable)
{
    Ptr<Message::EnableAmbienceBubble> msg = Message::EnableAmbienceBubble::Create();
    msg->SetEnable(enable);
    Deliver(entity, msg.get());
}
} // namespace

AmbienceBubbleTrackBar::AmbienceBubbleTrackBar() :
    hasRun(false)
{
    // Components start with the constant 0, which suits translation and rotation, but a scale of 0
    // would collapse a bubble whose document gives no transform.
    this->scale.SetValue(vector3(1.0f, 1.0f, 1.0f));
}

AmbienceBubbleTrackBar::~AmbienceBubbleTrackBar()
{
}

void
AmbienceBubbleTrackBar::WriteAttributes(float frame)
{
    for (IndexT i = 0; i < this->colorParameters.Size(); i++)
    {
        // The graph is evaluated in 0..255 and scaled afterwards, so keys and constants share one
        // range: 127.5 becomes 0.5 and 255 becomes 1.0. The fourth component is scaled too.
        const vector4 c = this->colorParameters.ValueAtIndex(i).GetValue(frame);
        const vector4 color(c.x / 255.0f, c.y / 255.0f, c.z / 255.0f, c.w / 255.0f);
        this->bubbleEntity->SetVector4(Attr::Vector4AttrId(this->colorParameters.KeyAtIndex(i)), color);
    }
    for (IndexT i = 0; i < this->floatParameters.Size(); i++)
    {
        this->bubbleEntity->SetFloat(Attr::FloatAttrId(this->floatParameters.KeyAtIndex(i)), this->floatParameters.ValueAtIndex(i).GetValue(frame));
    }
}

void
AmbienceBubbleTrackBar::OnFrame(float frame)
{
    if (!this->bubbleEntity.isvalid())
    {
        return;
    }
    // The attributes are written before AttributesUpdated is delivered, so that a handler reading
    // them on that message finds this frame's values.
    this->WriteAttributes(frame);
    Ptr<Message::AttributesUpdated> updated = Message::AttributesUpdated::Create();
    Deliver(this->bubbleEntity.get(), updated.get());
    Ptr<Message::UpdateTransform> place = Message::UpdateTransform::Create();
    // hasRun is still false for the bar's first placement, which lets LocalMatrixAt tell it from
    // later ones; it must therefore be set after this call.
    place->SetTransform(this->WorldMatrix(this->LocalMatrixAt(frame, this->hasRun, this->translation, this->rotation, this->scale)));
    Deliver(this->bubbleEntity.get(), place.get());
    this->hasRun = true;
}

void
AmbienceBubbleTrackBar::OnActivate()
{
    static const Attr::IntAttrId priorityId(nString("AmbienceBubblePriority"));
    static const Attr::StringAttrId skyTextureId(nString("SkyTexture"));
    this->bubbleEntity = Managers::FactoryManager::Instance()->CreateEntityByTemplate(BubbleCategory, BubbleTemplate, Game::Entity::LivePool);
    n_assert(this->bubbleEntity.isvalid());
    // Priority and sky texture are set before the entity is attached, so they are in place when it
    // gets the enable message.
    this->bubbleEntity->SetInt(priorityId, BubblePriority);
    this->bubbleEntity->SetString(skyTextureId, this->skyTexture);
    Managers::EntityManager::Instance()->AttachEntity(this->bubbleEntity.get());
    EnableBubble(this->bubbleEntity.get(), true);
    TrackBar::OnActivate();
}

void
AmbienceBubbleTrackBar::OnDeactivate()
{
    if (this->bubbleEntity.isvalid())
    {
        // The disable message needs the entity, so it goes out before the deletion. Clearing the
        // pointer afterwards makes a second call skip this block.
        EnableBubble(this->bubbleEntity.get(), false);
        Managers::EntityManager::Instance()->DeleteEntity(this->bubbleEntity.get());
        this->bubbleEntity = nullptr;
    }
    TrackBar::OnDeactivate();
}

bool
AmbienceBubbleTrackBar::ParseParameter(nStream& stream, const nString& name)
{
    for (const BubbleParameter& parameter : BubbleParameters)
    {
        if (name != parameter.name)
        {
            continue;
        }
        const Attr::AttrId id(parameter.attrName);
        if (parameter.isColor)
        {
            AnimatedParameter<4> color;
            // Parsed into a local first, so a failed parse adds no half-read entry to the
            // dictionary.
            if (!XmlAttrParser::ParseAnimatedVector4(stream, color))
            {
                return false;
            }
            this->colorParameters.Add(id, color);
            return true;
        }
        AnimatedComponent value;
        if (!XmlAttrParser::ParseAnimatedValue(stream, value, false))
        {
            return false;
        }
        this->floatParameters.Add(id, value);
        return true;
    }
    // An unknown name is not an error, so a document may carry elements this bar has no use for.
    return true;
}

bool
AmbienceBubbleTrackBar::ParseAttributes(nStream& stream)
{
    // a reloaded element starts from no values, so that one it no longer names is no longer written
    this->floatParameters.Clear();
    this->colorParameters.Clear();
    const bool ok = ParseAttributeList(stream, [this, &stream](const nString& name) {
        if (name == "transform")
        {
            return XmlAttrParser::ParseAnimatedTransform(stream, this->translation, this->rotation, this->scale);
        }
        if (name == "skyTexture")
        {
            if (!XmlAttrParser::RequireAttrs(stream, { "value" }))
            {
                return false;
            }
            this->skyTexture = stream.GetString("value");
            return true;
        }
        return this->ParseParameter(stream, name);
    });
    if (!ok)
    {
        return false;
    }
    this->CopySequenceTransform();
    return true;
}

void
AmbienceBubbleTrackBar::Abort()
{
    this->OnDeactivate();
    TrackBar::Abort();
}

void
AmbienceBubbleTrackBar::Discard()
{
    // Checked here because OnDeactivate also calls the base class, even when there is no bubble to
    // remove.
    if (this->bubbleEntity.isvalid())
    {
        this->OnDeactivate();
    }
    TrackBar::Discard();
}

Game::Entity*
AmbienceBubbleTrackBar::GetBubbleEntity() const
{
    // The bar drops its own reference in OnDeactivate, so callers should not keep this raw pointer
    // past that.
    return this->bubbleEntity.GetRaw();
}
} // namespace Sequencer
