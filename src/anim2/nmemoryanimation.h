// Minimal: loads as valid without reading its file; animation files come with the animation subsystem.
#pragma once
//------------------------------------------------------------------------------
//  nMemoryAnimation
//
//  An animation whose keys are all held in memory.
//------------------------------------------------------------------------------
#include "anim2/nanimation.h"

class nMemoryAnimation : public nAnimation
{
public:
    /// unloads a loaded resource
    virtual ~nMemoryAnimation();
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
    /// load the data (state Valid)
    virtual bool LoadResource() override;
    /// free the data (state Unloaded)
    virtual void UnloadResource() override;
};
