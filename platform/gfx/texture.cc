//------------------------------------------------------------------------------
//  gfx/texture.cc
//------------------------------------------------------------------------------
#include "gfx/texture.h"

namespace Gfx
{
//------------------------------------------------------------------------------
Texture::Texture(Device* device, TextureType type, uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format, Pool pool) :
    Resource(device, pool),
    type(type),
    levels(levels),
    topDesc{format, usage, pool, 0, width, height}
{
}

//------------------------------------------------------------------------------
TextureType
Texture::GetType() const
{
    return this->type;
}

//------------------------------------------------------------------------------
uint32_t
Texture::GetLevelCount() const
{
    // The constructor stores the count as given, so a request for a full chain (0) has to be
    // resolved beforehand; with 0 stored here, each level would be rejected below.
    return this->levels;
}

//------------------------------------------------------------------------------
uint32_t
Texture::GetFaceCount() const
{
    return TextureCube == this->type ? 6 : 1;
}

//------------------------------------------------------------------------------
Result
Texture::GetLevelDesc(uint32_t level, SurfaceDesc* desc) const
{
    // Checked before anything is written, so a failing call leaves the caller's description
    // untouched.
    if (level >= this->levels)
    {
        return InvalidCall;
    }
    *desc = this->topDesc;
    // Each level halves the edge, rounding down but never below 1. Level 5 of a 64 x 16 texture is
    // 2 x 1, since 16 >> 5 would be 0.
    desc->width = this->topDesc.width >> level ? this->topDesc.width >> level : 1;
    desc->height = this->topDesc.height >> level ? this->topDesc.height >> level : 1;
    return Ok;
}

//------------------------------------------------------------------------------
bool
Texture::IsValidLevel(uint32_t face, uint32_t level) const
{
    // The faces of a cube share one level count, so the two checks are independent.
    return (face < this->GetFaceCount()) && (level < this->levels);
}
} // namespace Gfx
