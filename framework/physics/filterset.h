#pragma once
//------------------------------------------------------------------------------
//  Physics::FilterSet
//
//  The exclusion filter of ray and volume queries: a shape is excluded when
//  its category shares no bit with the mask, or its material, entity or
//  rigid body is listed.
//------------------------------------------------------------------------------
#include "util/array.h"

#include <cstdint>

namespace Physics
{
class Shape;

class FilterSet
{
public:
    /// constructor: every category passes, nothing listed
    FilterSet();
    /// destructor
    virtual ~FilterSet();

    /// set the mask of the collide categories a query may hit
    void SetCollideBits(uint32_t bits);
    /// the mask of the collide categories a query may hit
    uint32_t GetCollideBits() const;
    /// the unique ids of the excluded entities
    Util::Array<int>& EntityIds();
    /// the unique ids of the excluded rigid bodies
    Util::Array<int>& RigidBodyIds();
    /// the excluded material types
    Util::Array<int>& MaterialTypes();

    /// true when a shape of the category is excluded
    bool CheckCategory(uint32_t category) const;
    /// true when an entity id is listed
    bool CheckEntityId(int id) const;
    /// true when a rigid body id is listed
    bool CheckRigidBodyId(int id) const;
    /// true when a material type is listed
    bool CheckMaterialType(int t) const;
    /// true when the shape is excluded
    bool CheckShape(const Shape* shape) const;

private:
    Util::Array<int> entityIds;
    Util::Array<int> rigidBodyIds;
    Util::Array<int> materialTypes;
    uint32_t collideBits;
};

//------------------------------------------------------------------------------
inline void
FilterSet::SetCollideBits(uint32_t bits)
{
    this->collideBits = bits;
}

inline uint32_t
FilterSet::GetCollideBits() const
{
    return this->collideBits;
}

inline Util::Array<int>&
FilterSet::EntityIds()
{
    return this->entityIds;
}

inline Util::Array<int>&
FilterSet::RigidBodyIds()
{
    return this->rigidBodyIds;
}

inline Util::Array<int>&
FilterSet::MaterialTypes()
{
    return this->materialTypes;
}

inline bool
FilterSet::CheckCategory(uint32_t category) const
{
    return 0 == (this->collideBits & category);
}
} // namespace Physics
