//------------------------------------------------------------------------------
//  scene/nuvanimator.cc
//------------------------------------------------------------------------------
#include "scene/nuvanimator.h"
#include "kernel/nclassmodule.h"

// Registers nUvAnimator under its parent class nanimator; SaveCmds hands the call to nAnimator and
// returns its answer unchanged.
nImplementEngineClass(nUvAnimator, "nanimator");

bool
nUvAnimator::SaveCmds(nPersistServer* ps)
{
    return nAnimator::SaveCmds(ps);
}
