#pragma once
//------------------------------------------------------------------------------
//  Properties::PhysicsProperty
//
//  Gives an entity a physics entity made from its physics composite (the
//  Physics attribute) in the current physics level. SetTransform moves the
//  physics entity first; after each frame's steps a moved physics entity
//  sends its transform back as UpdateTransform and writes VelocityVector.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "mathlib/vector3.h"
#include "physics/entity.h"
#include "properties/abstractphysicsproperty.h"

namespace Properties
{
class PhysicsProperty : public AbstractPhysicsProperty
{
    FrameworkDeclareClass(PhysicsProperty);

public:
    /// constructor: no physics entity
    PhysicsProperty();

    /// add SetTransform, ApplyImpulseAtPos and GetPhysicsEntity to the inherited messages
    void SetupAcceptedMessages() override;
    /// move, push or hand out the physics entity, then pass the message on
    void HandleMessage(Message::Msg* msg) override;
    /// add VelocityVector and PhysicCategory after the inherited columns
    void SetupCategoryAttrs() override;
    /// register for MoveAfter
    void SetupCallbacks() override;
    /// turn physics off, then drop the physics entity
    void OnDeactivate() override;
    /// copy a moved physics entity's transform and velocity back
    void OnMoveAfter() override;

    /// the physics entity, null when none
    Physics::Entity* GetPhysicsEntity() const override;
    /// create and attach the physics entity when the entity names a composite
    void EnablePhysics() override;
    /// detach the physics entity from the level
    void DisablePhysics() override;

    /// the collide category bits of PhysicCategory, 0 for ""
    int GetCollideCategory() const;
    /// apply an impulse at a world position to every body
    void ApplyImpulseAtPos(const vector3& impulse, const vector3& pos, bool multByMass);

protected:
    /// destructor
    virtual ~PhysicsProperty();

    Ptr<Physics::Entity> physicsEntity;
};
FrameworkRegisterClass(PhysicsProperty);
} // namespace Properties
