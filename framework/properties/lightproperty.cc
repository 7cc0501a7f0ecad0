//------------------------------------------------------------------------------
//  properties/lightproperty.cc
//------------------------------------------------------------------------------
#include "properties/lightproperty.h"
#include "attr/typedattrid.h"
#include "game/entity.h"
#include "graphics/level.h"
#include "graphics/lightentity.h"
#include "graphics/server.h"
#include "managers/categorymanager.h"
#include "message/entitymessages.h"
#include "message/gfxmessages.h"

#include <initializer_list>

namespace Properties
{
// Turns an entity's light attributes into a light entity in the graphics level and keeps the two
// in step. OnActivate creates, fills, places and attaches the light entity, and messages then move
// it, show or hide it, or have the attributes read again. The light member is the description that
// gets filled and handed over, while the flicker works on the same light entity and is advanced by
// the Render callback. Messages that touch the light entity need the property to be active.
FrameworkImplementClass(Properties::LightProperty, Game::Property);

namespace
{
/// the attributes the light reads
struct LightAttrs
{
    Attr::Matrix44AttrId transform{nString("Transform")};
    Attr::IntAttrId type{nString("LightType")};
    Attr::Vector4AttrId color{nString("LightColor")};
    Attr::FloatAttrId range{nString("LightRange")};
    Attr::Vector4AttrId ambient{nString("LightAmbient")};
    Attr::Vector4AttrId oppositeColor{nString("LightOppositeColor")};
    Attr::BoolAttrId castShadows{nString("LightCastShadows")};
    Attr::FloatAttrId backLightFactor{nString("BackLightFactor")};
    Attr::FloatAttrId shadowIntensity{nString("LightShadowIntensity")};
    Attr::BoolAttrId flickerEnable{nString("LightFlickerEnable")};
    Attr::FloatAttrId flickerFrequency{nString("LightFlickerFrequency")};
    Attr::FloatAttrId flickerIntensity{nString("LightFlickerIntensity")};
    Attr::FloatAttrId flickerPosition{nString("LightFlickerPosition")};
    Attr::FloatAttrId coneAngle{nString("LightConeAngle")};
    Attr::FloatAttrId intensity{nString("LightIntensity")};
    // Read only to name the entity in the warning about an unsupported light type.
    Attr::StringAttrId id{nString("Id")};
};

const LightAttrs&
Attrs()
{
    // The ids are built together on the first call and shared by all light properties, so later
    // reads do not build them from their names again.
    static const LightAttrs attrs;
    return attrs;
}
} // namespace

LightProperty::LightProperty()
{
}

LightProperty::~LightProperty()
{
}

void
LightProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::UpdateTransform::Id);
    this->AcceptMessage(Message::AttributesUpdated::Id);
    this->AcceptMessage(Message::GfxSetVisible::Id);
    Game::Property::SetupAcceptedMessages();
}

void
LightProperty::HandleMessage(Message::Msg* msg)
{
    n_assert(msg);
    if (msg->CheckId(Message::UpdateTransform::Id))
    {
        // The light entity exists only between OnActivate and OnDeactivate, so this message, like
        // the two below, has to arrive in that span.
        this->lightEntity->SetTransform(static_cast<Message::UpdateTransform*>(msg)->GetTransform());
    }
    else if (msg->CheckId(Message::AttributesUpdated::Id))
    {
        // The message is not asked which attribute changed, so both the flicker and the light are
        // read again in full.
        this->UpdateFlickerFromAttributes();
        this->UpdateLightFromAttributes();
    }
    else if (msg->CheckId(Message::GfxSetVisible::Id))
    {
        this->lightEntity->SetVisible(static_cast<Message::GfxSetVisible*>(msg)->GetVisible());
    }
    else
    {
        Game::Property::HandleMessage(msg);
    }
}

int
LightProperty::GetActiveEntityPools() const
{
    return Game::Entity::LivePool;
}

void
LightProperty::SetupCategoryAttrs()
{
    Game::Property::SetupCategoryAttrs();
    const LightAttrs& a = Attrs();
    Managers::CategoryManager* categoryManager = Managers::CategoryManager::Instance();
    // The ids have different types, and turning them into plain AttrId objects lets one loop add
    // them in the order listed.
    for (const Attr::AttrId& id : std::initializer_list<Attr::AttrId>{ a.transform, a.type, a.color, a.range,
             a.ambient, a.oppositeColor, a.castShadows, a.backLightFactor, a.shadowIntensity, a.flickerEnable,
             a.flickerFrequency, a.flickerIntensity, a.flickerPosition, a.coneAngle })
    {
        categoryManager->AddCategoryAttr(id);
    }
}

