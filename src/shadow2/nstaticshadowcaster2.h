// Minimal: loads as valid without reading its mesh; the mesh comes with the shadows.
#pragma once
//------------------------------------------------------------------------------
//  nStaticShadowCaster2
//
//  A shadow caster of a rigid mesh.
//------------------------------------------------------------------------------
#include "shadow2/nshadowcaster2.h"

class nStaticShadowCaster2 : public nShadowCaster2
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// load the data (state Valid)
    virtual bool LoadResource() override;
    /// free the data (state Unloaded)
    virtual void UnloadResource() override;
};
