#pragma once
//------------------------------------------------------------------------------
//  Gfx::Texture
//
//  A 2D or cube texture with its levels. Faces are numbered +X, -X, +Y, -Y,
//  +Z, -Z; a 2D texture has face 0 only. Render-target textures do not lock;
//  their level surfaces are bound as targets.
//------------------------------------------------------------------------------
#include "gfx/resource.h"

namespace Gfx
{
class Surface;

class Texture : public Resource
{
public:
    /// Texture2D or TextureCube
    TextureType GetType() const;
    /// number of levels
    uint32_t GetLevelCount() const;
    /// number of faces: 1 or 6
    uint32_t GetFaceCount() const;
    /// description of a level; InvalidCall past the last level
    Result GetLevelDesc(uint32_t level, SurfaceDesc* desc) const;

    /// lock a level of a face
    virtual Result LockRect(uint32_t face, uint32_t level, LockedRect* locked, uint32_t flags) = 0;
    /// end the lock of a level of a face
    virtual Result UnlockRect(uint32_t face, uint32_t level) = 0;
    /// the surface of a level of a face, with a reference for the caller
    virtual Result GetSurfaceLevel(uint32_t face, uint32_t level, Surface** surface) = 0;
    /// the 256 palette colours (0xAARRGGBB) of a P8 texture
    virtual void SetPalette(const uint32_t* colors) = 0;

protected:
    Texture(Device* device, TextureType type, uint32_t edgeWidth, uint32_t edgeHeight, uint32_t levels, uint32_t usage, Format format, Pool pool);

    /// check face and level
    bool IsValidLevel(uint32_t face, uint32_t level) const;

private:
    TextureType type;
    uint32_t levels;
    SurfaceDesc topDesc;
};
} // namespace Gfx
