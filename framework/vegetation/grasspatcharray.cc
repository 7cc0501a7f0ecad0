//------------------------------------------------------------------------------
//  vegetation/grasspatcharray.cc
//------------------------------------------------------------------------------
#include "vegetation/grasspatcharray.h"
#include "vegetation/grassrenderer.h"

#include <cstdlib>

namespace Vegetation
{
// Moves a square window of grass cells along with the camera and places at most one patch on a
// cell. An update stores the new centre, redraws the ground map when that is needed, takes patches
// off the cells that left the window and then fills the cells that entered it. Coverage lookups
// and map transforms are both relative to the stored centre, so it has to be current before either
// is used.
FrameworkImplementClass(Vegetation::GrassPatchArray, Foundation::RefCounted);

/// the centre before the first update, far outside any level
static const GrassCell StartCentre(100000, 100000);

GrassPatchArray::GrassPatchArray() :
    centre(StartCentre)
{
}

GrassPatchArray::~GrassPatchArray()
{
    this->DeactivateAll();
}

bool
GrassPatchArray::Open()
{
    n_assert(GrassRenderer::HasInstance());
    return true;
}

// The window reaches half the array size, rounded down, to each side of c, borders included. With
// a size of 9, h is 4 and the window spans 9 by 9 cells.
bool
GrassPatchArray::InWindow(const GrassCell& cell, const GrassCell& c) const
{
    const int h = GrassRenderer::Instance()->GetPatchArraySize() / 2;
    return (std::abs(cell.x - c.x) <= h) && (std::abs(cell.z - c.z) <= h);
}

void
GrassPatchArray::Update(const matrix44& cameraTransform)
{
    GrassRenderer* renderer = GrassRenderer::Instance();
    const vector3 refPos = cameraTransform.GetPosition();
    const GrassCell newCentre = GrassCell::FromPosition(refPos);
    GrassCell oldCentre = this->centre;
    this->centre = newCentre;
    bool changed = newCentre != oldCentre;
    // The map can need rendering while the camera stays in its cell. Then only the map is redrawn,
    // and the placed patches stay as they are unless one of them is invalid.
    if (changed || renderer->GetGroundMap()->NeedsRendering())
    {
        renderer->GetGroundMap()->Render(newCentre, refPos);
    }
    bool anyInvalid = false;
    for (int i = 0; i < this->activePatches.Size(); i++)
    {
        if (!this->activePatches[i]->IsValid())
        {
            this->activePatches[i]->Reinitialize();
            anyInvalid = true;
        }
    }
    if (anyInvalid)
    {
        // every covered cell is filled anew: the patches still placed must not stay beside the new ones
        this->DeactivateAll();
        changed = true;
        // With the start centre as the old one, no cell near the level counts as already covered,
        // so the whole window is filled again even if the camera has not changed cells.
        oldCentre = StartCentre;
    }
    if (!changed)
    {
        return;
    }
    if (oldCentre != newCentre)
    {
        this->RemoveLeavingCells(oldCentre, newCentre);
        this->ActivateEnteringCells(oldCentre, newCentre);
    }
    // A cell's place in the map depends on the window's centre, so patches that stayed on their
    // cells need a new transform as well as those just placed.
    for (int i = 0; i < this->activePatches.Size(); i++)
    {
        this->activePatches[i]->UpdateMapTransform();
    }
}

void
GrassPatchArray::DeactivateAll()
{
    for (int i = 0; i < this->activePatches.Size(); i++)
    {
        if (this->activePatches[i]->IsActive())
        {
            this->activePatches[i]->Deactivate();
        }
    }
    this->activePatches.Clear();
}

void
GrassPatchArray::RemoveLeavingCells(const GrassCell& oldCentre, const GrassCell& newCentre)
{
    const int h = GrassRenderer::Instance()->GetPatchArraySize() / 2;
    for (int x = oldCentre.x - h; x <= oldCentre.x + h; x++)
    {
        for (int z = oldCentre.z - h; z <= oldCentre.z + h; z++)
        {
            const GrassCell cell(x, z);
            if (this->InWindow(cell, newCentre))
            {
                continue;
            }
            // The index advances only when nothing was erased, because an erased entry's slot is
            // taken by another patch that must be checked too.
            for (int i = 0; i < this->activePatches.Size();)
            {
                if (this->activePatches[i]->GetCell() == cell)
                {
                    if (this->activePatches[i]->IsActive())
                    {
                        this->activePatches[i]->Deactivate();
                    }
                    this->activePatches.EraseIndex(i);
                }
                else
                {
                    i++;
                }
            }
        }
    }
}

void
GrassPatchArray::ActivateEnteringCells(const GrassCell& oldCentre, const GrassCell& newCentre)
{
    // The patch map stays locked for the whole loop, since the coverage of each entering cell is
    // looked up in it. If the lock fails, no patch is placed.
    GrassGroundMap* groundMap = GrassRenderer::Instance()->GetGroundMap();
    if (!groundMap->LockPatchMap())
    {
        return;
    }
    const int h = GrassRenderer::Instance()->GetPatchArraySize() / 2;
    for (int x = newCentre.x - h; x <= newCentre.x + h; x++)
    {
        for (int z = newCentre.z - h; z <= newCentre.z + h; z++)
        {
            const GrassCell cell(x, z);
            // Cells in both windows are skipped: they keep the patch they have, and no second one
            // is put on top.
            if (!this->InWindow(cell, oldCentre))
            {
                this->ActivateCell(cell);
            }
        }
    }
    groundMap->UnlockPatchMap();
}

void
GrassPatchArray::ActivateCell(const GrassCell& cell)
{
    GrassRenderer* renderer = GrassRenderer::Instance();
    const uint32_t coverage = renderer->GetGroundMap()->GetPatchCoverage(this->centre, cell);
    if (0 == coverage)
    {
        return;
    }
    // Bit position of each channel's 8-bit weight in the coverage value. For 0x00408000, channel 0
    // weighs 64, channel 1 weighs 128, and channels 2 and 3 weigh 0.
    static const int shifts[4] = { 16, 8, 0, 24 };
    GrassPatch* bestPatch = 0;
    int bestChannel = 0;
    uint32_t bestWeight = 0;
    const Util::Dictionary<nString, Ptr<GrassLayer>>& layers = renderer->GetLayers();
    for (int channel = 0; channel < 4; channel++)
    {
        const uint32_t weight = (coverage >> shifts[channel]) & 0xFF;
        // Only a strictly greater weight replaces the best so far, so on a tie the lower channel
        // wins.
        if ((weight == 0) || (weight <= bestWeight))
        {
            continue;
        }
        for (int i = 0; i < layers.Size(); i++)
        {
            GrassLayer* layer = layers.ValueAtIndex(i).GetRaw();
            if (layer->GetLayerInfo().GetChannel() != channel)
            {
                continue;
            }
            GrassPatch* patch = layer->GetLibrary()->GetFreePatch();
            // The best weight rises only when a library has a patch to give. If the heaviest layer
            // has none free, a lighter layer that has one still gets the cell.
            if (patch)
            {
                bestPatch = patch;
                bestChannel = channel;
                bestWeight = weight;
            }
        }
    }
    if (bestPatch)
    {
        // The cell is set first because activation places the patch at the cell it holds.
        bestPatch->SetCell(cell);
        bestPatch->Activate(bestChannel);
        this->activePatches.Append(bestPatch);
    }
}

// The window's lowest corner becomes (0, 0) and the centre cell (h, h).
GrassCell
GrassPatchArray::GetRelativeCoords(const GrassCell& cell) const
{
    const int h = GrassRenderer::Instance()->GetPatchArraySize() / 2;
    return GrassCell(cell.x - this->centre.x + h, cell.z - this->centre.z + h);
}

matrix44
GrassPatchArray::GetMapTransform(const GrassCell& cell) const
{
    const float size = float(GrassRenderer::Instance()->GetPatchArraySize());
    const GrassCell rel = this->GetRelativeCoords(cell);
    matrix44 m;
    // Cells are 10 units wide, so the whole window of 10 * size units is scaled to a width of 1 in
    // x and z. Height is left unscaled.
    m.Scale(vector3(1.0f / (10.0f * size), 1.0f, 1.0f / (10.0f * size)));
    vector3 pos = m.GetPosition();
    // The added half cell puts a patch's local origin at the middle of its cell. With a size of 9,
    // the centre cell has rel.x = 4 and gets 4/9 + 0.5/9 = 0.5, the middle of the map.
    pos.x += rel.x / size + 0.5f / size;
    pos.z += rel.z / size + 0.5f / size;
    m.SetPosition(pos);
    return m;
}
} // namespace Vegetation
