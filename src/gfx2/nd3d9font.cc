//------------------------------------------------------------------------------
//  gfx2/nd3d9font.cc
//------------------------------------------------------------------------------
#include "gfx2/nd3d9font.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nD3D9Font, "nfont2");

bool
nD3D9Font::LoadResource()
{
    this->SetState(Valid);
    return true;
}

void
nD3D9Font::UnloadResource()
{
    this->SetState(Unloaded);
}
