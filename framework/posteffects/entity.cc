//------------------------------------------------------------------------------
//  posteffects/entity.cc
//------------------------------------------------------------------------------
#include "posteffects/entity.h"

namespace PostEffect
{
// Converts the three shape names to ShapeType values and offers a test that raises no error, so a
// name can be checked before it is converted. Both functions spell out the names themselves, so a
// new shape has to be added to each of them.
PostEffects::PostEffectsEntity::ShapeType
Entity::StringToShapeType(const nString& name)
{
    using PostEffects::PostEffectsEntity;
    if (name == "Sphere")
    {
        return PostEffectsEntity::Sphere;
    }
    if (name == "Box")
    {
        return PostEffectsEntity::Box;
    }
    if (name == "BigSphere")
    {
        return PostEffectsEntity::BigSphere;
    }
    n_error("PostEffect::Entity::StringToShapeType(): invalid shape type '%s'!", name.Get());
    return PostEffectsEntity::Box;
}

bool
Entity::IsShapeTypeName(const nString& name)
{
    return (name == "Sphere") || (name == "Box") || (name == "BigSphere");
}
} // namespace PostEffect
