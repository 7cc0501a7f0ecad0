// Minimal: class module only; skinning comes with the characters.
#pragma once
//------------------------------------------------------------------------------
//  nSkinShapeNode
//
//  A shape node whose mesh is deformed by a skeleton.
//------------------------------------------------------------------------------
#include "scene/nshapenode.h"

class nSkinShapeNode : public nShapeNode
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
