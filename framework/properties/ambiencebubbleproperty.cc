//------------------------------------------------------------------------------
//  properties/ambiencebubbleproperty.cc
//------------------------------------------------------------------------------
#include "properties/ambiencebubbleproperty.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "gfx2/ngfxserver2.h"
#include "managers/categorymanager.h"
#include "managers/debugmanager.h"
#include "message/cameramessages.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"
#include "posteffects/entity.h"
#include "posteffects/posteffectsentity.h"
#include "posteffects/posteffectsserver.h"

namespace Properties
{
// Turns an entity's attributes into a post-effect volume and passes later changes on to it.
// OnActivate creates the volume, shapes, places and fills it, and only then attaches it to the
// post-effects server; OnDeactivate removes it and drops the pointer. In between, HandleMessage
// passes on moves, attribute updates and switching, provided IsLiveWithVolume holds. Activation
// and messages share two helpers, PlaceVolume for the transform and LoadParameters for the values.
// The attribute ids come from one shared table, Attrs, which also supplies the list of category
// attributes.
FrameworkImplementClass(Properties::AmbienceBubbleProperty, Game::Property);

namespace
{
/// the attributes of the bubble, the thirty category attributes in the order they are added
struct BubbleAttrs
{
    // Members are initialised in declaration order, so the ids must stay above categoryIds, which
    // copies them. A new category attribute needs a member here, an entry and a larger size in
    // categoryIds, and a line in LoadParameters.
    Attr::FloatAttrId saturation{nString("Saturation")};
    Attr::Vector4AttrId balance{nString("Balance")};
    Attr::FloatAttrId bloomScale{nString("BloomScale")};
    Attr::Vector4AttrId bloomColor{nString("BloomColor")};
    Attr::FloatAttrId brightPassThreshold{nString("BrightPassThreshold")};
    Attr::Vector4AttrId fogColor{nString("FogColor")};
    Attr::FloatAttrId fogIntensity{nString("FogIntensity")};
    Attr::FloatAttrId fogNearDist{nString("FogNearDist")};
    Attr::FloatAttrId fogFarDist{nString("FogFarDist")};
    Attr::FloatAttrId fogHeight{nString("FogHeight")};
    Attr::Vector4AttrId primFogColor{nString("PrimFogColor")};
    Attr::FloatAttrId primFogIntensity{nString("PrimFogIntensity")};
    Attr::FloatAttrId primFogNearDist{nString("PrimFogNearDist")};
    Attr::FloatAttrId primFogFarDist{nString("PrimFogFarDist")};
    Attr::FloatAttrId primFogHeight{nString("PrimFogHeight")};
    Attr::FloatAttrId fogConeAngle{nString("FogConeAngle")};
    Attr::FloatAttrId focusDist{nString("FocusDist")};
    Attr::FloatAttrId focusLength{nString("FocusLength")};
    Attr::FloatAttrId skyContrast{nString("SkyContrast")};
    Attr::FloatAttrId skyBrightness{nString("SkyBrightness")};
    Attr::StringAttrId skyTexture{nString("SkyTexture")};
    Attr::FloatAttrId lightIntensity{nString("LightIntensity")};
    Attr::Vector4AttrId lightColor{nString("LightColor")};
    Attr::Vector4AttrId lightOppositeColor{nString("LightOppositeColor")};
    Attr::Vector4AttrId lightAmbient{nString("LightAmbient")};
    Attr::FloatAttrId backLightFactor{nString("BackLightFactor")};
    Attr::FloatAttrId lightShadowIntensity{nString("LightShadowIntensity")};
    Attr::FloatAttrId skyBloomScale{nString("SkyBloomScale")};
    Attr::FloatAttrId skyBloomFade{nString("SkyBloomFade")};
    Attr::FloatAttrId skyBrightPassThreshold{nString("SkyBrightPassThreshold")};

    // These five are not in categoryIds, so SetupCategoryAttrs does not add them. They configure
    // the volume itself rather than its parameters, and are read outside LoadParameters.
    Attr::BoolAttrId defaultEntity{nString("PEDefaultEntity")};
    Attr::StringAttrId shapeType{nString("PEShapeType")};
    Attr::FloatAttrId fadeTime{nString("PEFadeTime")};
    Attr::BoolAttrId enabled{nString("AmbienceBubbleEnabled")};
    Attr::IntAttrId priority{nString("AmbienceBubblePriority")};

