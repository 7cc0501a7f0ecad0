// Minimal: class module only; the shader comes with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nMaterialNode
//
//  A shader node that names the shader of its geometry.
//------------------------------------------------------------------------------
#include "scene/nabstractshadernode.h"

class nMaterialNode : public nAbstractShaderNode
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
