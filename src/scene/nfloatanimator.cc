//------------------------------------------------------------------------------
//  scene/nfloatanimator.cc
//------------------------------------------------------------------------------
#include "scene/nfloatanimator.h"
#include "kernel/nclassmodule.h"

// Registers nFloatAnimator as a child class of nshaderanimator and saves it by handing the persist
// server on to nShaderAnimator.
nImplementEngineClass(nFloatAnimator, "nshaderanimator");

bool
nFloatAnimator::SaveCmds(nPersistServer* ps)
{
    return nShaderAnimator::SaveCmds(ps);
}
