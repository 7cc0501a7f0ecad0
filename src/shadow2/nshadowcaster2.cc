//------------------------------------------------------------------------------
//  shadow2/nshadowcaster2.cc
//------------------------------------------------------------------------------
#include "shadow2/nshadowcaster2.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nShadowCaster2, "nresource");

bool
nShadowCaster2::SaveCmds(nPersistServer* ps)
{
    return nResource::SaveCmds(ps);
}

void
nShadowCaster2::PrepareVolume(const nLight& /*light*/, const matrix44& /*lightTransform*/)
{
}

void
nShadowCaster2::DrawVolume()
{
}
