// Minimal: class module only; the keys come with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nUvAnimator
//
//  Animates texture coordinates of a shader node.
//------------------------------------------------------------------------------
#include "scene/nanimator.h"

class nUvAnimator : public nAnimator
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
