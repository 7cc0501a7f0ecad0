// Minimal: class module only; the transform comes with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nTransformNode
//
//  A scene node with a position, rotation and scale.
//------------------------------------------------------------------------------
#include "scene/nscenenode.h"

class nTransformNode : public nSceneNode
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
