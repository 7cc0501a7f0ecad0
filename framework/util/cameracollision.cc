//------------------------------------------------------------------------------
//  util/cameracollision.cc
//------------------------------------------------------------------------------
#include "util/cameracollision.h"
#include "physics/collidecategory.h"
#include "physics/contactpoint.h"
#include "physics/filterset.h"
#include "physics/server.h"

namespace
{
/// how far the ray reaches past the goal
const float RayOvershoot = 1.0f;
/// how far the goal stays in front of the surface
const float SurfaceDistance = 0.6f;
} // namespace

// Casts one ray from the old position through the goal and, on a contact, shifts the goal along
// the surface normal, not back along the ray.
vector3
ResolveCameraCollision(const vector3& from, const vector3& to)
{
    if (from.x == to.x && from.y == to.y && from.z == to.z)
    {
        // Without a move there is no direction to normalise.
        return to;
    }
    vector3 dir = to - from;
    const float length = dir.Length();
    dir.Normalize();

    Physics::FilterSet filterSet;
    // The two camera box categories are masked out, so the ray ignores them.
    filterSet.SetCollideBits(~(uint32_t)(Physics::FlyCamBox | Physics::SpectateCamBox));
    const Physics::ContactPoint* contact =
        Physics::Server::Instance()->GetClosestContactAlongRay(from, dir * (length + RayOvershoot), filterSet);
    if (0 == contact)
    {
        return to;
    }
    const vector3& normal = contact->GetUpVector();
    // The goal's signed distance from the contact plane, along the normal; subtracting it puts the
    // goal on that plane.
    vector3 penetration = normal * (to - contact->GetPosition()).Dot(normal);
    vector3 away = penetration;
    away.Normalize();
    return to - penetration - away * SurfaceDistance;
}
