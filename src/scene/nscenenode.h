// Minimal: class module only; bounding boxes, animators and rendering hooks come with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nSceneNode
//
//  Base of every node of the scene graph.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nSceneNode : public nRoot
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
