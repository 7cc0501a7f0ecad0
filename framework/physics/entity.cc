//------------------------------------------------------------------------------
//  physics/entity.cc
//------------------------------------------------------------------------------
#include "physics/entity.h"

namespace Physics
{
FrameworkImplementClass(Physics::Entity, Foundation::RefCounted);

Entity::Entity()
{
}

Entity::~Entity()
{
}
} // namespace Physics
