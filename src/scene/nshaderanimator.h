// Minimal: class module only; the parameter comes with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nShaderAnimator
//
//  An animator of one shader parameter.
//------------------------------------------------------------------------------
#include "scene/nanimator.h"

class nShaderAnimator : public nAnimator
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
