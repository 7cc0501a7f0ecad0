//------------------------------------------------------------------------------
//  scene/nanimator.cc
//------------------------------------------------------------------------------
#include "scene/nanimator.h"
#include "kernel/nclassmodule.h"

// Registers nAnimator as a child class of nscenenode and saves it by handing the persist server to
// nSceneNode.
nImplementEngineClass(nAnimator, "nscenenode");

bool
nAnimator::SaveCmds(nPersistServer* ps)
{
    return nSceneNode::SaveCmds(ps);
}
