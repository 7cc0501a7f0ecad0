#pragma once
//------------------------------------------------------------------------------
//  Properties::AntiProjectilePhysicsProperty
//
//  The physics of a flak trigger, the host's invisible companion of a flak
//  shell named "AntiProjectile:" and the shell's projectile id. A contact
//  that counts reports the shell's impact at the trigger's position. Like
//  the shot's physics, its type record names Game::Property as parent.
//------------------------------------------------------------------------------
#include "properties/physicsproperty.h"

namespace Message
{
class Collide;
}

namespace Properties
{
class AntiProjectilePhysicsProperty : public PhysicsProperty
{
    FrameworkDeclareClass(AntiProjectilePhysicsProperty);

public:
    /// accepts Collide, then the physics messages
    void SetupAcceptedMessages() override;
    /// contacts, then the physics messages
    void HandleMessage(Message::Msg* msg) override;

private:
    /// report a counting contact as the flak shell's impact
    void OnCollide(Message::Collide* msg);
};
FrameworkRegisterClass(AntiProjectilePhysicsProperty);
} // namespace Properties