    /// the category attributes in order
    const Attr::AttrId categoryIds[30] = { saturation, balance, bloomScale, bloomColor, brightPassThreshold,
        fogColor, fogIntensity, fogNearDist, fogFarDist, fogHeight, primFogColor, primFogIntensity, primFogNearDist,
        primFogFarDist, primFogHeight, fogConeAngle, focusDist, focusLength, skyContrast, skyBrightness, skyTexture,
        lightIntensity, lightColor, lightOppositeColor, lightAmbient, backLightFactor, lightShadowIntensity,
        skyBloomScale, skyBloomFade, skyBrightPassThreshold };
};

// The table is built on the first call and not during static initialisation; later calls return
// the same object.
const BubbleAttrs&
Attrs()
{
    static const BubbleAttrs attrs;
    return attrs;
}

/// the edge scale of a BigSphere volume
const float BigSphereScale = 10000.0f;
/// degrees to radians with pi as a float
const float DegToRad = 3.1415927f / 180.0f;
/// the display flag of the bubbles' debug shapes and their colour
const int DebugFlag = 0x10;
const vector4 DebugColor(1.0f, 0.0f, 0.5f, 0.25f);
} // namespace

AmbienceBubbleProperty::AmbienceBubbleProperty()
{
}

AmbienceBubbleProperty::~AmbienceBubbleProperty()
{
}

// The ids accepted here match the branches of HandleMessage; a new branch there needs its id here
// as well. The base class then adds its own.
void
AmbienceBubbleProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::UpdateTransform::Id);
    this->AcceptMessage(Message::AttributesUpdated::Id);
    this->AcceptMessage(Message::EnableAmbienceBubble::Id);
    Game::Property::SetupAcceptedMessages();
}

void
AmbienceBubbleProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg);
    Game::Entity* entity = this->GetEntity();
    if (msg->CheckId(Message::UpdateTransform::Id))
    {
        // A message can arrive while there is no volume, before OnActivate or after OnDeactivate.
        // The transform is then dropped here, and OnActivate reads the entity's current one.
        if (this->IsLiveWithVolume())
        {
            this->PlaceVolume(static_cast<Message::UpdateTransform*>(msg)->GetTransform());
        }
    }
    else if (msg->CheckId(Message::AttributesUpdated::Id))
    {
        // Only the fade time and the parameters are refreshed. Shape type, default flag and
        // priority keep the values read in OnActivate until the next activation.
        if (this->IsLiveWithVolume())
        {
            this->postEffectsEntity->SetFadeTime(entity->GetFloat(Attrs().fadeTime));
            this->LoadParameters();
        }
    }
    else if (msg->CheckId(Message::EnableAmbienceBubble::Id))
    {
        const bool enable = static_cast<Message::EnableAmbienceBubble*>(msg)->GetEnable();
        // The attribute is written even without a live volume, so that a later OnActivate starts
        // the bubble in the requested state.
        entity->SetBool(Attrs().enabled, enable);
        if (this->IsLiveWithVolume())
        {
            this->postEffectsEntity->SetEnabled(enable);
        }
    }
    else
    {
        Game::Property::HandleMessage(msg);
    }
}

void
AmbienceBubbleProperty::SetupCategoryAttrs()
{
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    for (const Attr::AttrId& id : Attrs().categoryIds)
    {
        categoryManager->AddCategoryAttr(id);
    }
}

void
AmbienceBubbleProperty::SetupCallbacks()
{
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::RenderDebug);
}

/// the entity's shape type name; one that names no shape gives the attribute's default with a warning
static nString
ShapeTypeName(Game::Entity* entity, const Attr::StringAttrId& shapeType)
{
    // The name is checked before it is returned because OnActivate passes the result straight to
    // StringToShapeType. The entity's attribute itself is left unchanged, so an unknown name warns
    // again at each activation.
    const nString& name = entity->GetString(shapeType);
    if (PostEffect::Entity::IsShapeTypeName(name))
    {
        return name;
    }
    static const Attr::StringAttrId idId("Id");
    // The id serves only the warning text; an entity without the attribute is reported with an
    // empty one.
    const nString id = entity->HasAttr(idId) ? entity->GetString(idId) : nString();
    n_warning("Properties::AmbienceBubbleProperty: category '%s', entity '%s': '%s' is no %s (Sphere, Box or "
              "BigSphere), using the attribute's default '%s'\n",
              entity->GetCategory().Get(), id.Get(), name.Get(), shapeType.GetName().Get(),
              shapeType.GetDefaultString().Get());
    return shapeType.GetDefaultString();
}

