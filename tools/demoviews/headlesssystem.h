#pragma once
//------------------------------------------------------------------------------
//  DemoViews::HeadlessSystem
//
//  The OpenGL device system drawing headless (EGL surfaceless) whatever
//  window the graphics server opens its device on.
//------------------------------------------------------------------------------
#include "gfx/gl/glsystem.h"

namespace DemoViews
{
class HeadlessSystem : public Gfx::GLSystem
{
public:
    /// the device of the parameters without their window
    Gfx::Result CreateDevice(uint32_t adapter, uint32_t behaviourFlags, Gfx::PresentParameters* params,
                             Gfx::Device** device) override;
};
} // namespace DemoViews
