//------------------------------------------------------------------------------
//  audio3/nsoundresource.cc
//------------------------------------------------------------------------------
#include "audio3/nsoundresource.h"
#include "kernel/nclassmodule.h"

// Registers the class with the kernel; the destructor tests IsLoaded first, so a resource already
// unloaded is not unloaded again.
nImplementEngineClass(nSoundResource, "nresource");

nSoundResource::~nSoundResource()
{
    if (this->IsLoaded())
    {
        this->Unload();
    }
}
