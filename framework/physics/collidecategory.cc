//------------------------------------------------------------------------------
//  physics/collidecategory.cc
//------------------------------------------------------------------------------
#include "physics/collidecategory.h"
#include "core/debug.h"

namespace
{
// Turns category names into bit values and looks up the bits a single category collides with. Both
// name functions walk the same table of name and bits pairs, so a name accepted by the yes/no test
// is also one the conversion can resolve. The collide lookup is separate: it takes a bit value,
// not a name, and keeps no state.
struct NamedCategory
{
    const char* name;
    // Can hold several bits, as with Static (0xff0000). TriggerProbe is a bit of its own (0x20),
    // not Trigger | Probe, which would be 0x18.
    uint32_t bits;
};

/// the names in the order they are compared
const NamedCategory NamedCategories[] = {
    { "All", Physics::All },
    { "Camera", Physics::Camera },
    { "Pickable", Physics::Pickable },
    { "Character", Physics::Character },
    { "Trigger", Physics::Trigger },
    { "Probe", Physics::Probe },
    { "TriggerProbe", Physics::TriggerProbe },
    { "Dummy", Physics::Dummy },
    { "Projectile", Physics::Projectile },
    { "ClientProjectile", Physics::ClientProjectile },
    { "SmallObstacle", Physics::SmallObstacle },
    { "Capsule", Physics::Capsule },
    { "Dynamic", Physics::Dynamic },
    { "Environment", Physics::Environment },
    { "NavMapBorder", Physics::NavMapBorder },
    { "Static", Physics::Static },
    { "Tower", Physics::Tower },
    { "Obstacle", Physics::Obstacle },
    { "DeploymentArea", Physics::DeploymentArea },
    { "User1", Physics::User1 },
    { "User2", Physics::User2 },
    { "User", Physics::User },
    { "DummyProjectile", Physics::DummyProjectile },
    { "SpectateCamBox", Physics::SpectateCamBox },
    { "FlyCamBox", Physics::FlyCamBox },
    { "AntiProjectile", Physics::AntiProjectile },
    { "None", Physics::None },
};
} // namespace

namespace Physics
{
uint32_t
StringToCollideCategory(const nString& name)
{
    for (const NamedCategory& category : NamedCategories)
    {
        if (name == category.name)
        {
            // The name "None" gives 0 here, so a result of 0 is a valid answer and no sign of
            // failure.
            return category.bits;
        }
    }
    // Nothing is returned after this call, as n_error ends the program. Test a name with
    // IsCollideCategoryName first where an unknown one must be survivable.
    n_error("Unknown collide category: %s", name.Get());
}

bool
IsCollideCategoryName(const nString& name)
{
    for (const NamedCategory& category : NamedCategories)
    {
        if (name == category.name)
        {
            return true;
        }
    }
    return false;
}

// Compares the whole value, not single bits, so Camera | Pickable (0x3) matches no case and gives
// 0. The table is not symmetric: Camera yields 0 although the entry of Environment lists Camera.
// When changing a pair, look at the entries of both categories.
uint32_t
GetCollideMaskForCategory(uint32_t category)
{
    switch (category)
    {
        case Camera:           return 0;
        case Pickable:         return Environment | Trigger;
        // Static is a group, so this is 0xff0000 | 0x10 = 0xff0010 and takes in Environment,
        // NavMapBorder, Tower, Obstacle and DeploymentArea.
        case Character:        return Static | Probe;
        case Trigger:          return TriggerProbe | Pickable;
        case Probe:            return Static | Character;
        case TriggerProbe:     return Trigger;
        case Dummy:            return Environment;
        case SmallObstacle:    return Obstacle | Tower | Environment | SmallObstacle | ClientProjectile | Projectile;
        case Projectile:       return Obstacle | Tower | Environment | AntiProjectile | Projectile;
        case Capsule:          return Obstacle | Environment;
        case ClientProjectile: return 0;
        case NavMapBorder:     return Character;
        case Environment:      return Probe | Character | Pickable | Camera;
        case Tower:            return Projectile;
        case Obstacle:         return DummyProjectile | Projectile;
        case DummyProjectile:  return Obstacle | Tower | Environment | SmallObstacle | ClientProjectile | Projectile;
        case AntiProjectile:   return AntiProjectile | Projectile;
        // Group values such as Static, Dynamic and All end here, as do DeploymentArea and the user
        // and camera box bits.
        default:               return 0;
    }
}
} // namespace Physics
