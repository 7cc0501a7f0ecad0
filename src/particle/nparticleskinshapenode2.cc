//------------------------------------------------------------------------------
//  particle/nparticleskinshapenode2.cc
//------------------------------------------------------------------------------
#include "particle/nparticleskinshapenode2.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nParticleSkinShapeNode2, "ncharacter3skinshapenode");

bool
nParticleSkinShapeNode2::SaveCmds(nPersistServer* ps)
{
    return nCharacter3SkinShapeNode::SaveCmds(ps);
}
