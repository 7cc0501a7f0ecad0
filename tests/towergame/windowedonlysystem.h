#pragma once
//------------------------------------------------------------------------------
//  WindowedOnlySystem
//
//  A recording device system whose devices cannot be created full screen,
//  so a display opened in a full-screen mode fails.
//------------------------------------------------------------------------------
#include "gfx/recording/recordingsystem.h"

class WindowedOnlySystem : public Gfx::RecordingSystem
{
public:
    Gfx::Result CreateDevice(uint32_t adapter, uint32_t behaviourFlags, Gfx::PresentParameters* params,
                             Gfx::Device** device) override
    {
        if (!params->windowed)
        {
            return Gfx::NotAvailable;
        }
        return Gfx::RecordingSystem::CreateDevice(adapter, behaviourFlags, params, device);
    }
};
