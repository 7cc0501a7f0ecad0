#pragma once
//------------------------------------------------------------------------------
//  HeadlessGLSystem
//
//  The OpenGL device system rendering headless (EGL surfaceless) whatever
//  window the graphics server opens its device on.
//------------------------------------------------------------------------------
#include "gfx/gl/glsystem.h"

class HeadlessGLSystem : public Gfx::GLSystem
{
public:
    Gfx::Result CreateDevice(uint32_t adapter, uint32_t behaviourFlags, Gfx::PresentParameters* params, Gfx::Device** device) override
    {
        Gfx::PresentParameters headless = *params;
        headless.deviceWindow = 0;
        return Gfx::GLSystem::CreateDevice(adapter, behaviourFlags, &headless, device);
    }
};
