//------------------------------------------------------------------------------
//  audio3/nxactwavesound3.cc
//------------------------------------------------------------------------------
#include "audio3/nxactwavesound3.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nXACTWaveSound3, "nsound3");

nXACTWaveSound3::~nXACTWaveSound3()
{
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

bool
nXACTWaveSound3::LoadResource()
{
    this->SetState(Valid);
    return true;
}

void
nXACTWaveSound3::UnloadResource()
{
    this->SetState(Unloaded);
}
