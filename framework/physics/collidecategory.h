#pragma once
//------------------------------------------------------------------------------
//  physics/collidecategory.h
//
//  Collide categories: the bits a shape's geometry carries, and the
//  categories each single category collides with.
//------------------------------------------------------------------------------
#include "util/nstring.h"

#include <cstdint>

namespace Physics
{
enum CollideCategory : uint32_t
{
    None = 0,
    Camera = 0x1,
    Pickable = 0x2,
    Character = 0x4,
    Trigger = 0x8,
    Probe = 0x10,
    TriggerProbe = 0x20,
    Dummy = 0x40,
    Projectile = 0x80,
    ClientProjectile = 0x100,
    SmallObstacle = 0x200,
    DummyProjectile = 0x400,
    AntiProjectile = 0x800,
    Capsule = 0x1000,
    Dynamic = 0xffff,
    Environment = 0x10000,
    NavMapBorder = 0x20000,
    Tower = 0x40000,
    Obstacle = 0x80000,
    DeploymentArea = 0x100000,
    Static = 0xff0000,
    User1 = 0x1000000,
    User2 = 0x2000000,
    FlyCamBox = 0x4000000,
    SpectateCamBox = 0x8000000,
    User = 0xff000000,
    All = 0xffffffff,
};

/// the bits of a category name (case-sensitive); an unknown name is a fatal error
uint32_t StringToCollideCategory(const nString& name);
/// true when StringToCollideCategory takes the name
bool IsCollideCategoryName(const nString& name);
/// the collide bits of a shape of one category; 0 for any other value
uint32_t GetCollideMaskForCategory(uint32_t category);
} // namespace Physics
