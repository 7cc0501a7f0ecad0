//------------------------------------------------------------------------------
//  scene/nvectoranimator.cc
//------------------------------------------------------------------------------
#include "scene/nvectoranimator.h"
#include "kernel/nclassmodule.h"

// Registers nVectorAnimator under its parent class nshaderanimator; SaveCmds hands the call to
// nShaderAnimator and returns its answer unchanged.
nImplementEngineClass(nVectorAnimator, "nshaderanimator");

bool
nVectorAnimator::SaveCmds(nPersistServer* ps)
{
    return nShaderAnimator::SaveCmds(ps);
}
