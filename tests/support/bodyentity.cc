//------------------------------------------------------------------------------
//  tests/support/bodyentity.cc
//------------------------------------------------------------------------------
#include "bodyentity.h"
#include "physics/server.h"

namespace PhysicsTest
{
FrameworkImplementClass(PhysicsTest::BodyEntity, Physics::Entity);

void
BodyEntity::AddBody(Physics::RigidBody* body)
{
    body->SetEntity(this);
    this->bodies.Append(body);
}

Physics::RigidBody*
BodyEntity::GetBody(int index) const
{
    return this->bodies[index];
}

void
BodyEntity::RenderDebug()
{
    for (const Ptr<Physics::RigidBody>& body : this->bodies)
    {
        body->RenderDebug();
    }
}

void
BodyEntity::OnActivate()
{
    Physics::Server* server = Physics::Server::Instance();
    for (const Ptr<Physics::RigidBody>& body : this->bodies)
    {
        body->Attach(server->GetOdeWorldId(), server->GetOdeDynamicSpaceId(), body->GetTransform());
    }
    Physics::Entity::OnActivate();
}

void
BodyEntity::OnDeactivate()
{
    for (const Ptr<Physics::RigidBody>& body : this->bodies)
    {
        body->Detach();
    }
    Physics::Entity::OnDeactivate();
}

void
BodyEntity::OnStepBefore()
{
    for (const Ptr<Physics::RigidBody>& body : this->bodies)
    {
        body->OnStepBefore();
    }
}

void
BodyEntity::OnStepAfter()
{
    for (const Ptr<Physics::RigidBody>& body : this->bodies)
    {
        body->OnStepAfter();
    }
}
} // namespace PhysicsTest
