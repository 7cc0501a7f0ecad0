//------------------------------------------------------------------------------
//  gfx2/nd3d9shader.cc
//------------------------------------------------------------------------------
#include "gfx2/nd3d9shader.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nD3D9Shader, "nshader2");

nD3D9Shader::~nD3D9Shader()
{
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

bool
nD3D9Shader::LoadResource()
{
    this->SetState(Valid);
    return true;
}

void
nD3D9Shader::UnloadResource()
{
    this->SetState(Unloaded);
}
