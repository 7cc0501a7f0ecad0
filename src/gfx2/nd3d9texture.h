// Minimal: render targets and empty textures keep 32-bit texels in main memory; image files, texture types and formats come with the graphics device.
#pragma once
//------------------------------------------------------------------------------
//  nD3D9Texture
//
//  The texture resource on the device. Render targets and dynamic textures
//  live in device memory that a reset destroys: they drop their data when
//  the device is lost and rebuild it when the device is restored.
//------------------------------------------------------------------------------
#include "gfx2/ntexture2.h"
#include "util/fixedarray.h"

class nD3D9Texture : public nTexture2
{
public:
    /// unloads a loaded texture
    virtual ~nD3D9Texture();
    /// bytes of the texels held
    virtual int GetByteSize() override;
    /// create a render target or an empty texture (state Empty), or load the file (state Valid)
    virtual bool LoadResource() override;
    /// free the texels
    virtual void UnloadResource() override;
    /// render targets and dynamic textures drop their data (state Lost)
    virtual void OnLost() override;
    /// rebuild the data dropped by OnLost
    virtual void OnRestored() override;

private:
    /// true when the texture's data does not survive a device reset
    bool IsDeviceDependent() const;

    Util::FixedArray<uint> texels;
};
