//------------------------------------------------------------------------------
//  physics/collidecategory.cc
//------------------------------------------------------------------------------
#include "physics/collidecategory.h"

namespace Physics
{
uint32_t
GetCollideMaskForCategory(uint32_t category)
{
    switch (category)
    {
        case Camera:           return 0;
        case Pickable:         return Environment | Trigger;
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
        default:               return 0;
    }
}
} // namespace Physics
