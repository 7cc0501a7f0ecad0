//------------------------------------------------------------------------------
//  anim2/nanimationserver.cc
//------------------------------------------------------------------------------
#include "anim2/nanimationserver.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nAnimationServer, "nroot");

bool
nAnimationServer::SaveCmds(nPersistServer* ps)
{
    return nRoot::SaveCmds(ps);
}
