//------------------------------------------------------------------------------
//  sys/windowactivator.cc
//------------------------------------------------------------------------------
#include "sys/windowactivator.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace Sys
{
namespace
{
/// client windows sit below the root and at most two frame windows of a window manager
const int MaxSearchDepth = 3;

/// X errors of windows that vanish while they are looked at are no reason to stop
int
IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

/// the title of a window: its UTF-8 name where set, else its plain name
std::string
TitleOf(Display* display, Window window)
{
    std::string title;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    if ((Success == XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data)) &&
        data && (8 == format))
    {
        title.assign((const char*)data, count);
    }
    if (data)
    {
        XFree(data);
    }
    char* name = nullptr;
    if (title.empty() && XFetchName(display, window, &name) && name)
    {
        title = name;
        XFree(name);
    }
    return title;
}

/// the first window at or below a window whose title matches, 0 for none
Window
FindByTitle(Display* display, Window window, const char* title, int depth)
{
    if ((depth > 0) && (TitleOf(display, window) == title))
    {
        return window;
    }
    if (depth >= MaxSearchDepth)
    {
        return 0;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count))
    {
        // the topmost window first: the stacking order lists it last
        for (unsigned int i = count; (i > 0) && (0 == found); i--)
        {
            found = FindByTitle(display, children[i - 1], title, depth + 1);
        }
    }
    if (children)
    {
        XFree(children);
    }
    return found;
}

/// map, raise and ask the window manager to activate a window
void
Raise(Display* display, Window window)
{
    // mapping a minimized window restores it
    XMapRaised(display, window);
    XEvent event;
    std::memset(&event, 0, sizeof(event));
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
}
} // namespace

bool
WindowActivator::Activate(const char* title)
{
    const char* name = getenv("DISPLAY");
    if (!title || !name || !name[0])
    {
        return false;
    }
    Display* display = XOpenDisplay(name);
    if (!display)
    {
        return false;
    }
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(&IgnoreError);
    Window window = FindByTitle(display, DefaultRootWindow(display), title, 0);
    if (window)
    {
        Raise(display, window);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return 0 != window;
}
} // namespace Sys
