//------------------------------------------------------------------------------
//  properties/towerproperty.cc
//------------------------------------------------------------------------------
#include "properties/towerproperty.h"
#include "attrids/coreattrids.h"
#include "foundation/calllog.h"
#include "game/entity.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "properties/ammolevels.h"
#include "properties/occupied.h"
#include "properties/tornlobermoveto.h"
#include "properties/towersettransform.h"

namespace Properties
{
FrameworkImplementClass(Properties::TowerProperty, Game::Property);

namespace
{
/// the shot templates by ammunition kind
const char* const ShotTemplates[] = { "Projectile", "Smoke", "Flak" };
} // namespace

TowerProperty::TowerProperty() :
    targetYaw(0.0f),
    targetPitch(0.0f),
    tornlober(nullptr),
    occupied(false)
{
}

void
TowerProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::TowerSetTransform::Id);
    this->AcceptMessage(Message::Occupied::Id);
    this->AcceptMessage(Message::AmmoLevels::Id);
    this->AcceptMessage(Message::TornloberMoveTo::Id);
    Game::Property::SetupAcceptedMessages();
}

void
TowerProperty::HandleMessage(Message::Msg* msg)
{
    if (msg->CheckId(Message::TowerSetTransform::Id))
    {
        this->GetEntity()->SetTransform(static_cast<Message::TowerSetTransform*>(msg)->GetTransform(), true);
    }
    else if (msg->CheckId(Message::Occupied::Id))
    {
        this->occupied = (0 != static_cast<Message::Occupied*>(msg)->GetOccupied());
    }
    else if (msg->CheckId(Message::AmmoLevels::Id))
    {
        Message::AmmoLevels* levels = static_cast<Message::AmmoLevels*>(msg);
        if (Foundation::CallLog::IsEnabled())
        {
            nString arg;
            arg.Format("%d %d %d", levels->GetLevel(0), levels->GetLevel(1), levels->GetLevel(2));
            Foundation::CallLog::Record("Properties::TowerProperty::AmmoLevels", arg);
        }
    }
    else if (msg->CheckId(Message::TornloberMoveTo::Id))
    {
        this->tornlober = static_cast<Message::TornloberMoveTo*>(msg)->GetTarget();
    }
    else
    {
        Game::Property::HandleMessage(msg);
    }
}

Ptr<Game::Entity>
TowerProperty::SpawnShot(int clientId, int sequence, int kind, int towerIndex, int ownerTeamIndex,
                         const vector3& velocity, const vector3& position, float distance)
{
    if (Foundation::CallLog::IsEnabled())
    {
        nString arg;
        arg.Format("%d %d %d %d %d %g %g %g %g %g %g %g", clientId, sequence, kind, towerIndex, ownerTeamIndex,
                   velocity.x, velocity.y, velocity.z, position.x, position.y, position.z, distance);
        Foundation::CallLog::Record("Properties::TowerProperty::SpawnShot", arg);
    }
    if ((kind < 0) || (kind > 2))
    {
        return Ptr<Game::Entity>();
    }
    Ptr<Game::Entity> shot = Managers::FactoryManager::Instance()->CreateEntityByTemplate(
        "Projectile", ShotTemplates[kind], Game::Entity::LivePool);
    nString name;
    name.Format("%d", clientId);
    shot->SetString(Attr::Name, name);
    shot->SetInt(Attr::ProjectileID, sequence);
    Managers::EntityManager::Instance()->AttachEntity(shot);
    return shot;
}

void
TowerProperty::OnReloadStart()
{
    Foundation::CallLog::Record("Properties::TowerProperty::OnReloadStart", this->GetEntity()->GetString(Attr::Name));
}

void
TowerProperty::TakeDamage(int damage, int attacker)
{
    nString arg;
    arg.Format("%s %d %d", this->GetEntity()->GetString(Attr::Name).Get(), damage, attacker);
    Foundation::CallLog::Record("Properties::TowerProperty::TakeDamage", arg);
}

void
TowerProperty::SetTargetYaw(float yaw)
{
    this->targetYaw = yaw;
}

float
TowerProperty::GetTargetYaw() const
{
    return this->targetYaw;
}

void
TowerProperty::SetTargetPitch(float pitch)
{
    this->targetPitch = pitch;
}

float
TowerProperty::GetTargetPitch() const
{
    return this->targetPitch;
}

bool
TowerProperty::IsOccupied() const
{
    return this->occupied;
}

Game::Entity*
TowerProperty::GetTornlober() const
{
    return this->tornlober;
}
} // namespace Properties
