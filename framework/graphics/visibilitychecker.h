#pragma once
//------------------------------------------------------------------------------
//  Graphics::VisibilityChecker
//
//  The per-entity half of the visibility system: answers whether the
//  entity may be seen according to the level's visibility clusters and
//  boxes. A plain value held by every graphics entity; the list of boxes
//  that overlap the entity is rebuilt only after the entity's box changed.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "mathlib/bbox3.h"
#include "util/array.h"
#include "util/bitfield.h"

namespace Graphics
{
class VisibilityBox;
class VisibilityCluster;

class VisibilityChecker
{
public:
    /// constructor: enabled, zero box, clean box list
    VisibilityChecker();
    /// destructor, lets go of boxes and clusters
    ~VisibilityChecker();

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
    /// record a cluster the owner belongs to
    void AttachVisibilityCluster(const Ptr<VisibilityCluster>& cluster);
    /// forget boxes and clusters
    void Clear();
    /// false when every cluster holding the camera is one of the owner's
    bool CheckClusterVisibility();
    /// false when none of the boxes the owner overlaps is seen
    bool CheckBoxVisibility();

private:
    bbox3 bbox;
    Util::Array<Ptr<VisibilityBox>> visBoxes;
    Util::Array<Ptr<VisibilityCluster>> visClusters;
    Util::BitField<64> clusterBits;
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