// The order matters. The shape type must be set before PlaceVolume, because VolumeTransform reads
// it to decide on scaling. Attaching comes last, so the server receives a volume whose transform,
// state and parameters are already filled in.
void
AmbienceBubbleProperty::OnActivate()
{
    Game::Property::OnActivate();
    const BubbleAttrs& a = Attrs();
    Game::Entity* entity = this->GetEntity();
    this->postEffectsEntity = PostEffects::PostEffectsEntity::Create();
    this->postEffectsEntity->SetDefaultEntity(entity->GetBool(a.defaultEntity));
    this->postEffectsEntity->SetShapeType(PostEffect::Entity::StringToShapeType(ShapeTypeName(entity, a.shapeType)));
    this->postEffectsEntity->SetFadeTime(entity->GetFloat(a.fadeTime));
    this->PlaceVolume(entity->GetTransform());
    this->postEffectsEntity->SetEnabled(entity->GetBool(a.enabled));
    this->postEffectsEntity->SetPriority(entity->GetInt(a.priority));
    this->LoadParameters();
    PostEffects::PostEffectsServer::Instance()->AttachEntity(this->postEffectsEntity);
}

void
AmbienceBubbleProperty::OnDeactivate()
{
    // The server needs the pointer to find the volume, so removal comes before the release. With
    // the pointer null, IsLiveWithVolume is false and later messages leave the volume alone.
    PostEffects::PostEffectsServer::Instance()->RemoveEntity(this->postEffectsEntity);
    this->postEffectsEntity = nullptr;
    Game::Property::OnDeactivate();
}

void
AmbienceBubbleProperty::OnRenderDebug()
{
    if (!Managers::DebugManager::Instance()->IsDebugFlagSet(DebugFlag))
    {
        return;
    }
    // Sphere and BigSphere are both drawn as a sphere; the size of a BigSphere comes from the
    // scale already contained in the volume's transform.
    const nGfxServer2::ShapeType shape = (PostEffects::PostEffectsEntity::Box == this->postEffectsEntity->GetShapeType())
        ? nGfxServer2::Box
        : nGfxServer2::Sphere;
    nGfxServer2::Instance()->DrawShape(shape, this->postEffectsEntity->GetTransform(), DebugColor);
}

// The raw pointer holds no reference, so a caller that keeps it beyond deactivation needs a Ptr of
// its own.
PostEffects::PostEffectsEntity*
AmbienceBubbleProperty::GetPostEffectsEntity() const
{
    return this->postEffectsEntity.GetRaw();
}

// Needs an existing volume with its shape type set. Sphere and Box use the entity transform as it
// is. For a BigSphere with unit axes at (10, 0, 5) the axes become 10000 long while the position
// stays (10, 0, 5).
matrix44
AmbienceBubbleProperty::VolumeTransform(const matrix44& m) const
{
    if (PostEffects::PostEffectsEntity::BigSphere != this->postEffectsEntity->GetShapeType())
    {
        return m;
    }
    matrix44 scaled = m;
    scaled.Scale(vector3(BigSphereScale, BigSphereScale, BigSphereScale));
    // Puts the entity's position back after scaling, so that the factor of 10000 cannot carry the
    // centre of the volume away from the entity.
    scaled.SetPosition(m.GetPosition());
    return scaled;
}

// Volume and light transform are written together so that they cannot drift apart. For a BigSphere
// the light transform therefore carries the scale of 10000 too. LoadParameters leaves
// lightTransform alone, so the two helpers can run in either order.
void
AmbienceBubbleProperty::PlaceVolume(const matrix44& m)
{
    const matrix44 volume = this->VolumeTransform(m);
    this->postEffectsEntity->SetTransform(volume);
    this->postEffectsEntity->GetParams().lightTransform = volume;
}

