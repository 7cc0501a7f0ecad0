#pragma once
//------------------------------------------------------------------------------
//  The physics tests' world: the entity manager's world with an open physics
//  server on the standard material table and an active level, physics
//  entities made of rigid bodies, and game entities that record the collide
//  messages they get.
//------------------------------------------------------------------------------
#include "../managers/entitymanagerfixture.h"
#include "game/property.h"
#include "physics/level.h"
#include "support/bodyentity.h"

#include <functional>
#include <vector>

namespace PhysicsTest
{
/// records the collided entity of every collide message; runs an action on each
class CollideRecorder : public Game::Property
{
    FrameworkDeclareClass(CollideRecorder);

public:
    /// the collided entities in delivery order
    std::vector<Game::Entity*> collided;
    /// run on each message
    std::function<void()> onCollide;

    void SetupAcceptedMessages() override;
    void HandleMessage(Message::Msg* msg) override;
};

class PhysicsFixture : public EntityWorld::EntityManagerFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// a body of one sphere (material "Metal") placed at a position
    static Ptr<Physics::RigidBody> MakeSphereBody(const vector3& pos, float radius);
    /// a static box with geometry (material "Wood") placed at a position
    static Ptr<Physics::Shape> MakeStaticBox(const vector3& pos, const vector3& size);
    /// a physics entity of bodies, attached to the level and awake
    Ptr<Physics::Entity> AttachBodyEntity(std::initializer_list<Physics::RigidBody*> bodies);
    /// a game entity with a collide recorder, attached to the entity manager and owning a physics entity
    CollideRecorder* AttachOwner(Physics::Entity* physicsEntity);
    /// advance the game time by seconds and trigger the physics server
    void Advance(double seconds);

    Ptr<Physics::Level> level;
    double now = 0.0;
};
} // namespace PhysicsTest
