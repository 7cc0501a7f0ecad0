#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassGroundMap
//
//  Renders colour, normal, light, weight and patch maps of the whole patch
//  window from above. The grass shader samples the first four; the weight
//  and patch maps are copied into system-memory surfaces the processor
//  reads: the patch map chooses each cell's layer, the weight map each
//  vertex's visibility.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "gfx2/ntexture2.h"
#include "graphics/offscreenentityrenderer.h"
#include "kernel/nref.h"
#include "mathlib/vector3.h"
#include "util/fixedarray.h"
#include "vegetation/grasscell.h"

#include <cstring>

namespace Vegetation
{
class GrassGroundMap : public Foundation::RefCounted
{
    FrameworkDeclareClass(GrassGroundMap);

public:
    /// the maps, indices into the renderers
    enum MapType
    {
        ColorMap = 0,
        NormalMap,
        LightMap,
        WeightMap,
        PatchMap,

        NumMaps,
    };

    /// constructor, not set up
    GrassGroundMap();

    /// create the five renderers and the two surfaces
    void Setup();
    /// render all maps around a centre cell and copy patch and weight maps
    void Render(const GrassCell& centre, const vector3& refPos);
    /// true when the colour map's content is lost or was never rendered
    bool NeedsRendering() const;
    /// lock the patch map for reading
    bool LockPatchMap();
    /// unlock the patch map
    void UnlockPatchMap();
    /// per channel byte the summed upper nibbles of a cell's 2 × 2 patch map block
    uint32_t GetPatchCoverage(const GrassCell& centre, const GrassCell& cell) const;
    /// lock the weight map for reading
    bool LockWeightMap();
    /// unlock the weight map
    void UnlockWeightMap();
    /// byte offset of a cell's first texel in the weight map
    int GetWeightCellOffset(const GrassCell& cell) const;
    /// byte offset of the texel under a position relative to the patch centre, inside a cell's block
    int GetWeightTexelOffset(float x, float z) const;
    /// the weight texel at a byte offset while locked
    uint32_t GetWeight(int index) const;

    /// a map's renderer
    Graphics::OffscreenEntityRenderer* GetRenderer(MapType type) const;
    /// the weight map surface
    nTexture2* GetWeightMapSurface() const;
    /// the patch map surface
    nTexture2* GetPatchMapSurface() const;
    /// bytes per row of the weight map surface
    int GetWeightMapPitch() const;

protected:
    /// destructor, unloads and releases surfaces and renderers
    virtual ~GrassGroundMap();

private:
    /// a locked surface
    struct LockInfo
    {
        uint8_t* surfPointer;
        int surfPitch;
    };

    /// lock a surface read-only into a lock info
    static bool Lock(nTexture2* surface, LockInfo& info);
    /// render one map around a centre cell
    void RenderMap(MapType type, const GrassCell& centre, const vector3& refPos);

    int colorMapSize;
    int normalMapSize;
    int lightMapSize;
    int weightMapSize;
    Util::FixedArray<Ptr<Graphics::OffscreenEntityRenderer>> renderers;
    nRef<nTexture2> patchMapSurface;
    LockInfo patchMapLockInfo;
    nRef<nTexture2> weightMapSurface;
    LockInfo weightMapLockInfo;
    int weightMapByteSize;
};

//------------------------------------------------------------------------------
inline uint32_t
GrassGroundMap::GetWeight(int index) const
{
    n_assert(index < this->weightMapByteSize);
    uint32_t weight;
    std::memcpy(&weight, this->weightMapLockInfo.surfPointer + index, sizeof(uint32_t));
    return weight;
}

inline Graphics::OffscreenEntityRenderer*
GrassGroundMap::GetRenderer(MapType type) const
{
    return this->renderers[type].GetRaw();
}

inline nTexture2*
GrassGroundMap::GetWeightMapSurface() const
{
    return this->weightMapSurface.get();
}

inline nTexture2*
GrassGroundMap::GetPatchMapSurface() const
{
    return this->patchMapSurface.get();
}

inline int
GrassGroundMap::GetWeightMapPitch() const
{
    return this->weightMapLockInfo.surfPitch;
}
} // namespace Vegetation
