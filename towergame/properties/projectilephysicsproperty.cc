//------------------------------------------------------------------------------
//  properties/projectilephysicsproperty.cc
//------------------------------------------------------------------------------
#include "properties/projectilephysicsproperty.h"
#include "attr/typedattrid.h"
#include "attrids/coreattrids.h"
#include "game/entity.h"
#include "managers/entitymanager.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "vfx/soundeffect.h"
#include "vfx/vfxserver.h"

namespace Properties
{
// Ends a shot's flight in two stages, the decision and its display. A Collide message goes through
// OnCollide and FindContact and, on the host, leaves as an impact record; the shot itself stays
// untouched at that point. Impact later moves the shot to the reported position, starts effect and
// sound for its kind and deletes it. The kind comes from the entity's Id attribute, and
// ProjectileID ties the shot to its record and to its flak trigger.
FrameworkImplementClass(Properties::ProjectilePhysicsProperty, Game::Property);

int
ProjectilePhysicsProperty::ProjectileKindFromName(const nString& name)
{
    if (name == "Projectile")
    {
        return Explosive;
    }
    if (name == "Smoke")
    {
        return Smoke;
    }
    if (name == "Flak")
    {
        return Flak;
    }
    // IsProjectileName must list the same names as the tests above, so that a caller can check a
    // name before it ends up here.
    n_error("Incorrect projectiletypename!");
    return -1;
}

bool
ProjectilePhysicsProperty::IsProjectileName(const nString& name)
{
    return (name == "Projectile") || (name == "Smoke") || (name == "Flak");
}

bool
ProjectilePhysicsProperty::FindContact(Message::Collide* msg, Game::Entity*& other)
{
    other = nullptr;
    Game::Entity* named = msg->GetCollidedEntity();
    if (0 == named)
    {
        // A contact that names no entity counts, and other stays null, so callers must test it
        // before use.
        return true;
    }
    other = Managers::EntityManager::Instance()->GetEntityByUniqueId(named->GetUniqueId());
    const nString pickableName("Pickable");
    // Pickable is found by name at run time, so the name is checked before an id is built from it.
    // While no such attribute is registered, no contact with an entity counts.
    if ((0 == other) || !Attr::AttrId::IsValidName(pickableName))
    {
        return false;
    }
    const Attr::StringAttrId pickable(pickableName);
    // HasAttr comes first so that GetString is asked only for an attribute the entity carries.
    return other->HasAttr(pickable) && (other->GetString(pickable) != "SmallObstacle");
}

void
ProjectilePhysicsProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::Collide::Id);
    PhysicsProperty::SetupAcceptedMessages();
}

void
ProjectilePhysicsProperty::HandleMessage(Message::Msg* msg)
{
    if (msg->CheckId(Message::Collide::Id))
    {
        this->OnCollide(static_cast<Message::Collide*>(msg));
    }
    else
    {
        PhysicsProperty::HandleMessage(msg);
    }
}

void
ProjectilePhysicsProperty::OnCollide(Message::Collide* msg)
{
    Game::Entity* other = nullptr;
    // FindContact must run before the water test, since it fills other.
    if (!FindContact(msg, other) || !GameClient::Instance()->IsHosting())
    {
        return;
    }
    Game::Entity* shot = this->GetEntity();
    // A contact without an entity is never water; the null test also guards the name lookup.
    const bool water = (0 != other) && (other->GetString(Attr::Name) == "Water");
    // The position reported is the shot's own, not the point of contact.
    SendImpact(shot->GetInt(Attr::ProjectileID), shot->GetTransform().GetPosition(), water);
}

void
ProjectilePhysicsProperty::SendImpact(int projectileId, const vector3& position, bool water)
{
    GameClient* client = GameClient::Instance();
    NetMessage::ProjectileImpact impact;
    impact.header.clientId = client->GetOwnClientId();
    impact.projectileId = projectileId;
    impact.position[0] = position.x;
    impact.position[1] = position.y;
    impact.position[2] = position.z;
    impact.water = water ? 1 : 0;
    client->Send(&impact);
}

void
ProjectilePhysicsProperty::Impact(const vector3& position, bool hitWater)
{
    // The smart pointer keeps a reference to the shot while the branches below delete it from the
    // entity manager.
    Ptr<Game::Entity> shot = this->GetEntity();
    matrix44 transform = shot->GetTransform();
    // Only the position is replaced; the rotation of the local flight stays. The shot is moved
    // before any effect starts, so that what is attached to it begins at the host's position.
    transform.SetPosition(position);
    Ptr<Message::SetTransform> snap = Message::SetTransform::Create();
    // The base class must be named here: inside Message::SetTransform the plain name SetTransform
    // means the class itself and hides the inherited method.
    snap->UpdateTransform::SetTransform(transform);
    shot->GetDispatcher()->HandleMessage(snap);

    Managers::EntityManager* entityManager = Managers::EntityManager::Instance();
    const int kind = ProjectileKindFromName(shot->GetString(Attr::Id));
    // Water is tested before the kind, so every kind makes the same splash. A flak shell still has
    // to remove its trigger on this path.
    if (hitWater)
    {
        if (Flak == kind)
        {
            this->DeleteFlakTrigger();
        }
        StartEffect("projectile_watersplash", transform);
        this->StartSound("Water_Explosion");
        entityManager->DeleteEntity(shot);
    }
    else if (Explosive == kind)
    {
        StartEffect("projectile_explosion", transform);
        this->StartSound("Projectile_Explosion");
        VFX::VfxServer* vfx = VFX::VfxServer::Instance();
        vfx->AttachEffect(vfx->CreateShakeEffect(transform, 30.0f, 0.5f, 0.5f));
        entityManager->DeleteEntity(shot);
    }
    else if (Smoke == kind)
    {
        StartEffect("projectile_smokebomb", transform);
        entityManager->DeleteEntity(shot);
        this->StartSound("Smoke_Release");
    }
    else
    {
        this->DeleteFlakTrigger();
        StartEffect("projectile_flak", transform);
        entityManager->DeleteEntity(shot);
        this->StartSound("Flak_Explosion");
    }
}

void
ProjectilePhysicsProperty::DeleteFlakTrigger()
{
    if (!GameClient::Instance()->IsHosting())
    {
        return;
    }
    nString name;
    // The trigger is found by a name built from the shot's id, for example AntiProjectile:7 for
    // projectile 7. Whatever creates the trigger must use the same form.
    name.Format("AntiProjectile:%d", this->GetEntity()->GetInt(Attr::ProjectileID));
    Managers::EntityManager* entityManager = Managers::EntityManager::Instance();
    Game::Entity* trigger = entityManager->GetEntityByAttr(Attr::Attribute(Attr::Name, name), true, false);
    if (trigger)
    {
        entityManager->DeleteEntity(trigger);
    }
}

void
ProjectilePhysicsProperty::StartEffect(const char* name, const matrix44& transform)
{
    VFX::VfxServer* vfx = VFX::VfxServer::Instance();
    Ptr<VFX::Effect> effect = vfx->CreateEffect(name, transform);
    // Without a valid effect nothing is attached, and the impact goes on.
    if (effect.isvalid())
    {
        vfx->AttachEffect(effect);
    }
}

void
ProjectilePhysicsProperty::StartSound(const char* name)
{
    Ptr<VFX::SoundEffect> sound = VFX::SoundEffect::Create();
    sound->SetSoundName(name);
    sound->SetEntity(this->GetEntity());
    VFX::VfxServer::Instance()->AttachEffect(sound);
}
} // namespace Properties
