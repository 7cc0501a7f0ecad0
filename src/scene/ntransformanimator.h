// Minimal: class module only; the keys come with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nTransformAnimator
//
//  Animates a transform node's position, rotation and scale by keys.
//------------------------------------------------------------------------------
#include "scene/nanimator.h"

class nTransformAnimator : public nAnimator
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
