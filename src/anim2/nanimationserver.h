// Minimal: class module only; animation creation comes with the animation subsystem.
#pragma once
//------------------------------------------------------------------------------
//  nAnimationServer
//
//  Creates and shares the animation resources.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nAnimationServer : public nRoot
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
