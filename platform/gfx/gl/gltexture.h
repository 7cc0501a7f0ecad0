#pragma once
//------------------------------------------------------------------------------
//  Gfx::GLTexture
//
//  A 2D or cube texture in a GL texture object. A texture that locks gives
//  a copy of the level in main memory, uploaded at UnlockRect. Where the
//  GL level gives back exactly the bytes uploaded to it (A8R8G8B8 and the
//  DXT formats) and the texture is not dynamic, the copy is dropped after
//  the upload and read back from GL at the next lock, so loaded textures
//  are not held twice; the other copies stay. P8 texels are expanded through the texture's
//  palette on upload.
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
    /// true when a level's copy is in main memory (between locks only for formats that do not read back)
    bool HasCopy(uint32_t face, uint32_t level) const;

private:
    /// index of a face's level in the copies
    uint32_t CopyIndex(uint32_t face, uint32_t level) const;
    /// the bytes of a level in the format's memory layout
    uint32_t LevelBytes(uint32_t level) const;
    /// true when the copies go after an upload: not dynamic, and the GL levels give back exactly the bytes uploaded
    bool DropsCopies() const;
    /// a level's copy, made when missing: read back from GL unless it was never uploaded or is discarded
    std::vector<uint8_t>& MakeCopy(uint32_t face, uint32_t level, bool readBack);
    /// read a level from GL into memory of the level's size
    void ReadLevel(uint32_t face, uint32_t level, uint8_t* pixels) const;

    Device* device;
    const GLFormat* glFormat;
    uint32_t name;
    std::vector<std::vector<uint8_t>> copies;
    std::vector<bool> uploaded;
    std::vector<bool> locked;
    std::vector<uint32_t> lockFlags;
    std::vector<uint32_t> palette;
};
} // namespace Gfx
