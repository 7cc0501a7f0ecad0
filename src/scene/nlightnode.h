// Minimal: class module only; the light comes with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nLightNode
//
//  A light source in the scene graph.
//------------------------------------------------------------------------------
#include "scene/nabstractshadernode.h"

class nLightNode : public nAbstractShaderNode
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