void
AmbienceBubbleProperty::LoadParameters()
{
    const BubbleAttrs& a = Attrs();
    const Game::Entity* entity = this->GetEntity();
    // A reference into the volume: each assignment below takes effect on the volume directly, with
    // no step to hand the values back.
    PostEffects::PostEffectsEntity::Params& p = this->postEffectsEntity->GetParams();
    p.saturation = entity->GetFloat(a.saturation);
    p.balance = entity->GetVector4(a.balance);
    p.bloomScale = entity->GetFloat(a.bloomScale);
    p.bloomColor = entity->GetVector4(a.bloomColor);
    p.brightPassThreshold = entity->GetFloat(a.brightPassThreshold);
    p.skyBloomScale = entity->GetFloat(a.skyBloomScale);
    p.skyBloomFade = entity->GetFloat(a.skyBloomFade);
    p.skyBrightPassThreshold = entity->GetFloat(a.skyBrightPassThreshold);
    p.focusDist = entity->GetFloat(a.focusDist);
    p.focusLength = entity->GetFloat(a.focusLength);
    p.skyContrast = entity->GetFloat(a.skyContrast);
    p.skyBrightness = entity->GetFloat(a.skyBrightness);
    p.lightOppositeColor = entity->GetVector4(a.lightOppositeColor);
    p.lightAmbient = entity->GetVector4(a.lightAmbient);
    p.backLightFactor = entity->GetFloat(a.backLightFactor);
    p.lightShadowIntensity = entity->GetFloat(a.lightShadowIntensity);
    p.fogParams.nearDist = entity->GetFloat(a.fogNearDist);
    p.fogParams.farDist = entity->GetFloat(a.fogFarDist);
    p.fogParams.height = entity->GetFloat(a.fogHeight);
    p.fogParams.intensity = entity->GetFloat(a.fogIntensity);
    p.fogParams.color = entity->GetVector4(a.fogColor);
    p.primFogParams.nearDist = entity->GetFloat(a.primFogNearDist);
    p.primFogParams.farDist = entity->GetFloat(a.primFogFarDist);
    p.primFogParams.height = entity->GetFloat(a.primFogHeight);
    p.primFogParams.intensity = entity->GetFloat(a.primFogIntensity);
    p.primFogParams.color = entity->GetVector4(a.primFogColor);
    // Colour and intensity are two attributes but one parameter: a red of 0.5 with an intensity of
    // 2 is stored as 1.0. A change to either one therefore needs the product formed again.
    p.lightColor = entity->GetVector4(a.lightColor) * entity->GetFloat(a.lightIntensity);
    // The attribute is in degrees and the parameter in radians, so 90 becomes about 1.571.
    p.fogConeAngle = entity->GetFloat(a.fogConeAngle) * DegToRad;
    this->LoadSkyTexture();
}

// Whatever extension the attribute has is replaced, so "sky/day.tga" and "sky/day" both give
// "sky/day.dds".
void
AmbienceBubbleProperty::LoadSkyTexture()
{
    nString name = this->GetEntity()->GetString(Attrs().skyTexture);
    // without a SkyTexture the bubble has no sky texture rather than one named ".dds"
    if (name.IsValid())
    {
        name.StripExtension();
        name.Append(".dds");
    }
    PostEffects::PostEffectsEntity::Params& p = this->postEffectsEntity->GetParams();
    // LoadParameters runs on every attribute update, so the comparison keeps an unchanged texture
    // from being reloaded each time. It uses the final name; changing only the extension in the
    // attribute reloads nothing.
    if (name != p.skyTextureName)
    {
        // The new name is stored before the reload because LoadSkyTexture of the parameters takes
        // no argument. Clearing the attribute also counts as a change and unloads the previous
        // texture.
        p.skyTextureName = name;
        p.UnloadSkyTexture();
        p.LoadSkyTexture();
    }
}

// The pool is tested as well as the pointer, so an entity outside the live pool does not alter its
// volume through messages even if it has one.
bool
AmbienceBubbleProperty::IsLiveWithVolume() const
{
    return (Game::Entity::LivePool == this->GetEntity()->GetEntityPool()) && this->postEffectsEntity.isvalid();
}
} // namespace Properties
