// Minimal: class module only; the distance thresholds come with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nLodNode
//
//  Chooses one of its children by the distance to the viewer.
//------------------------------------------------------------------------------
#include "scene/ntransformnode.h"

class nLodNode : public nTransformNode
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
