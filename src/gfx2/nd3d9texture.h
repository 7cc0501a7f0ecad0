#pragma once
//------------------------------------------------------------------------------
//  nD3D9Texture
//
//  The texture resource on the device: image files (DDS and JPG) read
//  through the IO server, empty textures, plain surfaces and render
//  targets. Render targets and dynamic textures live in device memory that
//  a reset destroys: they drop their objects when the device is lost and
//  rebuild them when it is restored; managed textures keep theirs.
//------------------------------------------------------------------------------
#include "gfx/types.h"
#include "gfx2/ntexture2.h"

namespace Gfx
{
class Surface;
class Texture;
}

class nD3D9Texture : public nTexture2
{
public:
    /// no device objects
    nD3D9Texture();
    /// unloads a loaded texture
    virtual ~nD3D9Texture();

    /// bytes of the texels by size, levels and format
    virtual int GetByteSize() override;
    /// create a render target or an empty texture (state Empty), or load the file (state Valid)
    virtual bool LoadResource() override;
    /// release the device objects; type, format, size and usage stay
    virtual void UnloadResource() override;
    /// render targets and dynamic textures drop their objects (state Lost)
    virtual void OnLost() override;
    /// rebuild the objects dropped by OnLost
    virtual void OnRestored() override;

    virtual bool Lock(LockType lockType, int level, LockInfo& lockInfo) override;
    virtual void Unlock(int level) override;
    virtual bool LockCubeFace(LockType lockType, int face, int level, LockInfo& lockInfo) override;
    virtual void UnlockCubeFace(int face, int level) override;
    virtual bool LockSurface(LockType lockType, LockInfo& lockInfo) override;
    virtual void UnlockSurface() override;
    virtual bool SaveTextureToFile(const nString& filename, FileFormat fileFormat) override;
    virtual void ResolveMultiSample() override;

    /// the 2D or cube texture that shaders bind
    Gfx::Texture* GetBaseTexture() const;
    /// the texture of a 2D texture or render target
    Gfx::Texture* GetTexture2D() const;
    /// the texture of a cube texture
    Gfx::Texture* GetTextureCube() const;
    /// the surface a render target renders into
    Gfx::Surface* GetRenderTargetSurface() const;
    /// the surface of a plain surface
    Gfx::Surface* GetPlainOffscreenSurface() const;

private:
    /// read the image file into a 2D or cube texture
    bool LoadD3DXFile();
    /// create a texture or plain surface without content
    bool CreateEmptyTexture();
    /// create the render target texture and its surface
    bool CreateRenderTarget();
    /// read format, size and levels back from the device objects
    void QueryD3DTextureAttributes();
    /// true when the texture's objects do not survive a device reset
    bool IsDeviceDependent() const;
    /// the device usage and pool of the usage flags
    void GetD3DUsageAndPool(uint32_t& d3dUsage, Gfx::Pool& pool) const;
    /// take a reference of a texture as the base texture
    void SetBaseTexture(Gfx::Texture* texture);
    /// the device format of a format
    static Gfx::Format ToD3DFormat(Format format);
    /// the format of a device format; others keep the stored format
    static Format FromD3DFormat(Gfx::Format d3dFormat, Format stored);

    Gfx::Texture* baseTexture;
    Gfx::Texture* texture2D;
    Gfx::Texture* textureCube;
    Gfx::Surface* renderTargetSurface;
    Gfx::Surface* plainOffscreenSurface;
};

//------------------------------------------------------------------------------
inline Gfx::Texture*
nD3D9Texture::GetBaseTexture() const
{
    return this->baseTexture;
}

inline Gfx::Texture*
nD3D9Texture::GetTexture2D() const
{
    return this->texture2D;
}

inline Gfx::Texture*
nD3D9Texture::GetTextureCube() const
{
    return this->textureCube;
}

inline Gfx::Surface*
nD3D9Texture::GetRenderTargetSurface() const
{
    return this->renderTargetSurface;
}

inline Gfx::Surface*
nD3D9Texture::GetPlainOffscreenSurface() const
{
    return this->plainOffscreenSurface;
}
