//------------------------------------------------------------------------------
//  shadow2/nshadowserver2.cc
//------------------------------------------------------------------------------
#include "shadow2/nshadowserver2.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nShadowServer2, "nroot");

bool
nShadowServer2::SaveCmds(nPersistServer* ps)
{
    return nRoot::SaveCmds(ps);
}
