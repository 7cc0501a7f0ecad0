//------------------------------------------------------------------------------
//  tools/demoviews/headlesssystem.cc
//------------------------------------------------------------------------------
#include "headlesssystem.h"

namespace DemoViews
{
// Forwards device creation to the base class with a copied set of parameters whose window is
// cleared.
Gfx::Result
HeadlessSystem::CreateDevice(uint32_t adapter, uint32_t behaviourFlags, Gfx::PresentParameters* params,
                             Gfx::Device** device)
{
    // A copy, so the caller's own parameters keep their window; params must not be null.
    Gfx::PresentParameters headless = *params;
    headless.deviceWindow = 0;
    return Gfx::GLSystem::CreateDevice(adapter, behaviourFlags, &headless, device);
}
} // namespace DemoViews
