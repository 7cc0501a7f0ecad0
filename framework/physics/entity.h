// Minimal: the class, its record and its factory entry; no composite, level, transform, lock or collide settings yet.
#pragma once
//------------------------------------------------------------------------------
//  Physics::Entity
//
//  The physics body of one game object.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"

namespace Physics
{
class Entity : public Foundation::RefCounted
{
    FrameworkDeclareClass(Entity);

public:
    /// constructor
    Entity();

protected:
    /// destructor
    virtual ~Entity();
};
FrameworkRegisterClass(Entity);
} // namespace Physics
