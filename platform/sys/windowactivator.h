#pragma once
//------------------------------------------------------------------------------
//  Sys::WindowActivator
//
//  Finds a top-level window of any program on the display by its title and
//  brings it to the front, restoring it when it is minimized. Only an X11
//  display allows this; elsewhere nothing is found. X11 windows have no
//  class of the kind the engine's window class names, so the title alone
//  identifies the window.
//------------------------------------------------------------------------------
namespace Sys
{
class WindowActivator
{
public:
    /// bring the window of a title to the front and restore it; false when none is found or no X11 display is open
    static bool Activate(const char* title);
};
} // namespace Sys
