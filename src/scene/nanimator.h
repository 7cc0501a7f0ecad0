// Minimal: class module only; the animation channel and loop type come with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nAnimator
//
//  Base of the scene nodes that animate other nodes.
//------------------------------------------------------------------------------
#include "scene/nscenenode.h"

class nAnimator : public nSceneNode
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
