//------------------------------------------------------------------------------
//  scene/ntransformanimator.cc
//------------------------------------------------------------------------------
#include "scene/ntransformanimator.h"
#include "kernel/nclassmodule.h"

// Names nanimator as the parent class in the engine's class macro and saves no more state than
// nAnimator does.
nImplementEngineClass(nTransformAnimator, "nanimator");

bool
nTransformAnimator::SaveCmds(nPersistServer* ps)
{
    return nAnimator::SaveCmds(ps);
}
