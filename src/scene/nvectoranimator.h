// Minimal: class module only; the keys come with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nVectorAnimator
//
//  Animates a vector shader parameter by keys.
//------------------------------------------------------------------------------
#include "scene/nshaderanimator.h"

class nVectorAnimator : public nShaderAnimator
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
