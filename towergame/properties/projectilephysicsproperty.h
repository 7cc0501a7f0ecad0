#pragma once
//------------------------------------------------------------------------------
//  Properties::ProjectilePhysicsProperty
//
//  The physics of a shot (explosive, smoke bomb or flak shell). Every client
//  flies the shot; only the host judges its contacts and reports the impact
//  to everybody, and each client then plays the impact in Impact. The type
//  record names Game::Property as parent although the class is a physics
//  property, so the type records do not see it as one.
//------------------------------------------------------------------------------
#include "mathlib/vector3.h"
#include "properties/physicsproperty.h"

namespace Message
{
class Collide;
}

namespace Properties
{
class ProjectilePhysicsProperty : public PhysicsProperty
{
    FrameworkDeclareClass(ProjectilePhysicsProperty);

public:
    /// the ammunition kinds
    enum Kind
    {
        Explosive = 0,
        Smoke = 1,
        Flak = 2,
    };

    /// the kind of an ammunition name ("Projectile", "Smoke", "Flak"); any other name is fatal
    static int ProjectileKindFromName(const nString& name);
    /// true when ProjectileKindFromName takes the name
    static bool IsProjectileName(const nString& name);
    /// false when a contact does not count: the other entity is gone, has no Pickable or is a small obstacle;
    /// otherwise other is the live entity touched, null for a contact without one
    static bool FindContact(Message::Collide* msg, Game::Entity*& other);
    /// send the impact record of a projectile id at a position
    static void SendImpact(int projectileId, const vector3& position, bool water);

    /// accepts Collide, then the physics messages
    void SetupAcceptedMessages() override;
    /// contacts, then the physics messages
    void HandleMessage(Message::Msg* msg) override;

    /// the shot ended at a position reported by the host, in water when the flag is set
    void Impact(const vector3& position, bool hitWater);

private:
    /// on the host, report a counting contact as the shot's impact
    void OnCollide(Message::Collide* msg);
    /// on the host, delete the flak trigger of this shot when it exists
    void DeleteFlakTrigger();
    /// start a bank effect at a transform
    static void StartEffect(const char* name, const matrix44& transform);
    /// start a sound attached to the shot
    void StartSound(const char* name);
};
FrameworkRegisterClass(ProjectilePhysicsProperty);
} // namespace Properties
