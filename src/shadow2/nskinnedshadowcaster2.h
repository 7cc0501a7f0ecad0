// Minimal: loads as valid without reading its mesh; skinning comes with the shadows.
#pragma once
//------------------------------------------------------------------------------
//  nSkinnedShadowCaster2
//
//  A shadow caster of a skinned mesh, deformed with the character's skeleton.
//------------------------------------------------------------------------------
#include "shadow2/nshadowcaster2.h"

class nSkinnedShadowCaster2 : public nShadowCaster2
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// load the data (state Valid)
    virtual bool LoadResource() override;
    /// free the data (state Unloaded)
    virtual void UnloadResource() override;
};
