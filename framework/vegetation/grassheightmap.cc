//------------------------------------------------------------------------------
//  vegetation/grassheightmap.cc
//------------------------------------------------------------------------------
#include "vegetation/grassheightmap.h"
#include "gfx2/ngfxserver2.h"
#include "vegetation/grassmaputil.h"
#include "vegetation/grassrenderer.h"

#include <algorithm>

namespace Vegetation
{
// Renders the ground heights of one 10-unit cell into a float target, copies them into a surface
// the processor can lock, and turns positions into byte offsets within it. Setup comes first, as
// it creates both and works out the scale and pitch. Begin then renders, copies and locks,
// GetHeight reads through that lock, and End releases it. Offsets depend on Setup's figures and
// not on the cell, so a patch can compute them once and reuse them wherever it stands.
FrameworkImplementClass(Vegetation::GrassHeightMap, Foundation::RefCounted);

GrassHeightMap::GrassHeightMap() :
    size(256),
    inBegin(false),
    lockInfo{0, 0},
    texelsPerWorldUnit(0.0f),
    lastTexel(0),
    centreTexel(0),
    pitch(0)
{
}

GrassHeightMap::~GrassHeightMap()
{
    if (this->sysMemSurface.isvalid())
    {
        this->sysMemSurface->Unload();
        this->sysMemSurface->Release();
        this->sysMemSurface.invalidate();
    }
    if (this->renderer.isvalid())
    {
        if (this->renderer->IsOpen())
        {
            this->renderer->Close();
        }
        this->renderer = nullptr;
    }
}

void
GrassHeightMap::Setup()
{
    n_assert(!this->renderer.isvalid());
    n_assert(!this->sysMemSurface.isvalid());
    this->sysMemSurface = GrassMapUtil::NewPlainSurface("GrassHeightMapSurface", nTexture2::R32F, this->size);
    this->texelsPerWorldUnit = float(this->size) / 10.0f;
    this->lastTexel = this->size - 1;
    this->centreTexel = this->size / 2;
    nTexture2::LockInfo info{0, 0};
    // The pitch is taken from a brief lock here because GetTexelOffset needs it while patches are
    // being built, when no lock is held.
    if (this->sysMemSurface->LockSurface(nTexture2::ReadOnly, info))
    {
        this->pitch = info.pitch;
        this->sysMemSurface->UnlockSurface();
    }
    this->renderer = GrassMapUtil::NewRenderer("GrassHeightMapRT", "GrassHeightMapSection", this->size, this->size, nTexture2::R32F);
}

void
GrassHeightMap::Render(int cellX, int cellZ, const vector3& refPos)
{
    // The camera sits 50 units above the reference height; with RenderFromAbove's planes at 0.1
    // and 200 it sees ground from just under itself down to 150 units below that height.
    const vector3 position(cellX * 10.0f, refPos.y + 50.0f, cellZ * 10.0f);
    GrassMapUtil::RenderFromAbove(this->renderer, position, 10.0f);
    nGfxServer2::Instance()->CopyToPlainSurface(this->renderer->GetRenderTarget(), this->sysMemSurface.get());
}

bool
GrassHeightMap::Begin(int cellX, int cellZ, const vector3& refPos)
{
    n_assert(!this->inBegin);
    this->inBegin = true;
    this->Render(cellX, cellZ, refPos);
    // The lock result decides the state: after a failed Begin, End must not be called, and Begin
    // may be tried again.
    this->inBegin = this->sysMemSurface->LockSurface(nTexture2::ReadOnly, this->lockInfo);
    if (!this->inBegin)
    {
        this->lockInfo.data = 0;
        this->lockInfo.pitch = 0;
    }
    return this->inBegin;
}

void
GrassHeightMap::End()
{
    n_assert(this->inBegin);
    this->sysMemSurface->UnlockSurface();
    this->lockInfo.data = 0;
    this->lockInfo.pitch = 0;
    this->inBegin = false;
}

int
GrassHeightMap::GetTexelOffset(float x, float z) const
{
    // At 256 texels over 10 units the scale is 25.6: x = 1 gives 25 + 128 = 153, x = -5 gives 0,
    // and x = 5 gives 256, clamped to 255. Positions past the cell's edge read the edge texel.
    const int column = std::clamp(int(x * this->texelsPerWorldUnit) + this->centreTexel, 0, this->lastTexel);
    const int row = std::clamp(int(z * this->texelsPerWorldUnit) + this->centreTexel, 0, this->lastTexel);
    return row * this->pitch + column * 4;
}
} // namespace Vegetation
