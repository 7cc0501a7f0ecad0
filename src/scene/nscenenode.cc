//------------------------------------------------------------------------------
//  scene/nscenenode.cc
//------------------------------------------------------------------------------
#include "scene/nscenenode.h"
#include "kernel/nclassmodule.h"

// Registers nSceneNode under the parent class nroot; its SaveCmds adds no commands and passes on
// nRoot's result.
nImplementEngineClass(nSceneNode, "nroot");

bool
nSceneNode::SaveCmds(nPersistServer* ps)
{
    return nRoot::SaveCmds(ps);
}
