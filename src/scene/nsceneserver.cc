//------------------------------------------------------------------------------
//  scene/nsceneserver.cc
//------------------------------------------------------------------------------
#include "scene/nsceneserver.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nSceneServer, "nroot");

bool
nSceneServer::SaveCmds(nPersistServer* ps)
{
    return nRoot::SaveCmds(ps);
}
