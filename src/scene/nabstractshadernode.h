// Minimal: class module only; shader parameters come with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nAbstractShaderNode
//
//  A transform node with shader parameters and textures.
//------------------------------------------------------------------------------
#include "scene/ntransformnode.h"

class nAbstractShaderNode : public nTransformNode
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
