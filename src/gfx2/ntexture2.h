#pragma once
//------------------------------------------------------------------------------
//  nTexture2
//
//  The texture resource: a 2D texture, a cube texture or a plain surface,
//  loaded from an image file, created empty for its owner to fill, or
//  created as a render target. The device class implements the locks,
//  saving and multisample resolving; here they fail or do nothing.
//------------------------------------------------------------------------------
#include "resource/nresource.h"

class nTexture2 : public nResource
{
public:
    /// texture types
    enum Type
    {
        TEXTURE_NOTYPE = 0,
        TEXTURE_PLAINSURFACE = 1,
        TEXTURE_2D = 2,
        TEXTURE_3D = 3,
        TEXTURE_CUBE = 4,
    };

    /// texel formats
    enum Format
    {
        NOFORMAT = 0,
        X8R8G8B8,
        A8R8G8B8,
        R5G6B5,
        A1R5G5B5,
        A4R4G4B4,
        P8,
        G16R16,
        DXT1,
        DXT2,
        DXT3,
        DXT4,
        DXT5,
        R16F,
        G16R16F,
        A16B16G16R16F,
        R32F,
        G32R32F,
        A32B32G32R32F,
        A8,
        NumFormats,
    };

    /// usage flags
    enum Usage
    {
        CreateEmpty = (1 << 0),         // created empty by the program, no file
        RenderTargetColor = (1 << 1),   // a colour render target
        Dynamic = (1 << 2),             // lost with the device, rebuilt after a reset
    };

    /// image file formats for saving
    enum FileFormat
    {
        BMP = 0,
        JPG = 1,
        TGA = 2,
        PNG = 3,
        DDS = 4,
        PPM = 5,
        DIB = 6,
        HDR = 7,
        PFM = 8,
    };

    /// lock types
    enum LockType
    {
        ReadOnly = 0,
        WriteOnly = 1,
    };

    /// a locked level
    struct LockInfo
    {
        void* data;
        int pitch;
    };

    /// no type, no format, no usage, size 0
    nTexture2();

    /// set the texture type
    void SetType(Type t);
    /// the texture type
    Type GetType() const;
    /// set the texel format
    void SetFormat(Format f);
    /// the texel format
    Format GetFormat() const;
    /// set the usage flags
    void SetUsage(ushort flags);
    /// the usage flags
    ushort GetUsage() const;
    /// true for a colour render target
    bool IsRenderTarget() const;
    /// set the width in texels
    void SetWidth(ushort w);
    /// the width in texels
    ushort GetWidth() const;
    /// set the height in texels
    void SetHeight(ushort h);
    /// the height in texels
    ushort GetHeight() const;
    /// set the depth in texels
    void SetDepth(ushort d);
    /// the depth in texels
    ushort GetDepth() const;
    /// the number of mip levels
    ushort GetNumMipLevels() const;
    /// render through a multisampled surface when the device multisamples
    void SetUseMultiSampling(bool b);
    /// true when the target renders through a multisampled surface
    bool GetUseMultiSampling() const;
    /// note that the texture was set as a render target
    void SetRenderedInto(bool b);
    /// true once the texture was set as a render target
    bool IsRenderedInto() const;

    /// lock a mip level of a 2D texture
    virtual bool Lock(LockType lockType, int level, LockInfo& lockInfo);
    /// unlock a mip level of a 2D texture
    virtual void Unlock(int level);
    /// lock a mip level of a cube face (0..5: +X, -X, +Y, -Y, +Z, -Z)
    virtual bool LockCubeFace(LockType lockType, int face, int level, LockInfo& lockInfo);
    /// unlock a mip level of a cube face
    virtual void UnlockCubeFace(int face, int level);
    /// lock a plain surface
    virtual bool LockSurface(LockType lockType, LockInfo& lockInfo);
    /// unlock a plain surface
    virtual void UnlockSurface();
    /// save to an image file; false when it could not be saved
    virtual bool SaveTextureToFile(const nString& filename, FileFormat fileFormat);
    /// copy a multisampled target that was rendered into into its texture
    virtual void ResolveMultiSample();

    /// the format of a name; an unknown name is a fatal error
    static Format StringToFormat(const char* str);
    /// the file extension of a file format; TGA and unknown values are a fatal error
    static const char* FileFormatToString(FileFormat fileFormat);

protected:
    /// set the number of mip levels
    void SetNumMipLevels(ushort num);

    Type type;
    Format format;
    ushort usageFlags;
    ushort width;
    ushort height;
    ushort depth;
    ushort numMipLevels;
    bool useMultiSampling;
    bool renderTargetUsed;
};

//------------------------------------------------------------------------------
inline void
nTexture2::SetType(Type t)
{
    this->type = t;
}

inline nTexture2::Type
nTexture2::GetType() const
{
    return this->type;
}

inline void
nTexture2::SetFormat(Format f)
{
    this->format = f;
}

inline nTexture2::Format
nTexture2::GetFormat() const
{
    return this->format;
}

inline void
nTexture2::SetUsage(ushort flags)
{
    this->usageFlags = flags;
}

inline ushort
nTexture2::GetUsage() const
{
    return this->usageFlags;
}

inline bool
nTexture2::IsRenderTarget() const
{
    return 0 != (this->usageFlags & RenderTargetColor);
}

inline void
nTexture2::SetWidth(ushort w)
{
    this->width = w;
}

inline ushort
nTexture2::GetWidth() const
{
    return this->width;
}

inline void
nTexture2::SetHeight(ushort h)
{
    this->height = h;
}

inline ushort
nTexture2::GetHeight() const
{
    return this->height;
}

inline void
nTexture2::SetDepth(ushort d)
{
    this->depth = d;
}

inline ushort
nTexture2::GetDepth() const
{
    return this->depth;
}

inline void
nTexture2::SetNumMipLevels(ushort num)
{
    this->numMipLevels = num;
}

inline ushort
nTexture2::GetNumMipLevels() const
{
    return this->numMipLevels;
}

inline void
nTexture2::SetUseMultiSampling(bool b)
{
    this->useMultiSampling = b;
}

inline bool
nTexture2::GetUseMultiSampling() const
{
    return this->useMultiSampling;
}

inline void
nTexture2::SetRenderedInto(bool b)
{
    this->renderTargetUsed = b;
}

inline bool
nTexture2::IsRenderedInto() const
{
    return this->renderTargetUsed;
}
