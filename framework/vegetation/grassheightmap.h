#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassHeightMap
//
//  Renders the ground under one patch cell from above into a single-channel
//  float render target, copies it into a system-memory surface and keeps
//  that locked between Begin and End, so a patch reads the ground height
//  under each of its vertices with a plain load.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "gfx2/ntexture2.h"
#include "graphics/offscreenentityrenderer.h"
#include "kernel/nref.h"
#include "mathlib/vector3.h"

#include <cstring>

namespace Vegetation
{
class GrassHeightMap : public Foundation::RefCounted
{
    FrameworkDeclareClass(GrassHeightMap);

public:
    /// constructor, not set up
    GrassHeightMap();

    /// create the renderer and the system-memory surface
    void Setup();
    /// render the cell's heights, copy and lock them; true when locked
    bool Begin(int cellX, int cellZ, const vector3& refPos);
    /// unlock
    void End();
    /// byte offset of the height texel under a position relative to the patch centre
    int GetTexelOffset(float x, float z) const;
    /// the height at a byte offset while locked
    float GetHeight(int offset) const;

    /// width and height in texels
    int GetSize() const;
    /// bytes per row of the system-memory surface
    int GetPitch() const;
    /// the renderer
    Graphics::OffscreenEntityRenderer* GetRenderer() const;
    /// the system-memory surface
    nTexture2* GetSurface() const;

protected:
    /// destructor, unloads and releases surface and renderer
    virtual ~GrassHeightMap();

private:
    /// render the cell and copy it into the system-memory surface
    void Render(int cellX, int cellZ, const vector3& refPos);

    int size;
    bool inBegin;
    Ptr<Graphics::OffscreenEntityRenderer> renderer;
    nRef<nTexture2> sysMemSurface;
    nTexture2::LockInfo lockInfo;
    float texelsPerWorldUnit;
    int lastTexel;
    int centreTexel;
    int pitch;
};

//------------------------------------------------------------------------------
inline float
GrassHeightMap::GetHeight(int offset) const
{
    float height;
    std::memcpy(&height, (const uint8_t*)this->lockInfo.data + offset, sizeof(float));
    return height;
}

inline int
GrassHeightMap::GetSize() const
{
    return this->size;
}

inline int
GrassHeightMap::GetPitch() const
{
    return this->pitch;
}

inline Graphics::OffscreenEntityRenderer*
GrassHeightMap::GetRenderer() const
{
    return this->renderer.GetRaw();
}

inline nTexture2*
GrassHeightMap::GetSurface() const
{
    return this->sysMemSurface.get();
}
} // namespace Vegetation
