// Minimal: class module only; skin selection comes with the characters.
#pragma once
//------------------------------------------------------------------------------
//  nCharacter3SkinShapeNode
//
//  A skin shape node that belongs to an exchangeable skin of a character.
//------------------------------------------------------------------------------
#include "character/nskinshapenode.h"

class nCharacter3SkinShapeNode : public nSkinShapeNode
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
