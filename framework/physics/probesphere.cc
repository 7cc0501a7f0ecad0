//------------------------------------------------------------------------------
//  physics/probesphere.cc
//------------------------------------------------------------------------------
#include "physics/probesphere.h"
#include "physics/collidecategory.h"
#include "physics/entity.h"
#include "physics/filterset.h"

namespace Physics
{
// Runs a collision query on demand: CheckContacts switches the probe's category and mask on,
// collides with the given space and switches them off again.
FrameworkImplementClass(Physics::ProbeSphere, Physics::SphereShape);

ProbeSphere::ProbeSphere() :
    contacts(0, 8),
    ownerEntity(nullptr)
{
    this->SetCategoryBits(0);
    this->SetCollideBits(0);
}

ProbeSphere::~ProbeSphere()
{
}

void
ProbeSphere::CheckContacts(dSpaceID spaceId)
{
    this->contacts.Clear();
    FilterSet filter;
    // Without an owner the filter stays empty and excludes no entity.
    if (this->ownerEntity)
    {
        filter.EntityIds().Append(this->ownerEntity->GetUniqueId());
    }
    this->SetCategoryBits(Probe);
    this->SetCollideBits(GetCollideMaskForCategory(Probe));
    // Must run between the two pairs of bit changes, as ODE pairs geoms through these bits.
    this->Collide(filter, spaceId, this->contacts);
    this->SetCategoryBits(0);
    this->SetCollideBits(0);
}
} // namespace Physics
