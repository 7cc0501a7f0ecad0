//------------------------------------------------------------------------------
//  tests/platform/x11/x11server.cc
//------------------------------------------------------------------------------
#include "x11server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstring>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace X11Server
{
namespace
{
pid_t serverPid = -1;
std::string notRunning = "not started";

/// read the display number the server writes when it is ready; -1 after the time-out
int
ReadDisplayNumber(int fd)
{
    std::string text;
    for (int waited = 0; waited < 100; waited++)
    {
        pollfd p{ fd, POLLIN, 0 };
        if (poll(&p, 1, 100) > 0)
        {
            char c = 0;
            if (read(fd, &c, 1) != 1)
            {
                return -1;
            }
            if ('\n' == c)
            {
                return text.empty() ? -1 : atoi(text.c_str());
            }
            text += c;
        }
    }
    return -1;
}
} // namespace

bool
Start(int width, int height, std::string* reason)
{
    if (0 != access(XVFB_PROGRAM, X_OK))
    {
        notRunning = std::string("no ") + XVFB_PROGRAM + " (Debian's xvfb)";
        *reason = notRunning;
        return false;
    }
    int fds[2];
    if (0 != pipe(fds))
    {
        notRunning = "no pipe";
        *reason = notRunning;
        return false;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(fds[1]);
    serverPid = fork();
    if (0 == serverPid)
    {
        close(fds[0]);
        execl(XVFB_PROGRAM, XVFB_PROGRAM, "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
              (char*)nullptr);
        _exit(127);
    }
    close(fds[1]);
    const int number = (serverPid > 0) ? ReadDisplayNumber(fds[0]) : -1;
    close(fds[0]);
    if (number < 0)
    {
        Stop();
        notRunning = "Xvfb did not start";
        *reason = notRunning;
        return false;
    }
    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    notRunning.clear();
    return true;
}

void
Stop()
{
    if (serverPid > 0)
    {
        kill(serverPid, SIGTERM);
        waitpid(serverPid, nullptr, 0);
    }
    serverPid = -1;
    notRunning = "stopped";
}

bool
IsRunning()
{
    return serverPid > 0;
}

const std::string&
GetReason()
{
    return notRunning;
}

bool
WindowGeometry(const char* title, int* x, int* y, int* width, int* height)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        return false;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    bool found = false;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned int i = 0; (i < count) && !found; i++)
    {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[i], &name) && name && (0 == strcmp(name, title)) &&
            XGetWindowAttributes(display, children[i], &attributes) && (IsViewable == attributes.map_state))
        {
            *x = attributes.x;
            *y = attributes.y;
            *width = attributes.width;
            *height = attributes.height;
            found = true;
        }
        if (name)
        {
            XFree(name);
        }
    }
    if (children)
    {
        XFree(children);
    }
    XCloseDisplay(display);
    return found;
}

std::vector<unsigned long>
WindowProperty(const char* title, const char* property)
{
    std::vector<unsigned long> values;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        return values;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned int i = 0; (i < count) && values.empty(); i++)
    {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name && (0 == strcmp(name, title)))
        {
            Atom type = None;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            if ((Success == XGetWindowProperty(display, children[i], XInternAtom(display, property, False), 0, 1 << 16,
                                               False, AnyPropertyType, &type, &format, &items, &after, &data)) &&
                data && (32 == format))
            {
                const unsigned long* longs = (const unsigned long*)data;
                values.assign(longs, longs + items);
            }
            if (data)
            {
                XFree(data);
            }
        }
        if (name)
        {
            XFree(name);
        }
    }
    if (children)
    {
        XFree(children);
    }
    XCloseDisplay(display);
    return values;
}
bool
MovePointerBy(int dx, int dy)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        return false;
    }
    XWarpPointer(display, 0, 0, 0, 0, 0, 0, dx, dy);
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

} // namespace X11Server
