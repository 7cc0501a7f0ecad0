// Minimal: class module only; skins and variations come with the characters.
#pragma once
//------------------------------------------------------------------------------
//  nCharacter3Node
//
//  The root node of a character made of exchangeable skins.
//------------------------------------------------------------------------------
#include "scene/ntransformnode.h"

class nCharacter3Node : public nTransformNode
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
