//------------------------------------------------------------------------------
//  particle/nparticleserver2.cc
//------------------------------------------------------------------------------
#include "particle/nparticleserver2.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nParticleServer2, "nroot");

bool
nParticleServer2::SaveCmds(nPersistServer* ps)
{
    return nRoot::SaveCmds(ps);
}
