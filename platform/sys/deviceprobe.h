#pragma once
//------------------------------------------------------------------------------
//  Sys::DeviceProbe
//
//  Whether the devices the program needs can be opened now: each check
//  opens the device for real and releases it at once.
//------------------------------------------------------------------------------
namespace Sys
{
class DeviceProbe
{
public:
    /// true when an OpenGL 3.3 core context can be created; it is released at once
    static bool CanCreateGraphics();
    /// true when the default audio output can be opened; it is closed at once
    static bool CanCreateSound();
};
} // namespace Sys
