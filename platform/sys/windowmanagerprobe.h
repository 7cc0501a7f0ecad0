#pragma once
//------------------------------------------------------------------------------
//  Sys::WindowManagerProbe
//
//  Whether the X11 display runs a window manager. Full screen on X11 is a
//  request to the window manager; without one (a bare X server) nobody
//  resizes the window, and the program has to cover the screen itself.
//------------------------------------------------------------------------------
namespace Sys
{
class WindowManagerProbe
{
public:
    /// true unless the X11 display DISPLAY names has no window manager that announces itself
    static bool IsRunning();
};
} // namespace Sys
