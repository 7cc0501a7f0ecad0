#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassPatchArray
//
//  Keeps the square window of cells around the camera's cell populated with
//  grass patches: cells leaving the window give their patches back, cells
//  entering it get a patch of the layer that covers them most.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "util/array.h"
#include "vegetation/grasscell.h"
#include "vegetation/grasspatch.h"

namespace Vegetation
{
class GrassPatchArray : public Foundation::RefCounted
{
    FrameworkDeclareClass(GrassPatchArray);

public:
    /// constructor, centre far outside any level
    GrassPatchArray();

    /// requires the grass renderer; true
    bool Open();
    /// follow the camera
    void Update(const matrix44& cameraTransform);
    /// a cell relative to the window: cell − centre + half the window
    GrassCell GetRelativeCoords(const GrassCell& cell) const;
    /// maps patch-local positions of a cell to ground map texture coordinates
    matrix44 GetMapTransform(const GrassCell& cell) const;
    /// the centre cell of the last update
    const GrassCell& GetCentre() const;
    /// the placed patches, in placement order
    const Util::Array<Ptr<GrassPatch>>& GetActivePatches() const;

protected:
    /// destructor, deactivates the placed patches
    virtual ~GrassPatchArray();

private:
    /// true when a cell lies in the window around a centre
    bool InWindow(const GrassCell& cell, const GrassCell& centre) const;
    /// take out the patches of the cells around old that are not around new
    void RemoveLeavingCells(const GrassCell& oldCentre, const GrassCell& newCentre);
    /// place patches on the cells around new that are not around old
    void ActivateEnteringCells(const GrassCell& oldCentre, const GrassCell& newCentre);
    /// place the patch of the dominant layer on one cell
    void ActivateCell(const GrassCell& cell);
    /// deactivate every placed patch and empty the list
    void DeactivateAll();

    GrassCell centre;
    Util::Array<Ptr<GrassPatch>> activePatches;
};

//------------------------------------------------------------------------------
inline const GrassCell&
GrassPatchArray::GetCentre() const
{
    return this->centre;
}

inline const Util::Array<Ptr<GrassPatch>>&
GrassPatchArray::GetActivePatches() const
{
    return this->activePatches;
}
} // namespace Vegetation
