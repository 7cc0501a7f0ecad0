#pragma once
//------------------------------------------------------------------------------
//  nFont2
//
//  The font resource: a typeface at a height, described by an nFontDesc,
//  for drawing and measuring text. The render flags say how text sits in
//  its rectangle.
//------------------------------------------------------------------------------
#include "gfx2/nfontdesc.h"
#include "resource/nresource.h"

class nFont2 : public nResource
{
public:
    /// how text sits in its rectangle, one bit each
    enum RenderFlags
    {
        Bottom = (1 << 0),
        Top = (1 << 1),
        Center = (1 << 2),
        Left = (1 << 3),
        Right = (1 << 4),
        VCenter = (1 << 5),
        NoClip = (1 << 6),
        ExpandTabs = (1 << 7),
        WordBreak = (1 << 8),
    };

    /// copy a description
    void SetFontDesc(const nFontDesc& desc);
    /// the description
    const nFontDesc& GetFontDesc() const;
    /// the render flag of an exact name, 0 for any other
    static RenderFlags StringToRenderFlag(const nString& str);

protected:
    nFontDesc fontDesc;
};

//------------------------------------------------------------------------------
inline void
nFont2::SetFontDesc(const nFontDesc& desc)
{
    this->fontDesc = desc;
}

inline const nFontDesc&
nFont2::GetFontDesc() const
{
    return this->fontDesc;
}
