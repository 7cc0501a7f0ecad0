//------------------------------------------------------------------------------
//  anim2/nanimation.cc
//------------------------------------------------------------------------------
#include "anim2/nanimation.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nAnimation, "nresource");

bool
nAnimation::SaveCmds(nPersistServer* ps)
{
    return nResource::SaveCmds(ps);
}
