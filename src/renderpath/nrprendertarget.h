#pragma once
//------------------------------------------------------------------------------
//  nRpRenderTarget
//
//  An offscreen render target declared by a render path: a name, a format
//  and a size, absolute or relative to the display, and its texture.
//------------------------------------------------------------------------------
#include "kernel/nref.h"
#include "util/nstring.h"

class nTexture2;

class nRpRenderTarget
{
public:
    /// X8R8G8B8, relative size 1.0, no texture
    nRpRenderTarget();
    /// a copy with its own reference on the texture, if any
    nRpRenderTarget(const nRpRenderTarget& rhs);
    /// releases the texture
    ~nRpRenderTarget();
    /// release the own texture, then copy with an own reference
    nRpRenderTarget& operator=(const nRpRenderTarget& rhs);

    /// create the texture when there is none
    void Validate();
    /// the texture, which must be created
    nTexture2* GetTexture() const;

    void SetName(const nString& n);
    const nString& GetName() const;
    /// set the format, a nTexture2::Format
    void SetFormat(int f);
    int GetFormat() const;
    /// set the size relative to the display, used unless width and height are both positive
    void SetRelSize(float s);
    float GetRelSize() const;
    void SetWidth(int w);
    int GetWidth() const;
    void SetHeight(int h);
    int GetHeight() const;
    void SetMsaa(bool b);
    bool GetMsaa() const;

private:
    /// take the other's values and an own reference on its texture
    void Copy(const nRpRenderTarget& rhs);
    /// release the texture
    void Delete();

    nString name;
    int format;
    float relSize;
    int width;
    int height;
    bool msaa;
    nRef<nTexture2> refTexture;
};

//------------------------------------------------------------------------------
inline nTexture2*
nRpRenderTarget::GetTexture() const
{
    return this->refTexture.get();
}

inline void
nRpRenderTarget::SetName(const nString& n)
{
    this->name = n;
}

inline const nString&
nRpRenderTarget::GetName() const
{
    return this->name;
}

inline void
nRpRenderTarget::SetFormat(int f)
{
    this->format = f;
}

inline int
nRpRenderTarget::GetFormat() const
{
    return this->format;
}

inline void
nRpRenderTarget::SetRelSize(float s)
{
    this->relSize = s;
}

inline float
nRpRenderTarget::GetRelSize() const
{
    return this->relSize;
}

inline void
nRpRenderTarget::SetWidth(int w)
{
    this->width = w;
}

inline int
nRpRenderTarget::GetWidth() const
{
    return this->width;
}

inline void
nRpRenderTarget::SetHeight(int h)
{
    this->height = h;
}

inline int
nRpRenderTarget::GetHeight() const
{
    return this->height;
}

inline void
nRpRenderTarget::SetMsaa(bool b)
{
    this->msaa = b;
}

inline bool
nRpRenderTarget::GetMsaa() const
{
    return this->msaa;
}
