//------------------------------------------------------------------------------
//  tests/framework/physics/collidecategorytest.cc
//------------------------------------------------------------------------------
#include "physics/collidecategory.h"
#include "support/opencoreserver.h"

#include <gtest/gtest.h>

namespace
{
// Checks the table that turns category names into bits and the collide mask that belongs to a
// category. Both tests run over lists of these pairs, where the bits are first the category itself
// and then its mask.
struct NamedBits
{
    const char* name;
    uint32_t bits;
};

TEST(CollideCategoryTest, NamesGiveTheirBits)
{
    // Some names stand for groups: Static, 0xff0000, contains NavMapBorder and DeploymentArea, and
    // User, 0xff000000, contains User1 and SpectateCamBox.
    for (const NamedBits& c : { NamedBits{ "None", 0 }, NamedBits{ "All", 0xffffffff }, NamedBits{ "Camera", 0x1 },
                                NamedBits{ "Capsule", 0x1000 }, NamedBits{ "Dynamic", 0xffff },
                                NamedBits{ "NavMapBorder", 0x20000 }, NamedBits{ "Static", 0xff0000 },
                                NamedBits{ "DeploymentArea", 0x100000 }, NamedBits{ "User", 0xff000000 },
                                NamedBits{ "User1", 0x1000000 }, NamedBits{ "AntiProjectile", 0x800 },
                                NamedBits{ "SpectateCamBox", 0x8000000 } })
    {
        EXPECT_EQ(Physics::StringToCollideCategory(c.name), c.bits) << c.name;
    }
}

TEST(CollideCategoryTest, OnlySingleCategoriesHaveACollideMask)
{
    // Camera is a single bit and still has an empty mask, just as the groups Dynamic and All do.
    for (const NamedBits& c : { NamedBits{ "Pickable", 0x10008 }, NamedBits{ "Character", 0xff0010 },
                                NamedBits{ "SmallObstacle", 0xd0380 }, NamedBits{ "Projectile", 0xd0880 },
                                NamedBits{ "Environment", 0x17 }, NamedBits{ "Obstacle", 0x480 },
                                NamedBits{ "Camera", 0 }, NamedBits{ "Dynamic", 0 }, NamedBits{ "All", 0 } })
    {
        EXPECT_EQ(Physics::GetCollideMaskForCategory(Physics::StringToCollideCategory(c.name)), c.bits) << c.name;
    }
    // Two categories joined give 0, not the union of their masks.
    EXPECT_EQ(Physics::GetCollideMaskForCategory(0x3), 0u);
}

TEST(CollideCategoryDeathTest, NamesAreCaseSensitive)
{
    OpenCoreServer coreServer;
    // The name differs from the known one by its first letter's case; it ends the process and does
    // not return 0.
    EXPECT_DEATH(Physics::StringToCollideCategory("camera"), "Unknown collide category: camera");
}
} // namespace
