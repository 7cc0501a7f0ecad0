//------------------------------------------------------------------------------
//  tests/platform/x11/x11server.cc
//------------------------------------------------------------------------------
#include "x11server.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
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
// Process id of the server, -1 when there is none. Start, ExitOf and Stop change it, and IsRunning
// looks at nothing else.
pid_t serverPid = -1;
std::string notRunning = "not started";
/// how long a loaded machine may take to start the server
const int StartDeadlineMs = 30000;

/// read the display number the server writes when it is ready; -1 with the reason when it ends or the deadline passes
int
ReadDisplayNumber(int fd, std::string* reason)
{
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(StartDeadlineMs);
    while (std::chrono::steady_clock::now() < deadline)
    {
        pollfd p{ fd, POLLIN, 0 };
        // Waiting in slices of 100 ms keeps a silent server from holding the loop much beyond the
        // deadline; a timeout or an interrupted poll just goes round again.
        if (poll(&p, 1, 100) <= 0)
        {
            continue;
        }
        char c = 0;
        if (read(fd, &c, 1) != 1)
        {
            *reason = "ended before it reported a display";
            return -1;
        }
        if ('\n' == c)
        {
            if (text.empty())
            {
                *reason = "reported an empty display number";
                return -1;
            }
            return atoi(text.c_str());
        }
        text += c;
    }
    *reason = "reported no display within " + std::to_string(StartDeadlineMs / 1000) + " s";
    return -1;
}

/// how a server that failed to start ended, empty while it runs
std::string
ExitOf(pid_t pid)
{
    int status = 0;
    if ((pid <= 0) || (waitpid(pid, &status, WNOHANG) != pid))
    {
        return "";
    }
    // The process has been reaped here, so its id is dropped before Stop could signal or wait for
    // a number the system may reuse.
    serverPid = -1;
    if (WIFEXITED(status))
    {
        return " (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
    }
    return WIFSIGNALED(status) ? (" (signal " + std::to_string(WTERMSIG(status)) + ")") : "";
}

/// the X connection of an SDL window, null when it has none
Display*
DisplayOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || (SDL_SYSWM_X11 != info.subsystem))
    {
        return nullptr;
    }
    return info.info.x11.display;
}

/// an Xlib predicate that takes no event and notes whether a pointer motion is queued: a motion
/// that leaves or enters the window comes as the crossing event alone
Bool
NoteMotion(Display*, XEvent* event, XPointer seen)
{
    // XInput2 events arrive as GenericEvent, so any event of that type counts as motion without a
    // look at its contents.
    if ((MotionNotify == event->type) || (LeaveNotify == event->type) || (EnterNotify == event->type) ||
        (GenericEvent == event->type))
    {
        *(bool*)seen = true;
    }
    // False makes Xlib leave the event queued and go on to the next, so one call can visit the
    // whole queue.
    return False;
}
} // namespace

bool
Start(int width, int height, std::string* reason)
{
    if (0 != access(XVFB_PROGRAM, X_OK))
    {
        notRunning = std::string("no ") + XVFB_PROGRAM + " (Debian's xvfb, which scripts/setup installs)";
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
        // Reached only when execl fails. _exit skips the exit handlers and stdio buffers inherited
        // from the test process, and ExitOf can then report exit status 127.
        _exit(127);
    }
    // Must come before the read: with this copy of the write end open, the pipe would not signal
    // the end of a dead server.
    close(fds[1]);
    std::string why = "could not be started";
    const int number = (serverPid > 0) ? ReadDisplayNumber(fds[0], &why) : -1;
    close(fds[0]);
    if (number < 0)
    {
        // ExitOf has to run before Stop, which reaps the process and discards its status. After a
        // failed fork it adds nothing, and why keeps its initial text.
        why += ExitOf(serverPid);
        Stop();
        // Set after Stop, which writes "stopped" into notRunning.
        notRunning = std::string(XVFB_PROGRAM) + " " + why;
        *reason = notRunning;
        return false;
    }
    // Display 5 gives ":5". XOpenDisplay(nullptr) in the functions below reads this variable to
    // find the server.
    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    notRunning.clear();
    return true;
}

void
Stop()
{
    // The check matters: kill with -1 would signal every process this user may signal. It also
    // lets Stop be called again without a server.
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
    // Only direct children of the root are listed, so x and y of the attributes, which are
    // relative to the parent, are screen coordinates.
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned int i = 0; (i < count) && !found; i++)
    {
        char* name = nullptr;
        XWindowAttributes attributes;
        // An unmapped window is passed over even when its title matches, so the search goes on to
        // a later window of the same title.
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
            // The length counts 32-bit units, so at most 65536 values are read. The False after it
            // leaves the property in place.
            if ((Success == XGetWindowProperty(display, children[i], XInternAtom(display, property, False), 0, 1 << 16,
                                               False, AnyPropertyType, &type, &format, &items, &after, &data)) &&
                data && (32 == format))
            {
                // Xlib hands over format 32 data as an array of long, 8 bytes each on 64-bit
                // Linux, so a cast to 32-bit integers would misread it.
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
    // Without a destination window the offsets are relative to the pointer's current position;
    // without a source window the move is unconditional.
    XWarpPointer(display, 0, 0, 0, 0, 0, 0, dx, dy);
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

bool
WaitForPointerMotion(SDL_Window* window, int deadlineMs)
{
    Display* display = DisplayOf(window);
    if (!display)
    {
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
    bool seen = false;
    XEvent event;
    // the predicate sees every queued event and takes none, so SDL still reads them all
    XCheckIfEvent(display, &event, NoteMotion, (XPointer)&seen);
    while (!seen && (std::chrono::steady_clock::now() < deadline))
    {
        pollfd p{ ConnectionNumber(display), POLLIN, 0 };
        // The result is not needed, since XCheckIfEvent itself reads what has arrived on the
        // connection. The limit of 100 ms bounds how far a wait can overrun the deadline.
        poll(&p, 1, 100);
        XCheckIfEvent(display, &event, NoteMotion, (XPointer)&seen);
    }
    return seen;
}

bool
SyncWindow(SDL_Window* window)
{
    Display* display = DisplayOf(window);
    if (!display)
    {
        return false;
    }
    // False keeps the received events in the queue for SDL instead of discarding them.
    XSync(display, False);
    return true;
}
} // namespace X11Server
