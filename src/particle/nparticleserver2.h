// Minimal: class module only; emitters come with the particles.
#pragma once
//------------------------------------------------------------------------------
//  nParticleServer2
//
//  Owns the particle emitters and their particles.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nParticleServer2 : public nRoot
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
