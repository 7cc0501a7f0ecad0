// Minimal: loads as valid without reading its file; effect compilation comes with the graphics device.
#pragma once
//------------------------------------------------------------------------------
//  nD3D9Shader
//
//  The shader resource compiled for the device.
//------------------------------------------------------------------------------
#include "gfx2/nshader2.h"

class nD3D9Shader : public nShader2
{
public:
    /// unload a loaded shader
    virtual ~nD3D9Shader();
    /// load the data (state Valid)
    virtual bool LoadResource() override;
    /// free the data (state Unloaded)
    virtual void UnloadResource() override;
};
