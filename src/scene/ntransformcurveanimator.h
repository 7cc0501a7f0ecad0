// Minimal: class module only; the curves come with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nTransformCurveAnimator
//
//  Animates a transform node along curves.
//------------------------------------------------------------------------------
#include "scene/nanimator.h"

class nTransformCurveAnimator : public nAnimator
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
