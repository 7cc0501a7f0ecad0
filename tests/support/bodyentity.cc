//------------------------------------------------------------------------------
//  tests/support/bodyentity.cc
//------------------------------------------------------------------------------
#include "bodyentity.h"
#include "physics/composite.h"
#include "physics/server.h"

namespace PhysicsTest
{
// Announces the body count first, adds the bodies in list order between BeginBodies and EndBodies,
// then hands the finished composite to a new entity.
Ptr<Physics::Entity>
MakeBodyEntity(std::initializer_list<Physics::RigidBody*> bodies)
{
    Ptr<Physics::Composite> composite = Physics::Server::Instance()->CreateComposite();
    composite->BeginBodies((int)bodies.size());
    for (Physics::RigidBody* body : bodies)
    {
        // Replaces any initial transform set earlier with the body's current one, before the
        // composite takes the body.
        body->SetInitialTransform(body->GetTransform());
        composite->AddBody(body);
    }
    composite->EndBodies();
    Ptr<Physics::Entity> entity = Physics::Entity::Create();
    entity->SetComposite(composite);
    return entity;
}
} // namespace PhysicsTest
