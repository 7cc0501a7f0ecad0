// Minimal: loads as valid without creating a font; glyphs come with the graphics device.
#pragma once
//------------------------------------------------------------------------------
//  nD3D9Font
//
//  The font resource created on the device.
//------------------------------------------------------------------------------
#include "gfx2/nfont2.h"

class nD3D9Font : public nFont2
{
public:
    /// load the data (state Valid)
    virtual bool LoadResource() override;
    /// free the data (state Unloaded)
    virtual void UnloadResource() override;
};
