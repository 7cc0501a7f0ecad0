#pragma once
//------------------------------------------------------------------------------
//  Gfx::Surface
//
//  A two-dimensional image: the back buffer, a render target, a depth-stencil
//  surface, a level of a texture or a plain system-memory surface. Only
//  plain surfaces and levels of lockable textures lock.
//------------------------------------------------------------------------------
#include "gfx/resource.h"

namespace Gfx
{
class Surface : public Resource
{
public:
    /// format, usage, pool, sample count and size
    const SurfaceDesc& GetDesc() const;

    /// lock the whole surface
    virtual Result LockRect(LockedRect* locked, uint32_t flags) = 0;
    /// end the lock
    virtual Result UnlockRect() = 0;

protected:
    Surface(Device* device, const SurfaceDesc& desc);

private:
    SurfaceDesc desc;
};
} // namespace Gfx
