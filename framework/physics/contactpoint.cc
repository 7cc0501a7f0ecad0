//------------------------------------------------------------------------------
//  physics/contactpoint.cc
//------------------------------------------------------------------------------
#include "physics/contactpoint.h"
#include "physics/entity.h"
#include "physics/server.h"

namespace Physics
{
// Stores what a query touched as unique ids and turns them into pointers only on request,
// searching the server's registry for the entity and then that entity's composite for the body.
ContactPoint::ContactPoint() :
    position(0.0f, 0.0f, 0.0f),
    upVector(0.0f, 1.0f, 0.0f),
    depth(0.0f),
    entityId(0),
    rigidBodyId(0),
    materialType(-1)
{
}

Entity*
ContactPoint::GetEntity() const
{
    if (0 == this->entityId)
    {
        return nullptr;
    }
    return Server::Instance()->FindEntityByUniqueId(this->entityId);
}

RigidBody*
ContactPoint::GetRigidBody() const
{
    // A body is reachable only through its entity, so entity id 0 gives null whatever rigidBodyId
    // holds.
    Entity* entity = this->GetEntity();
    if (entity && entity->GetComposite())
    {
        return entity->GetComposite()->GetBodyByUniqueId(this->rigidBodyId);
    }
    return nullptr;
}
} // namespace Physics
