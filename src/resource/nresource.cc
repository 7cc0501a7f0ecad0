//------------------------------------------------------------------------------
//  nresource.cc
//------------------------------------------------------------------------------
#include "resource/nresource.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nResource, "nroot");

bool
nResource::LoadResource()
{
    return false;
}

void
nResource::UnloadResource()
{
}

int
nResource::GetByteSize()
{
    return 0;
}

void
nResource::OnLost()
{
}

void
nResource::OnRestored()
{
}
