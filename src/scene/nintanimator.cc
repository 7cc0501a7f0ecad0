//------------------------------------------------------------------------------
//  scene/nintanimator.cc
//------------------------------------------------------------------------------
#include "scene/nintanimator.h"
#include "kernel/nclassmodule.h"

// Registers nIntAnimator as a child class of nshaderanimator and saves it by handing the persist
// server to nShaderAnimator.
nImplementEngineClass(nIntAnimator, "nshaderanimator");

bool
nIntAnimator::SaveCmds(nPersistServer* ps)
{
    return nShaderAnimator::SaveCmds(ps);
}
