#pragma once
//------------------------------------------------------------------------------
//  PostEffect::Entity
//
//  The names of the post-effect volume shapes as blueprints and level data
//  write them.
//------------------------------------------------------------------------------
#include "posteffects/posteffectsentity.h"
#include "util/nstring.h"

namespace PostEffect
{
class Entity
{
public:
    /// the shape of a name, compared exactly: "Sphere", "Box" or "BigSphere"; any other is a fatal error
    static PostEffects::PostEffectsEntity::ShapeType StringToShapeType(const nString& name);
    /// true when the name is one StringToShapeType takes
    static bool IsShapeTypeName(const nString& name);
};
} // namespace PostEffect
