//------------------------------------------------------------------------------
//  properties/antiprojectilephysicsproperty.cc
//------------------------------------------------------------------------------
#include "properties/antiprojectilephysicsproperty.h"
#include "attrids/coreattrids.h"
#include "game/entity.h"
#include "message/entitymessages.h"
#include "properties/projectilephysicsproperty.h"

#include <cstdlib>

namespace Properties
{
// Turns a flak trigger's contact into an impact report for the shell it belongs to. HandleMessage
// keeps Collide for itself and passes other messages on to PhysicsProperty. OnCollide lets
// ProjectilePhysicsProperty::FindContact decide whether the contact counts, then sends the impact
// with the trigger's position and the shell's id taken from the trigger's name.
FrameworkImplementClass(Properties::AntiProjectilePhysicsProperty, Game::Property);

void
AntiProjectilePhysicsProperty::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::Collide::Id);
    PhysicsProperty::SetupAcceptedMessages();
}

void
AntiProjectilePhysicsProperty::HandleMessage(Message::Msg* msg)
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
AntiProjectilePhysicsProperty::OnCollide(Message::Collide* msg)
{
    Game::Entity* other = nullptr;
    if (!ProjectilePhysicsProperty::FindContact(msg, other))
    {
        return;
    }
    Game::Entity* trigger = this->GetEntity();
    const nString& name = trigger->GetString(Attr::Name);
    const int colon = name.FindCharIndex(':', 0);
    // The digits after the colon are the id: "AntiProjectile:42" gives 42, while a name without a
    // colon gives 0.
    const int projectileId = (colon >= 0) ? std::atoi(name.Get() + colon + 1) : 0;
    ProjectilePhysicsProperty::SendImpact(projectileId, trigger->GetTransform().GetPosition(), false);
}
} // namespace Properties
