//------------------------------------------------------------------------------
//  sys/windowmanagerprobe.cc
//------------------------------------------------------------------------------
#include "sys/windowmanagerprobe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>

namespace Sys
{
// Asks the X server that DISPLAY names, over a connection opened and closed within the call,
// whether the root window carries the property by which a window manager announces itself. With no
// display to ask, the answer is true.
bool
WindowManagerProbe::IsRunning()
{
    const char* name = getenv("DISPLAY");
    Display* display = (name && name[0]) ? XOpenDisplay(name) : nullptr;
    if (!display)
    {
        return true;
    }
    // a window manager of the common desktop conventions names its check window on the root
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // A missing property still returns Success, with a count of 0, so the count has to be checked
    // as well.
    const bool found = (Success == XGetWindowProperty(display, DefaultRootWindow(display),
                                                      XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), 0, 1,
                                                      False, XA_WINDOW, &type, &format, &count, &after, &data)) &&
                       (count > 0);
    // Freed whatever found says, since Xlib can allocate a buffer even for an empty property.
    if (data)
    {
        XFree(data);
    }
    XCloseDisplay(display);
    return found;
}
} // namespace Sys
