// Minimal: class module only; shadow rendering comes with the shadows.
#pragma once
//------------------------------------------------------------------------------
//  nShadowServer2
//
//  Renders the shadow volumes of the shadow casters.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nShadowServer2 : public nRoot
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
