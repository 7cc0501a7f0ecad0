// Minimal: the owner's box, the enabled switch and the box list's dirty flag; no clusters or boxes yet, so both checks pass.
#pragma once
//------------------------------------------------------------------------------
//  Graphics::VisibilityChecker
//
//  The per-entity half of the visibility system: answers whether the
//  entity may be seen according to the level's visibility clusters and
//  boxes. A plain value held by every graphics entity.
//------------------------------------------------------------------------------
#include "mathlib/bbox3.h"

namespace Graphics
{
class VisibilityChecker
{
public:
    /// constructor: enabled, zero box, clean box list
    VisibilityChecker();

    /// switch the checks on or off; off, both pass
    void SetEnabled(bool b);
    /// true while the checks are on
    bool IsEnabled() const;
    /// set the owner's world box; the box list is rebuilt at the next box check
    void SetBoundingBox(const bbox3& box);
    /// the owner's world box
    const bbox3& GetBoundingBox() const;
    /// true while the box list must be rebuilt before the next box check
    bool AreBoxesDirty() const;
    /// forget boxes and clusters
    void Clear();
    /// the cluster test
    bool CheckClusterVisibility();
    /// the box test
    bool CheckBoxVisibility();

private:
    bbox3 bbox;
    bool enabled;
    bool boxesDirty;
};

//------------------------------------------------------------------------------
inline bool
VisibilityChecker::IsEnabled() const
{
    return this->enabled;
}

inline const bbox3&
VisibilityChecker::GetBoundingBox() const
{
    return this->bbox;
}

inline bool
VisibilityChecker::AreBoxesDirty() const
{
    return this->boxesDirty;
}
} // namespace Graphics
