//------------------------------------------------------------------------------
//  shadow2/nstaticshadowcaster2.cc
//------------------------------------------------------------------------------
#include "shadow2/nstaticshadowcaster2.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nStaticShadowCaster2, "nshadowcaster2");

bool
nStaticShadowCaster2::SaveCmds(nPersistServer* ps)
{
    return nShadowCaster2::SaveCmds(ps);
}

bool
nStaticShadowCaster2::LoadResource()
{
    this->SetState(Valid);
    return true;
}

void
nStaticShadowCaster2::UnloadResource()
{
    this->SetState(Unloaded);
}
