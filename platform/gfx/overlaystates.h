#pragma once
//------------------------------------------------------------------------------
//  Gfx::OverlayStates
//
//  The device states of 2D drawing on top of a frame: every pixel passes
//  depth without writing it, nothing is culled, scissored or clipped, and
//  blending is source-alpha over or off. Restore puts the states it set
//  back to a fresh device's values.
//------------------------------------------------------------------------------
#include "gfx/types.h"

namespace Gfx
{
class Device;

class OverlayStates
{
public:
    /// set the overlay states, with or without alpha blending
    static void Apply(Device* device, bool alphaBlend);
    /// give the states Apply sets their fresh-device values
    static void Restore(Device* device);
};
} // namespace Gfx
