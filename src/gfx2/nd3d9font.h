#pragma once
//------------------------------------------------------------------------------
//  nD3D9Font
//
//  The font resource on the device: a Gfx::Font of the description's face,
//  weight and style at the scaled height (at least the server's smallest
//  font height). A private font file is registered with the face registry
//  while the font is loaded.
//------------------------------------------------------------------------------
#include "gfx2/nfont2.h"

namespace Gfx
{
class Font;
}

class nD3D9Font : public nFont2
{
public:
    nD3D9Font();
    /// unload a loaded font
    virtual ~nD3D9Font();

    bool LoadResource() override;
    void UnloadResource() override;
    void OnLost() override;
    void OnRestored() override;

    /// the device font
    Gfx::Font* GetD3DFont() const;
    /// the pixel height of a description height: scaled, truncated, raised to the smallest height when below it as unsigned
    static int ComputeHeight(int height, float fontScale, int fontMinHeight);

private:
    /// the private font file with its assigns resolved and every "file:///" removed; for a file inside a
    /// mounted archive, its copy in the temp folder
    nString PrivateFontPath() const;
    /// copy a font file that lies in a mounted archive to its private path; false when that fails
    bool CopyFontOutOfArchive() const;

    Gfx::Font* d3dFont;
};

//------------------------------------------------------------------------------
inline Gfx::Font*
nD3D9Font::GetD3DFont() const
{
    n_assert(this->d3dFont);
    return this->d3dFont;
}
