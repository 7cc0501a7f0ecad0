//------------------------------------------------------------------------------
//  graphics/entity.cc
//------------------------------------------------------------------------------
#include "graphics/entity.h"

namespace Graphics
{
FrameworkImplementClass(Graphics::Entity, Foundation::RefCounted);

Entity::Entity()
{
}

Entity::~Entity()
{
}

Entity::Type
Entity::GetType() const
{
    return Shape;
}
} // namespace Graphics
