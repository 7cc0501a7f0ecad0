//------------------------------------------------------------------------------
//  scene/nshaderanimator.cc
//------------------------------------------------------------------------------
#include "scene/nshaderanimator.h"
#include "kernel/nclassmodule.h"

// Registers the class with nanimator as its parent and leaves saving to nAnimator, with no command
// added.
nImplementEngineClass(nShaderAnimator, "nanimator");

bool
nShaderAnimator::SaveCmds(nPersistServer* ps)
{
    return nAnimator::SaveCmds(ps);
}
