// Minimal: usage, size and the rendered-into flag; types, formats, locking and saving come with the graphics device.
#pragma once
//------------------------------------------------------------------------------
//  nTexture2
//
//  The texture resource: loaded from an image file, created empty for its
//  owner to fill, or created as a render target.
//------------------------------------------------------------------------------
#include "resource/nresource.h"

class nTexture2 : public nResource
{
public:
    /// usage flags
    enum Usage
    {
        CreateEmpty = (1 << 0),         // created empty by the program, no file
        RenderTargetColor = (1 << 1),   // a colour render target
        Dynamic = (1 << 2),             // lost with the device, rebuilt after a reset
    };

    /// no usage, size 0
    nTexture2();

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
    /// note that the texture was set as a render target
    void SetRenderedInto(bool b);
    /// true once the texture was set as a render target
    bool IsRenderedInto() const;

private:
    ushort usageFlags;
    ushort width;
    ushort height;
    bool renderedInto;
};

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
nTexture2::SetRenderedInto(bool b)
{
    this->renderedInto = b;
}

inline bool
nTexture2::IsRenderedInto() const
{
    return this->renderedInto;
}
