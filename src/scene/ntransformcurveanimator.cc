//------------------------------------------------------------------------------
//  scene/ntransformcurveanimator.cc
//------------------------------------------------------------------------------
#include "scene/ntransformcurveanimator.h"
#include "kernel/nclassmodule.h"

// Names nanimator as the parent class in the engine's class macro; saving adds nothing to the
// state nAnimator writes.
nImplementEngineClass(nTransformCurveAnimator, "nanimator");

bool
nTransformCurveAnimator::SaveCmds(nPersistServer* ps)
{
    return nAnimator::SaveCmds(ps);
}
