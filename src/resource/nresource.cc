//------------------------------------------------------------------------------
//  nresource.cc
//------------------------------------------------------------------------------
#include "resource/nresource.h"
#include "kernel/nclassmodule.h"

// Load and Unload check the state and pass the real work to LoadResource and UnloadResource, which
// a subclass overrides together with the state changes.
nImplementEngineClass(nResource, "nroot");

uint nResource::uniqueIdCounter = 0;

nResource::nResource() :
    type(InvalidResourceType),
    state(Unloaded),
    uniqueId(++uniqueIdCounter)
{
}

nResource::~nResource()
{
    // By now the subclass part is gone and a virtual call would stay in this class, so unloading
    // must come earlier.
    n_assert(this->GetState() == Unloaded);
}

bool
nResource::Load()
{
    if (Unloaded != this->state)
    {
        // Lost and Empty also count as loaded here, so neither triggers a second load.
        return true;
    }
    return this->LoadResource();
}

void
nResource::Unload()
{
    if (Unloaded != this->state)
    {
        this->UnloadResource();
    }
}

int
nResource::GetByteSize()
{
    return 0;
}

bool
nResource::LoadResource()
{
    return true;
}

void
nResource::UnloadResource()
{
}

void
nResource::OnLost()
{
}

void
nResource::OnRestored()
{
}

void
nResource::SetResourceLoader(const char* path)
{
    this->resourceLoader.SetName(path);
}
