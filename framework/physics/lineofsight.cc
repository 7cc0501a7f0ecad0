//------------------------------------------------------------------------------
//  physics/lineofsight.cc
//------------------------------------------------------------------------------
#include "physics/lineofsight.h"
#include "physics/server.h"

namespace Physics
{
// Casts four rays parallel to the sight line, each shifted by width to one side, and keeps the
// nearest contact.
bool
CheckLineOfSightFourRays(const vector3& from, const vector3& to, const vector3& axis1, const vector3& axis2,
                         float width, const FilterSet& filterSet, float& distance)
{
    Server* server = Server::Instance();
    vector3 direction = to - from;
    distance = direction.Length();
    bool result = false;
    const vector3 offsets[4] = { axis1 * width, -axis1 * width, axis2 * width, -axis2 * width };
    for (const vector3& offset : offsets)
    {
        server->RayCheck(from + offset, direction, filterSet, true);
        for (const ContactPoint& contact : server->GetContactPoints())
        {
            // Measured from the unshifted start, not along the ray: a contact 4 along a ray
            // shifted by 3 counts as 5. Only contacts nearer than the best so far, initially the
            // target's distance, count as blocking.
            float d = vector3::Distance(contact.GetPosition(), from);
            if (distance > d)
            {
                distance = d;
                result = true;
            }
        }
    }
    return result;
}
} // namespace Physics
