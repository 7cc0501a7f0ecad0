// Minimal: class module only; the keys come with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nFloatAnimator
//
//  Animates a float shader parameter by keys.
//------------------------------------------------------------------------------
#include "scene/nshaderanimator.h"

class nFloatAnimator : public nShaderAnimator
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
