//------------------------------------------------------------------------------
//  vegetation/grassgroundmap.cc
//------------------------------------------------------------------------------
#include "vegetation/grassgroundmap.h"
#include "gfx2/ngfxserver2.h"
#include "vegetation/grassmaputil.h"
#include "vegetation/grassrenderer.h"

#include <algorithm>

namespace Vegetation
{
FrameworkImplementClass(Vegetation::GrassGroundMap, Foundation::RefCounted);

/// render target, section and format of each map, in map order
static const struct
{
    const char* target;
    const char* section;
    nTexture2::Format format;
} MapDescs[GrassGroundMap::NumMaps] = {
    { "GrassColorMapRT", "GrassColorMapSection", nTexture2::X8R8G8B8 },
    { "GrassNormalMapRT", "GrassNormalMapSection", nTexture2::A8R8G8B8 },
    { "GrassLightMapRT", "GrassLightMapSection", nTexture2::X8R8G8B8 },
    { "GrassWeightMapRT", "GrassWeightMapSection", nTexture2::A8R8G8B8 },
    { "GrassPatchMapRT", "GrassPatchMapSection", nTexture2::A8R8G8B8 },
};

GrassGroundMap::GrassGroundMap() :
    colorMapSize(256),
    normalMapSize(256),
    lightMapSize(256),
    weightMapSize(256),
    renderers(NumMaps),
    patchMapLockInfo{0, 0},
    weightMapLockInfo{0, 0},
    weightMapByteSize(0)
{
}

// Surfaces that Setup never created are skipped, so an object that was not set up can be destroyed
// too.
GrassGroundMap::~GrassGroundMap()
{
    for (nRef<nTexture2>* surface : { &this->patchMapSurface, &this->weightMapSurface })
    {
        if (surface->isvalid())
        {
            (*surface)->Unload();
            (*surface)->Release();
            surface->invalidate();
        }
    }
    for (int i = 0; i < NumMaps; i++)
    {
        if (this->renderers[i].isvalid() && this->renderers[i]->IsOpen())
        {
            // An open renderer is closed before its reference is dropped.
            this->renderers[i]->Close();
        }
        this->renderers[i] = nullptr;
    }
}

// Creates the five map renderers and the two plain surfaces that the lock methods read. It may run
// once per object, as the assertions refuse renderers that already exist. GrassRenderer must exist
// by then, because its patch array size sets the size of the patch map.
void
GrassGroundMap::Setup()
{
    n_assert(!this->renderers[ColorMap].isvalid());
    n_assert(!this->renderers[LightMap].isvalid());
    n_assert(!this->renderers[NormalMap].isvalid());
    n_assert(!this->renderers[WeightMap].isvalid());
    n_assert(!this->renderers[PatchMap].isvalid());
    // Two texels per cell along each axis, which GetPatchCoverage relies on.
    const int patchMapSize = 2 * GrassRenderer::Instance()->GetPatchArraySize();
    const struct
    {
        MapType type;
        int size;
    } creation[NumMaps] = {
        { ColorMap, this->colorMapSize },
        { LightMap, this->lightMapSize },
        { NormalMap, this->normalMapSize },
        { WeightMap, this->weightMapSize },
        { PatchMap, patchMapSize },
    };
    for (const auto& c : creation)
    {
        // Looked up by map type, so the order of the creation list does not matter, but the rows
        // of MapDescs must follow the MapType values.
        const auto& desc = MapDescs[c.type];
        this->renderers[c.type] = GrassMapUtil::NewRenderer(desc.target, desc.section, c.size, c.size, desc.format);
    }

    this->weightMapSurface = GrassMapUtil::NewPlainSurface("GrassWeightMapSurface", nTexture2::A8R8G8B8, this->weightMapSize);
    n_assert(this->weightMapSurface.isvalid());
    // Locked once just to learn the pitch, which the weight offset methods need even while the
    // surface is unlocked. If the lock fails, the pitch is still 0 and the assertion below stops.
    if (this->LockWeightMap())
    {
        this->UnlockWeightMap();
    }
    n_assert(this->weightMapLockInfo.surfPitch != 0);
    this->weightMapLockInfo.surfPointer = 0;
    // Counted with the pitch and not with four bytes per texel, since a surface row may be padded.
    this->weightMapByteSize = this->weightMapSize * this->weightMapLockInfo.surfPitch;

    this->patchMapSurface = GrassMapUtil::NewPlainSurface("GrassPatchMapSurface", nTexture2::A8R8G8B8, patchMapSize);
    n_assert(this->patchMapSurface.isvalid());
}

// Looks down from 100 above the reference height on a square that spans the whole patch array, 10
// units per cell. The view is shifted by half a texel: 16 cells on 256 texels cover 160 units, so
// a texel is 0.625 wide and the shift is 0.3125.
void
GrassGroundMap::RenderMap(MapType type, const GrassCell& centre, const vector3& refPos)
{
    const float extent = GrassRenderer::Instance()->GetPatchArraySize() * 10.0f;
    Graphics::OffscreenEntityRenderer* renderer = this->renderers[type].GetRaw();
    const vector3 position(centre.x * 10.0f + extent / renderer->GetWidth() * 0.5f, refPos.y + 100.0f,
                           centre.z * 10.0f + extent / renderer->GetHeight() * 0.5f);
    GrassMapUtil::RenderFromAbove(renderer, position, extent);
}

void
GrassGroundMap::Render(const GrassCell& centre, const vector3& refPos)
{
    for (int type = 0; type < NumMaps; type++)
    {
        this->RenderMap(MapType(type), centre, refPos);
    }
    nGfxServer2* gfx = nGfxServer2::Instance();
    // The lock methods read these copies and not the render targets, so the data they deliver
    // dates from the last Render.
    gfx->CopyToPlainSurface(this->renderers[PatchMap]->GetRenderTarget(), this->patchMapSurface.get());
    gfx->CopyToPlainSurface(this->renderers[WeightMap]->GetRenderTarget(), this->weightMapSurface.get());
}

bool
GrassGroundMap::NeedsRendering() const
{
    // The colour map answers for all maps, because Render draws them together.
    return this->renderers[ColorMap]->NeedsRefresh();
}

// On failure the pointer is cleared but the pitch keeps its last value, so callers must go by the
// result and not by the pitch.
bool
GrassGroundMap::Lock(nTexture2* surface, LockInfo& info)
{
    nTexture2::LockInfo lock{0, 0};
    if (!surface->LockSurface(nTexture2::ReadOnly, lock))
    {
        info.surfPointer = 0;
        return false;
    }
    info.surfPointer = (uint8_t*)lock.data;
    info.surfPitch = lock.pitch;
    return true;
}

bool
GrassGroundMap::LockPatchMap()
{
    return Lock(this->patchMapSurface.get(), this->patchMapLockInfo);
}

void
GrassGroundMap::UnlockPatchMap()
{
    this->patchMapSurface->UnlockSurface();
    this->patchMapLockInfo.surfPointer = 0;
    this->patchMapLockInfo.surfPitch = 0;
}

// Adds up the cell's 2 x 2 texels channel by channel. The patch map must be locked, as the texels
// are read through its pointer. The centre cell sits at patchArraySize / 2: with 16 cells, a cell
// 3 to the right of the centre has x = 11 and texel columns 22 and 23.
uint32_t
GrassGroundMap::GetPatchCoverage(const GrassCell& centre, const GrassCell& cell) const
{
    const int patchArraySize = GrassRenderer::Instance()->GetPatchArraySize();
    const int x = cell.x - centre.x + patchArraySize / 2;
    const int y = cell.z - centre.z + patchArraySize / 2;
    n_assert((x >= 0) && (x < patchArraySize));
    n_assert((y >= 0) && (y < patchArraySize));
    const int last = 2 * patchArraySize - 1;
    const int columns[2] = { 2 * x, std::min(2 * x + 1, last) };
    const int rows[2] = { 2 * y, std::min(2 * y + 1, last) };
    uint32_t coverage = 0;
    for (int row : rows)
    {
        for (int column : columns)
        {
            uint32_t texel;
            std::memcpy(&texel, this->patchMapLockInfo.surfPointer + row * this->patchMapLockInfo.surfPitch + column * 4, sizeof(uint32_t));
            // Keeps the upper four bits of each channel, moved to the lower half of its byte. Four
            // texels add up to at most 4 * 15 = 60 per byte, so no channel carries into the next.
            coverage += (texel & 0xF0F0F0F0) >> 4;
        }
    }
    return coverage;
}

bool
GrassGroundMap::LockWeightMap()
{
    return Lock(this->weightMapSurface.get(), this->weightMapLockInfo);
}

void
GrassGroundMap::UnlockWeightMap()
{
    this->weightMapSurface->UnlockSurface();
    // Unlike in UnlockPatchMap the pitch is kept, because the offset methods assert that it is
    // above 0.
    this->weightMapLockInfo.surfPointer = 0;
}

// Byte offset of the cell's first texel in the weight surface. With 256 texels for 16 cells,
// relative cell (3, 2) starts at column 48, row 32, so at 32 * pitch + 192.
int
GrassGroundMap::GetWeightCellOffset(const GrassCell& cell) const
{
    n_assert(this->weightMapLockInfo.surfPitch > 0);
    GrassRenderer* grassRenderer = GrassRenderer::Instance();
    const GrassCell relCoords = grassRenderer->GetPatchArray()->GetRelativeCoords(cell);
    n_assert((relCoords.x >= 0) && (relCoords.z >= 0));
    n_assert(relCoords.x < grassRenderer->GetPatchArraySize());
    n_assert(relCoords.z < grassRenderer->GetPatchArraySize());
    // Multiplied before dividing, so the integer division loses nothing but the final fraction.
    const uint x = uint(this->weightMapSurface->GetWidth() * relCoords.x / grassRenderer->GetPatchArraySize());
    const uint y = uint(this->weightMapSurface->GetHeight() * relCoords.z / grassRenderer->GetPatchArraySize());
    n_assert(x < uint(this->weightMapSurface->GetWidth()));
    n_assert(y < uint(this->weightMapSurface->GetHeight()));
    return int(y) * this->weightMapLockInfo.surfPitch + int(x) * 4;
}

// Byte offset of a texel inside one cell's block, for a position relative to the cell's centre,
// from -5 to 5. Added to a GetWeightCellOffset result it addresses the texel in the whole map.
int
GrassGroundMap::GetWeightTexelOffset(float x, float z) const
{
    n_assert(this->weightMapLockInfo.surfPitch > 0);
    const int patchArraySize = GrassRenderer::Instance()->GetPatchArraySize();
    const int width = this->weightMapSurface->GetWidth();
    const int height = this->weightMapSurface->GetHeight();
    const float u = std::clamp((x + 5.0f) / (10.0f * patchArraySize), 0.0f, 1.0f);
    const float v = std::clamp((z + 5.0f) / (10.0f * patchArraySize), 0.0f, 1.0f);
    // With 256 texels for 16 cells, x = 0 gives u = 0.03125 and column 8. At x = 5 the product is
    // 16, which the limit of 15 keeps out of the neighbouring cell's block.
    const int column = std::min(int(width * u), width / patchArraySize - 1);
    const int row = std::min(int(height * v), height / patchArraySize - 1);
    return row * this->weightMapLockInfo.surfPitch + column * 4;
}
} // namespace Vegetation
