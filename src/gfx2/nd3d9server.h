// Minimal: the resource factories only; window, device and drawing come with the graphics device.
#pragma once
//------------------------------------------------------------------------------
//  nD3D9Server
//
//  The graphics server of the platform's device: render window, device,
//  resources and drawing.
//------------------------------------------------------------------------------
#include "gfx2/ngfxserver2.h"

class nD3D9Server : public nGfxServer2
{
public:
    /// a shared mesh resource of the device
    nMesh2* NewMesh(const nString& rsrcName) override;
    /// a shared texture resource of the device
    nTexture2* NewTexture(const nString& rsrcName) override;
    /// a shared shader resource of the device
    nShader2* NewShader(const nString& rsrcName) override;
    /// a shared font resource of the device
    nFont2* NewFont(const nString& rsrcName) override;
};
