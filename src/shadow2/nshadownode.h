// Minimal: class module only; the shadow caster comes with the shadows.
#pragma once
//------------------------------------------------------------------------------
//  nShadowNode
//
//  A transform node that casts a static shadow.
//------------------------------------------------------------------------------
#include "scene/ntransformnode.h"

class nShadowNode : public nTransformNode
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
