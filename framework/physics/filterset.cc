//------------------------------------------------------------------------------
//  physics/filterset.cc
//------------------------------------------------------------------------------
#include "physics/filterset.h"
#include "physics/entity.h"
#include "physics/rigidbody.h"
#include "physics/shape.h"

namespace Physics
{
// Tells a query which shapes to skip: CheckShape tries the category mask first, then the material,
// entity and body lists, and stops at the first match. True means excluded throughout, and an
// empty list excludes nothing.
FilterSet::FilterSet() :
    collideBits(0xffffffff)
{
}

FilterSet::~FilterSet()
{
}

bool
FilterSet::CheckEntityId(int id) const
{
    return InvalidIndex != this->entityIds.FindIndex(id);
}

bool
FilterSet::CheckRigidBodyId(int id) const
{
    return InvalidIndex != this->rigidBodyIds.FindIndex(id);
}

bool
FilterSet::CheckMaterialType(int t) const
{
    return InvalidIndex != this->materialTypes.FindIndex(t);
}

bool
FilterSet::CheckShape(const Shape* shape) const
{
    n_assert(shape);
    // A shape with category 0 is excluded even under the default mask, since 0xffffffff & 0 is 0.
    if (this->CheckCategory(shape->GetCategoryBits()))
    {
        return true;
    }
    if (this->CheckMaterialType(shape->GetMaterialType()))
    {
        return true;
    }
    // A shape without an entity or rigid body cannot be excluded by the matching id list.
    if (shape->GetEntity() && this->CheckEntityId(shape->GetEntity()->GetUniqueId()))
    {
        return true;
    }
    return shape->GetRigidBody() && this->CheckRigidBodyId(shape->GetRigidBody()->GetUniqueId());
}
} // namespace Physics
