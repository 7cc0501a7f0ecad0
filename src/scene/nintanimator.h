// Minimal: class module only; the keys come with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nIntAnimator
//
//  Animates an integer shader parameter by keys.
//------------------------------------------------------------------------------
#include "scene/nshaderanimator.h"

class nIntAnimator : public nShaderAnimator
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
