//------------------------------------------------------------------------------
//  gfx/surface.cc
//------------------------------------------------------------------------------
#include "gfx/surface.h"

namespace Gfx
{
//------------------------------------------------------------------------------
Surface::Surface(Device* device, const SurfaceDesc& desc) :
    Resource(device, desc.pool),
    desc(desc)
{
}

//------------------------------------------------------------------------------
const SurfaceDesc&
Surface::GetDesc() const
{
    // The reference points into the surface, so it is good only while the surface lives. The
    // description is fixed at construction.
    return this->desc;
}
} // namespace Gfx
