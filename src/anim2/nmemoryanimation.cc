//------------------------------------------------------------------------------
//  anim2/nmemoryanimation.cc
//------------------------------------------------------------------------------
#include "anim2/nmemoryanimation.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nMemoryAnimation, "nanimation");

nMemoryAnimation::~nMemoryAnimation()
{
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

bool
nMemoryAnimation::SaveCmds(nPersistServer* ps)
{
    return nAnimation::SaveCmds(ps);
}

bool
nMemoryAnimation::LoadResource()
{
    this->SetState(Valid);
    return true;
}

void
nMemoryAnimation::UnloadResource()
{
    this->SetState(Unloaded);
}
