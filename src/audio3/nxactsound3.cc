//------------------------------------------------------------------------------
//  audio3/nxactsound3.cc
//------------------------------------------------------------------------------
#include "audio3/nxactsound3.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nXACTSound3, "nsound3");

nXACTSound3::~nXACTSound3()
{
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

bool
nXACTSound3::LoadResource()
{
    this->SetState(Valid);
    return true;
}

void
nXACTSound3::UnloadResource()
{
    this->SetState(Unloaded);
}
