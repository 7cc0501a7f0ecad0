//------------------------------------------------------------------------------
//  scene/ntransformnode.cc
//------------------------------------------------------------------------------
#include "scene/ntransformnode.h"
#include "kernel/nclassmodule.h"

// Names nscenenode as the parent class in the engine's class macro; saving writes just what
// nSceneNode writes.
nImplementEngineClass(nTransformNode, "nscenenode");

bool
nTransformNode::SaveCmds(nPersistServer* ps)
{
    return nSceneNode::SaveCmds(ps);
}
