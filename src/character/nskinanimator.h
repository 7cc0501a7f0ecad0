// Minimal: class module only; skeleton and clips come with the characters.
#pragma once
//------------------------------------------------------------------------------
//  nSkinAnimator
//
//  Animates a character's skeleton from animation clips.
//------------------------------------------------------------------------------
#include "scene/nanimator.h"

class nSkinAnimator : public nAnimator
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
