// Minimal: class module only; rendering comes with the scene graph.
#pragma once
//------------------------------------------------------------------------------
//  nSceneServer
//
//  Collects the scene graph's visible nodes each frame and renders them.
//------------------------------------------------------------------------------
#include "kernel/nroot.h"

class nSceneServer : public nRoot
{
public:
    /// write the state as script commands
    virtual bool SaveCmds(nPersistServer* ps) override;
};
