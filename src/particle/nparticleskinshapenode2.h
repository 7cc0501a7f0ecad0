// Minimal: class module only; emitter settings come with the particles.
#pragma once
//------------------------------------------------------------------------------
//  nParticleSkinShapeNode2
//
//  A character skin that emits particles from its vertices.
//------------------------------------------------------------------------------
#include "character/ncharacter3skinshapenode.h"

class nParticleSkinShapeNode2 : public nCharacter3SkinShapeNode
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
