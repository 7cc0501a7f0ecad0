//------------------------------------------------------------------------------
//  properties/obstacleproperty.cc
//------------------------------------------------------------------------------
#include "properties/obstacleproperty.h"
#include "attrids/coreattrids.h"
#include "attrids/gameattrids.h"
#include "game/entity.h"
#include "managers/categorymanager.h"
#include "managers/entitymanager.h"
#include "message/entitymessages.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "properties/graphicsproperty.h"
#include "properties/physicsproperty.h"

namespace Properties
{
// Turns a projectile's touch into a hit report, and reported damage into lost health, as two
// separate steps. HandleMessage sends the hit through the game client and leaves the health as it
// is; TakeDamage lowers it and calls DestroyObstacle once nothing is left. The destructable flag
// gates both steps. OnLoad has to run first, since it fills the flag, the health and the id that
// the report carries.
FrameworkImplementClass(Properties::ObstacleProperty, Game::Property);

int ObstacleProperty::ObstacleCounter = 0;

namespace
{
/// deactivate and activate a property of the entity again, when it has one
void
Reactivate(Game::Entity* entity, const Foundation::Rtti& rtti)
{
    Game::Property* prop = entity->FindProperty(rtti);
    if (prop)
    {
        prop->OnDeactivate();
        prop->OnActivate();
    }
}
} // namespace

ObstacleProperty::ObstacleProperty() :
    destructable(false),
    health(0)
{
}

void
ObstacleProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::Collide::Id);
}

void
ObstacleProperty::HandleMessage(Message::Msg* msg)
{
    if (!msg->CheckId(Message::Collide::Id))
    {
        Game::Property::HandleMessage(msg);
        return;
    }
    Game::Entity* named = static_cast<Message::Collide*>(msg)->GetCollidedEntity();
    if (!this->destructable || (0 == named))
    {
        return;
    }
    // The lookup by unique id gives the live entity, so a projectile that is already gone yields
    // null and no hit is sent.
    Game::Entity* projectile = Managers::EntityManager::Instance()->GetEntityByUniqueId(named->GetUniqueId());
    if ((0 == projectile) || !projectile->HasAttr(Attr::ProjectileID))
    {
        return;
    }
    NetMessage::ObstacleHit hit;
    hit.header.clientId = GameClient::Instance()->GetOwnClientId();
    hit.obstacleId = this->GetEntity()->GetInt(Attr::UniqueObstacleID);
    hit.projectileId = projectile->GetInt(Attr::ProjectileID);
    hit.damage = projectile->GetInt(Attr::Damage);
    GameClient::Instance()->Send(&hit);
}

void
ObstacleProperty::SetupCategoryAttrs()
{
    Managers::CategoryManager::Instance()->AddCategoryAttr(Attr::UniqueObstacleID);
    Game::Property::SetupCategoryAttrs();
}

void
ObstacleProperty::OnLoad()
{
    Game::Property::OnLoad();
    Game::Entity* entity = this->GetEntity();
    this->destructable = entity->GetBool(Attr::Destructable);
    this->health = entity->GetInt(Attr::Health);
    // The old value is taken before counting up: after a reset the first obstacle gets 0, the next
    // 1. Indestructible obstacles use up a number too.
    entity->SetInt(Attr::UniqueObstacleID, ObstacleCounter++);
}

void
ObstacleProperty::TakeDamage(int damage)
{
    if (!this->destructable)
    {
        return;
    }
    // Health may fall below zero: with 30 health, a shot of 20 leaves 10 and a second one leaves
    // -10, which destroys the obstacle.
    this->health -= damage;
    if (this->health <= 0)
    {
        this->DestroyObstacle();
    }
}

void
ObstacleProperty::ResetObstacleCounter()
{
    ObstacleCounter = 0;
}

void
ObstacleProperty::DestroyObstacle()
{
    // Cleared first, so that later contacts and damage are ignored and the swap happens once per
    // load.
    this->destructable = false;
    Game::Entity* entity = this->GetEntity();
    const nString destroyed = entity->GetString(Attr::DestroyedGraphics);
    // Both names must be in place before the properties are activated again below.
    entity->SetString(Attr::Graphics, destroyed);
    entity->SetString(Attr::Physics, destroyed);
    Reactivate(entity, PhysicsProperty::RTTI);
    Reactivate(entity, GraphicsProperty::RTTI);
}
} // namespace Properties
