// Minimal: class module only; the skinned caster comes with the shadows.
#pragma once
//------------------------------------------------------------------------------
//  nShadowSkinShapeNode
//
//  A transform node that casts the shadow of a skinned character.
//------------------------------------------------------------------------------
#include "scene/ntransformnode.h"

class nShadowSkinShapeNode : public nTransformNode
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
