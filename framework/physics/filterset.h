// Minimal: the collide-category mask; the exclusion lists of entities, bodies and materials come with the physics world.
#pragma once
//------------------------------------------------------------------------------
//  Physics::FilterSet
//
//  Filter of ray and volume queries: a shape is hit only when its collide
//  category shares a bit with the mask.
//------------------------------------------------------------------------------
#include <cstdint>

namespace Physics
{
class FilterSet
{
public:
    /// constructor: every category passes
    FilterSet();
    /// destructor
    virtual ~FilterSet();

    /// set the mask of the collide categories a query may hit
    void SetCollideBits(uint32_t bits);
    /// the mask of the collide categories a query may hit
    uint32_t GetCollideBits() const;
    /// true when a shape of the category is excluded
    bool CheckCategory(uint32_t category) const;

private:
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

inline bool
FilterSet::CheckCategory(uint32_t category) const
{
    return 0 == (this->collideBits & category);
}
} // namespace Physics
