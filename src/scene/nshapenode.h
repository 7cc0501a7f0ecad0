// Minimal: class module only; the mesh comes with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nShapeNode
//
//  A material node that draws a mesh.
//------------------------------------------------------------------------------
#include "scene/nmaterialnode.h"

class nShapeNode : public nMaterialNode
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
