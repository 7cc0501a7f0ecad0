// Minimal: the class, its record, its factory entry and its type; no resource, transform, level or rendering yet.
#pragma once
//------------------------------------------------------------------------------
//  Graphics::Entity
//
//  The framework's renderable object: one instance of a scene resource
//  placed in the world.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"

#include <cstdint>

namespace Graphics
{
class Entity : public Foundation::RefCounted
{
    FrameworkDeclareClass(Entity);

public:
    /// entity types
    enum Type : int32_t
    {
        Shape = 0,
        Light,
        Camera,

        NumTypes,
    };

    /// constructor
    Entity();
    /// the entity's type
    virtual Type GetType() const;

protected:
    /// destructor
    virtual ~Entity();
};
FrameworkRegisterClass(Entity);
} // namespace Graphics
