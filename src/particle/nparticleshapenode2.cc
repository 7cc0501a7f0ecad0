//------------------------------------------------------------------------------
//  particle/nparticleshapenode2.cc
//------------------------------------------------------------------------------
#include "particle/nparticleshapenode2.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nParticleShapeNode2, "nshapenode");

bool
nParticleShapeNode2::SaveCmds(nPersistServer* ps)
{
    return nShapeNode::SaveCmds(ps);
}
