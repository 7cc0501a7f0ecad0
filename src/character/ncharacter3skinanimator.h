// Minimal: class module only; skin sets come with the characters.
#pragma once
//------------------------------------------------------------------------------
//  nCharacter3SkinAnimator
//
//  The skin animator of characters made of exchangeable skins.
//------------------------------------------------------------------------------
#include "character/nskinanimator.h"

class nCharacter3SkinAnimator : public nSkinAnimator
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
