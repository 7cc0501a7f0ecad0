//------------------------------------------------------------------------------
//  character/nskinanimator.cc
//------------------------------------------------------------------------------
#include "character/nskinanimator.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nSkinAnimator, "nanimator");

bool
nSkinAnimator::SaveCmds(nPersistServer* ps)
{
    return nAnimator::SaveCmds(ps);
}
