#pragma once
//------------------------------------------------------------------------------
//  Properties::CapsuleProperty
//
//  The spent capsule a tower ejects with every shot: kicked out of the
//  barrel with a little spin after 0.125 s, a small obstacle that shots pass
//  0.3 s later, deleted 8 s after that. A capsule that touches the water
//  splashes and sinks. Capsules are local to each client.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/property.h"
#include "mathlib/vector3.h"

namespace Physics
{
class Entity;
}

namespace Properties
{
class PhysicsProperty;

class CapsuleProperty : public Game::Property
{
    FrameworkDeclareClass(CapsuleProperty);

public:
    /// constructor: the phase starts at the time server's time
    CapsuleProperty();

    /// accepts Collide, then the base messages
    void SetupAcceptedMessages() override;
    /// a water contact splashes
    void HandleMessage(Message::Msg* msg) override;
    /// registers for the begin-frame callback
    void SetupCallbacks() override;
    /// drops the physics property and entity
    void OnDeactivate() override;
    /// runs the launch, settle and removal timers
    void OnBeginFrame() override;

    /// the launch impulse and its position, given once after the capsule was attached
    void Launch(const vector3& velocity, const vector3& position);

    /// a random unit direction from three 15-bit draws, each component of either sign
    static vector3 RandomDirection();

private:
    /// the launch impulse and the spin impulse
    void ApplyImpulses();
    /// become a small obstacle
    void Settle();
    /// splash and sink
    void WaterSplash();
    /// collide category and mask from the entity's own category
    void ResetCollideCategory();
    /// set the entity's Pickable
    void SetPickable(const char* value);
    /// send the entity an impulse at a position, multiplied by its mass
    void SendImpulse(const vector3& impulse, const vector3& position);

    bool impulsed;
    vector3 launchVelocity;
    vector3 launchPosition;
    Ptr<PhysicsProperty> physicsProperty;
    Ptr<Physics::Entity> physicsEntity;
    double phaseStart;
    double now;
    bool settled;
};
FrameworkRegisterClass(CapsuleProperty);
} // namespace Properties
