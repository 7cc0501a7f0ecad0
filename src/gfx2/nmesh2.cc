//------------------------------------------------------------------------------
//  gfx2/nmesh2.cc
//------------------------------------------------------------------------------
#include "gfx2/nmesh2.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nMesh2, "nresource");

nMesh2::~nMesh2()
{
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

bool
nMesh2::LoadResource()
{
    n_assert(Unloaded == this->GetState());
    if (this->resourceLoader.isvalid())
    {
        // a loader that fails leaves the mesh allocated for its owner
        bool filled = this->resourceLoader->Load(this->GetFilename().Get(), this);
        this->SetState(filled ? Valid : Empty);
    }
    else
    {
        this->SetState(this->GetFilename().IsEmpty() ? Empty : Valid);
    }
    return true;
}

void
nMesh2::UnloadResource()
{
    n_assert(Unloaded != this->GetState());
    this->SetState(Unloaded);
}