void
LightProperty::SetupCallbacks()
{
    this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::Render);
}

void
LightProperty::OnActivate()
{
    Game::Property::OnActivate();
    // The light entity has to exist before the next call, because UpdateLightFromAttributes ends
    // by handing the description to it.
    this->lightEntity = Graphics::LightEntity::Create();
    this->UpdateLightFromAttributes();
    this->lightEntity->SetLight(this->light);
    // The transform is set before the attachment below, so the light enters the level at the
    // entity's position and not at a default one.
    this->lightEntity->SetTransform(this->GetEntity()->GetTransform());
    Graphics::Level* graphicsLevel = Graphics::Server::Instance()->GetLevel();
    n_assert(graphicsLevel);
    graphicsLevel->AttachEntity(this->lightEntity);
    // The flicker gets its light entity here, before OnRender first updates it.
    this->flicker.SetLightEntity(this->lightEntity);
    this->UpdateFlickerFromAttributes();
}

void
LightProperty::OnDeactivate()
{
    // The level has to let go of the light entity while the pointer still names it, so the removal
    // comes before the reset.
    Graphics::Server::Instance()->GetLevel()->RemoveEntity(this->lightEntity);
    this->lightEntity = nullptr;
    Game::Property::OnDeactivate();
}

void
LightProperty::OnRender()
{
    this->flicker.Update();
}

Graphics::LightEntity*
LightProperty::GetLightEntity() const
{
    // The raw pointer carries no reference. A caller that keeps it beyond deactivation needs a Ptr
    // of its own.
    return this->lightEntity.GetRaw();
}

const Util::LightFlickerUtil&
LightProperty::GetFlicker() const
{
    return this->flicker;
}

// Runs on activation and on each AttributesUpdated message, so an entity with an unsupported type
// repeats the warning each time. An entity without an Id is reported with an empty name.
nLight::Type
LightProperty::LightTypeOf(const Game::Entity* entity)
{
    const LightAttrs& a = Attrs();
    const int type = entity->GetInt(a.type);
    // The integer is cast only after it has matched one of the two supported values, so no other
    // number reaches the light as a type.
    if ((nLight::Point == type) || (nLight::Directional == type))
    {
        return (nLight::Type)type;
    }
    // spot lights are not rendered, and a stray value of one data row must not end the game
    n_printf("WARNING: LightProperty: light entity '%s' has the light type %d, which is not supported; it shines as a point light\n",
             entity->HasAttr(a.id) ? entity->GetString(a.id).Get() : "", type);
    return nLight::Point;
}

void
LightProperty::UpdateLightFromAttributes()
{
    const LightAttrs& a = Attrs();
    const Game::Entity* entity = this->GetEntity();
    this->light.SetType(LightTypeOf(entity));
    // Intensity scales the colour once for both diffuse and specular: red, green and blue of 1.0,
    // 0.5 and 0.25 at intensity 2 become 2.0, 1.0 and 0.5. The opposite colour below is not
    // scaled.
    const vector4 color = entity->GetVector4(a.color) * entity->GetFloat(a.intensity);
    this->light.SetDiffuse(color);
    this->light.SetSpecular(color);
    this->light.SetBackLightColor(entity->GetVector4(a.oppositeColor));
    this->light.SetCastShadows(entity->GetBool(a.castShadows));
    this->light.SetBackLightFactor(entity->GetFloat(a.backLightFactor));
    this->light.SetShadowIntensity(entity->GetFloat(a.shadowIntensity));
    // LightTypeOf returns point or directional only, so the else branch means directional. The
    // description is kept between calls, so after a change of type the value belonging to the
    // former type stays in it unchanged.
    if (nLight::Point == this->light.GetType())
    {
        this->light.SetRange(entity->GetFloat(a.range));
    }
    else
    {
        this->light.SetAmbient(entity->GetVector4(a.ambient));
    }
    // The setters above change only the member description. This call, made once all values are
    // in, passes them to the light entity.
    this->lightEntity->SetLight(this->light);
}

void
LightProperty::UpdateFlickerFromAttributes()
{
    const LightAttrs& a = Attrs();
    const Game::Entity* entity = this->GetEntity();
    this->flicker.SetEnabled(entity->GetBool(a.flickerEnable));
    this->flicker.SetFrequency(entity->GetFloat(a.flickerFrequency));
    this->flicker.SetIntensity(entity->GetFloat(a.flickerIntensity));
    this->flicker.SetPosition(entity->GetFloat(a.flickerPosition));
}
} // namespace Properties
