#pragma once
//------------------------------------------------------------------------------
//  PhysicsTest::BodyEntity
//
//  A physics entity made of free rigid bodies, each attached to the current
//  level's world at its own transform, stepped with the level.
//------------------------------------------------------------------------------
#include "physics/entity.h"
#include "physics/rigidbody.h"
#include "util/array.h"

namespace PhysicsTest
{
class BodyEntity : public Physics::Entity
{
    FrameworkDeclareClass(BodyEntity);

public:
    /// add a body, making this its entity
    void AddBody(Physics::RigidBody* body);
    /// a body
    Physics::RigidBody* GetBody(int index) const;

    void RenderDebug() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnStepBefore() override;
    void OnStepAfter() override;

private:
    Util::Array<Ptr<Physics::RigidBody>> bodies;
};
} // namespace PhysicsTest
