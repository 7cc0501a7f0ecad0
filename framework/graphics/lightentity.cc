//------------------------------------------------------------------------------
//  graphics/lightentity.cc
//------------------------------------------------------------------------------
#include "graphics/lightentity.h"

namespace Graphics
{
FrameworkImplementClass(Graphics::LightEntity, Graphics::Entity);

LightEntity::LightEntity()
{
}

LightEntity::~LightEntity()
{
}

Entity::Type
LightEntity::GetType() const
{
    return Light;
}
} // namespace Graphics
