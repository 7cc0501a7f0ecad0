//------------------------------------------------------------------------------
//  shadow2/nskinnedshadowcaster2.cc
//------------------------------------------------------------------------------
#include "shadow2/nskinnedshadowcaster2.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nSkinnedShadowCaster2, "nshadowcaster2");

bool
nSkinnedShadowCaster2::SaveCmds(nPersistServer* ps)
{
    return nShadowCaster2::SaveCmds(ps);
}

bool
nSkinnedShadowCaster2::LoadResource()
{
    this->SetState(Valid);
    return true;
}

void
nSkinnedShadowCaster2::UnloadResource()
{
    this->SetState(Unloaded);
}
