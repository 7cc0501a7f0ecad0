// Minimal: class module only; emitter settings come with the particles.
#pragma once
//------------------------------------------------------------------------------
//  nParticleShapeNode2
//
//  A shape node that emits and draws particles.
//------------------------------------------------------------------------------
#include "scene/nshapenode.h"

class nParticleShapeNode2 : public nShapeNode
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
