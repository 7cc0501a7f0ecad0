#pragma once
//------------------------------------------------------------------------------
//  Gfx::OverlayStates
//
//  The device states of 2D drawing on top of a frame: every pixel passes
//  depth without writing it, nothing is culled, scissored or clipped, and
//  blending is source-alpha over or off. Apply remembers the values it
//  finds on the device and Restore puts exactly those back.
//------------------------------------------------------------------------------
#include "gfx/types.h"

namespace Gfx
{
class Device;

class OverlayStates
{
public:
    /// remember the current values of the overlay states, then set them, with or without alpha blending
    void Apply(Device* device, bool alphaBlend);
    /// give the states the values Apply found
    void Restore(Device* device);

private:
    /// the overlay states, alpha blending included
    static constexpr int NumStates = 12;

    uint32_t saved[NumStates] = {};
};
} // namespace Gfx
