#pragma once
//------------------------------------------------------------------------------
//  Gfx::GLTexture
//
//  A 2D or cube texture in a GL texture object. Textures that lock keep a
//  copy of every face and level in main memory, uploaded at UnlockRect.
//  P8 texels are expanded through the texture's palette on upload.
//------------------------------------------------------------------------------
#include "gfx/texture.h"

#include <vector>

namespace Gfx
{
struct GLFormat;

class GLTexture : public Texture
{
public:
    GLTexture(Device* device, TextureType type, uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, const GLFormat* glFormat, Pool pool);
    ~GLTexture() override;

    Result LockRect(uint32_t face, uint32_t level, LockedRect* locked, uint32_t flags) override;
    Result UnlockRect(uint32_t face, uint32_t level) override;
    Result GetSurfaceLevel(uint32_t face, uint32_t level, Surface** surface) override;
    void SetPalette(const uint32_t* colors) override;

    /// the GL texture object
    uint32_t GetName() const;
    /// GL_TEXTURE_2D or GL_TEXTURE_CUBE_MAP
    uint32_t GetTarget() const;
    /// the image target of a face
    uint32_t GetFaceTarget(uint32_t face) const;
    /// the GL side of the format
    const GLFormat* GetGLFormat() const;
    /// true when the levels lock
    bool IsLockable() const;
    /// replace a level with pixels in the format's memory layout
    void UploadLevel(uint32_t face, uint32_t level, const uint8_t* pixels);

private:
    /// index of a face's level in the copies
    uint32_t CopyIndex(uint32_t face, uint32_t level) const;

    Device* device;
    const GLFormat* glFormat;
    uint32_t name;
    std::vector<std::vector<uint8_t>> copies;
    std::vector<bool> locked;
    std::vector<uint32_t> lockFlags;
    std::vector<uint32_t> palette;
};
} // namespace Gfx
