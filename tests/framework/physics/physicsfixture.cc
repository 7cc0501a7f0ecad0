//------------------------------------------------------------------------------
//  tests/framework/physics/physicsfixture.cc
//------------------------------------------------------------------------------
#include "physicsfixture.h"
#include "message/entitymessages.h"
#include "physics/boxshape.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "physics/sphereshape.h"

namespace PhysicsTest
{
// Builds and steps the world that the physics tests share. SetUp gives the physics server a fresh
// level once the base world exists, and TearDown empties and clears that level before the base
// world goes. Bodies and boxes come from the static helpers, AttachBodyEntity puts bodies into the
// level, and AttachOwner links a physics entity by id to a game entity whose recorder logs collide
// messages. Advance then moves the clock and triggers the server.
FrameworkImplementClass(PhysicsTest::CollideRecorder, Game::Property);

void
CollideRecorder::SetupAcceptedMessages()
{
    this->AcceptMessage(Message::Collide::Id);
    Property::SetupAcceptedMessages();
}

void
CollideRecorder::HandleMessage(Message::Msg* msg)
{
    if (msg->CheckId(Message::Collide::Id))
    {
        // The id check above makes this cast valid. The entity is stored before the callback runs,
        // so onCollide already finds it at the end of collided.
        this->collided.push_back(static_cast<Message::Collide*>(msg)->GetCollidedEntity());
        if (this->onCollide)
        {
            this->onCollide();
        }
    }
    Property::HandleMessage(msg);
}

void
PhysicsFixture::SetUp()
{
    EntityManagerFixture::SetUp();
    this->level = Physics::Level::Create();
    this->physicsServer->SetLevel(this->level);
}

void
PhysicsFixture::TearDown()
{
    // The loop takes index 0 each time and ends because removal shrinks the count. The Ptr keeps
    // the entity alive during its own removal.
    while (this->level->GetNumEntities() > 0)
    {
        Ptr<Physics::Entity> entity = this->level->GetEntityAt(0);
        this->level->RemoveEntity(entity);
    }
    // The server lets go of the level before the fixture drops its reference and before the base
    // tears down the world.
    this->physicsServer->SetLevel(nullptr);
    this->level = nullptr;
    EntityManagerFixture::TearDown();
}

Ptr<Physics::RigidBody>
PhysicsFixture::MakeSphereBody(const vector3& pos, float radius)
{
    Physics::Server* server = Physics::Server::Instance();
    Ptr<Physics::RigidBody> body = server->CreateRigidBody();
    body->BeginShapes(1);
    body->AddShape(server->CreateSphereShape(matrix44::identity, Physics::MaterialTable::StringToMaterialType("Metal"),
                                             radius, 3));
    body->EndShapes();
    matrix44 m;
    m.SetPosition(pos);
    body->SetTransform(m);
    return body;
}

Ptr<Physics::Shape>
PhysicsFixture::MakeStaticBox(const vector3& pos, const vector3& size)
{
    matrix44 m;
    m.SetPosition(pos);
    Ptr<Physics::Shape> box = Physics::Server::Instance()->CreateBoxShape(
        m, Physics::MaterialTable::StringToMaterialType("Wood"), size, 0);
    box->Attach();
    return box;
}

Ptr<Physics::Entity>
PhysicsFixture::AttachBodyEntity(std::initializer_list<Physics::RigidBody*> bodies)
{
    Ptr<Physics::Entity> entity = MakeBodyEntity(bodies);
    this->level->AttachEntity(entity);
    entity->SetEnabled(true);
    return entity;
}

CollideRecorder*
PhysicsFixture::AttachOwner(Physics::Entity* physicsEntity)
{
    Ptr<CollideRecorder> recorder = CollideRecorder::Create();
    Ptr<Game::Entity> owner = MakeEntity("owner", { recorder.get() });
    this->entityManager->AttachEntity(owner);
    physicsEntity->SetUserData((int)owner->GetUniqueId());
    // The local Ptr ends here, so the raw pointer is valid only while something else, such as the
    // attached owner, holds the recorder.
    return recorder;
}

void
PhysicsFixture::Advance(double seconds)
{
    // The server takes absolute time, so steps add up: two calls with 0.02 set 0.02 and then 0.04.
    this->now += seconds;
    this->physicsServer->SetTime(this->now);
    this->physicsServer->Trigger();
}
} // namespace PhysicsTest
