#pragma once
//------------------------------------------------------------------------------
//  PhysicsTest::MakeBodyEntity
//
//  A physics entity whose composite holds free rigid bodies, each placed
//  inside the composite at the transform it has now.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "physics/entity.h"
#include "physics/rigidbody.h"

#include <initializer_list>

namespace PhysicsTest
{
/// a new, unattached physics entity of the bodies
Ptr<Physics::Entity> MakeBodyEntity(std::initializer_list<Physics::RigidBody*> bodies);
} // namespace PhysicsTest
