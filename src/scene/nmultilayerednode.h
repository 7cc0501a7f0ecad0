// Minimal: class module only; the layers come with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nMultiLayeredNode
//
//  A shape node drawn with several texture layers.
//------------------------------------------------------------------------------
#include "scene/nshapenode.h"

class nMultiLayeredNode : public nShapeNode
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
