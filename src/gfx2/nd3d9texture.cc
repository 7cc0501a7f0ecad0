//------------------------------------------------------------------------------
//  gfx2/nd3d9texture.cc
//------------------------------------------------------------------------------
#include "gfx2/nd3d9texture.h"
#include "kernel/nclassmodule.h"

nImplementEngineClass(nD3D9Texture, "ntexture2");

nD3D9Texture::~nD3D9Texture()
{
    if (this->IsLoaded())
    {
        this->Unload();
    }
}

int
nD3D9Texture::GetByteSize()
{
    return this->texels.Size() * (int)sizeof(uint);
}

bool
nD3D9Texture::LoadResource()
{
    n_assert(!this->IsLoaded());
    if (0 != (this->GetUsage() & (RenderTargetColor | CreateEmpty)))
    {
        n_assert(this->GetWidth() > 0);
        n_assert(this->GetHeight() > 0);
        this->texels.SetSize(this->GetWidth() * this->GetHeight());
        this->texels.Fill(0);
        this->SetState(Empty);
    }
    else
    {
        this->SetState(Valid);
    }
    return true;
}

void
nD3D9Texture::UnloadResource()
{
    n_assert(this->IsLoaded());
    this->texels.SetSize(0);
    this->SetState(Unloaded);
}

void
nD3D9Texture::OnLost()
{
    // textures that were not loaded have nothing to drop
    if (this->IsDeviceDependent() && ((Valid == this->GetState()) || (Empty == this->GetState())))
    {
        this->UnloadResource();
        this->SetState(Lost);
    }
}

void
nD3D9Texture::OnRestored()
{
    if (Lost == this->GetState())
    {
        this->SetState(Unloaded);
        this->LoadResource();
    }
}

bool
nD3D9Texture::IsDeviceDependent() const
{
    return 0 != (this->GetUsage() & (RenderTargetColor | Dynamic));
}
