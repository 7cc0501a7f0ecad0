//------------------------------------------------------------------------------
//  window/sdlbackend.cc
//------------------------------------------------------------------------------
#include "window/sdlbackend.h"
#include "window/cursorstate.h"
#include "window/sdltranslate.h"
#include "sys/desktop.h"
#include "sys/windowmanagerprobe.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace Window
{
// Maps the window calls onto SDL and keeps an entry for each window with its style and, in full
// screen, the size the caller asked for. Video starts with the first window or monitor query, not
// here. SetStyle stores the style that SetPosition reads to choose between full screen and a plain
// window, so the style has to be set before the window is placed. When the message queue runs dry,
// SDL's events are translated into it, and mouse positions are scaled as messages leave it.
SdlBackend::SdlBackend() :
    videoStarted(false)
{
}

SdlBackend::~SdlBackend()
{
}

// SDL's video stays up for the rest of the process: shutting it down tears
// down driver objects whose allocations the leak checker then reports
bool
SdlBackend::StartVideo()
{
    // The flag is set only on success, so a failed start is tried again by the next call that
    // needs video.
    if (!this->videoStarted)
    {
        if (0 != SDL_InitSubSystem(SDL_INIT_VIDEO))
        {
            fprintf(stderr, "Window::SdlBackend: SDL video failed: %s\n", SDL_GetError());
            return false;
        }
        this->videoStarted = true;
    }
    return true;
}

uint32_t
SdlBackend::CreateWindow(const char* title, uint32_t style)
{
    if (!this->StartVideo())
    {
        return 0;
    }
    SDL_Window* w = SDL_CreateWindow(title, 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
    if (!w)
    {
        fprintf(stderr, "Window::SdlBackend: no window: %s\n", SDL_GetError());
        return 0;
    }
    uint32_t id = SDL_GetWindowID(w);
    // The entry has to be in the list before SetStyle runs, which does nothing for a window
    // without one.
    this->windows.push_back(WindowEntry{ id, style, false, 0, 0 });
    this->SetStyle(id, style);
    return id;
}

void
SdlBackend::DestroyWindow(uint32_t window)
{
    if (SDL_Window* w = SDL_GetWindowFromID(window))
    {
        SDL_DestroyWindow(w);
    }
    // Done even when SDL no longer knows the id, so that a later quit request posts no WmClose for
    // it.
    this->windows.erase(std::remove_if(this->windows.begin(), this->windows.end(),
                                       [window](const WindowEntry& e) { return e.id == window; }),
                        this->windows.end());
}

SdlBackend::WindowEntry*
SdlBackend::Find(uint32_t window)
{
    for (WindowEntry& e : this->windows)
    {
        if (e.id == window)
        {
            return &e;
        }
    }
    return nullptr;
}

void
SdlBackend::SetStyle(uint32_t window, uint32_t style)
{
    SDL_Window* w = SDL_GetWindowFromID(window);
    WindowEntry* entry = this->Find(window);
    if (w && entry)
    {
        entry->style = style;
        // Full screen is left before the border is set, because SDL does not change the border of
        // a full-screen window.
        if (0 == (style & StylePopup))
        {
            this->LeaveFullscreen(entry);
        }
        bool framed = (StyleOverlappedWindow == (style & StyleOverlappedWindow));
        SDL_SetWindowBordered(w, framed ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowResizable(w, SDL_FALSE);
    }
}

void
SdlBackend::SetTitle(uint32_t window, const char* title)
{
    if (SDL_Window* w = SDL_GetWindowFromID(window))
    {
        SDL_SetWindowTitle(w, title);
    }
}

bool
SdlBackend::SetIcon(uint32_t window, const char* name)
{
    SDL_Window* w = SDL_GetWindowFromID(window);
    // The name becomes part of a path, so separators, colons and ".." are refused and a name
    // cannot point to another folder.
    if (!w || !name || !name[0] || strpbrk(name, "/\\:") || (0 == strcmp(name, "..")))
    {
        return false;
    }
    std::string folder = this->iconFolder;
    if (folder.empty())
    {
        char program[4096];
        // readlink writes no terminator, so one byte is kept free for the zero. On failure len is
        // -1 and program becomes an empty string.
        ssize_t len = readlink("/proc/self/exe", program, sizeof(program) - 1);
        program[(len > 0) ? len : 0] = 0;
        folder = program;
        // Keeps everything up to the last slash: "/opt/game/app" becomes "/opt/game/". With no
        // slash, npos + 1 wraps to 0 and the folder ends up empty, which makes the icon path
        // relative to the working directory.
        folder.erase(folder.find_last_of('/') + 1);
    }
    else if ('/' != folder.back())
    {
        folder += '/';
    }
    SDL_Surface* icon = SDL_LoadBMP((folder + name + ".bmp").c_str());
    if (!icon)
    {
        return false;
    }
    SDL_SetWindowIcon(w, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
    return true;
}

void
SdlBackend::SetIconFolder(const std::string& folder)
{
    this->iconFolder = folder;
}

void
SdlBackend::Restore(uint32_t window)
{
    if (SDL_Window* w = SDL_GetWindowFromID(window))
    {
        SDL_ShowWindow(w);
        SDL_RestoreWindow(w);
    }
}

void
SdlBackend::Minimize(uint32_t window)
{
    if (SDL_Window* w = SDL_GetWindowFromID(window))
    {
        SDL_MinimizeWindow(w);
    }
}

void
SdlBackend::EnterFullscreen(WindowEntry* entry, int width, int height)
{
    SDL_Window* w = SDL_GetWindowFromID(entry->id);
    const char* driver = SDL_GetCurrentVideoDriver();
    // The probe opens a connection to the X server, so it comes last and runs only under the x11
    // driver.
    if (driver && (0 == strcmp(driver, "x11")) && !Sys::WindowManagerProbe::IsRunning())
    {
        // nobody would resize the window: it covers the monitor itself, without a frame, above the rest
        SDL_Rect bounds;
        // The display index is negative on error; max then falls back to display 0.
        if (0 == SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(w)), &bounds))
        {
            SDL_SetWindowBordered(w, SDL_FALSE);
            SDL_SetWindowPosition(w, bounds.x, bounds.y);
            SDL_SetWindowSize(w, bounds.w, bounds.h);
            SDL_SetWindowAlwaysOnTop(w, SDL_TRUE);
            // SDL itself is not in full-screen mode here, but the flag makes GetClientRect and
            // ScaleMousePosition use the requested size: 800 by 600 stays the client area on a
            // 1920 by 1080 monitor.
            entry->fullscreen = true;
            entry->clientWidth = width;
            entry->clientHeight = height;
        }
        return;
    }
    SDL_DisplayMode mode;
    // The desktop's mode supplies the remaining fields, such as the pixel format; if it cannot be
    // read, they are zero and left to SDL. The refresh rate of 0 asks for no particular rate.
    if (0 != SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(w)), &mode))
    {
        SDL_zero(mode);
    }
    mode.w = width;
    mode.h = height;
    mode.refresh_rate = 0;
    SDL_SetWindowDisplayMode(w, &mode);
    // The display mode has to be set before this switch, which uses it. On failure the entry stays
    // as it was.
    if (0 != SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN))
    {
        fprintf(stderr, "Window::SdlBackend: no full screen: %s\n", SDL_GetError());
        return;
    }
    entry->fullscreen = true;
    entry->clientWidth = width;
    entry->clientHeight = height;
}

void
SdlBackend::LeaveFullscreen(WindowEntry* entry)
{
    if (entry->fullscreen)
    {
        SDL_SetWindowFullscreen(SDL_GetWindowFromID(entry->id), 0);
        entry->fullscreen = false;
    }
}

void
SdlBackend::SetPosition(uint32_t window, const Rect& outer, bool topmost)
{
    SDL_Window* w = SDL_GetWindowFromID(window);
    WindowEntry* entry = this->Find(window);
    if (w && entry && (entry->style & StylePopup))
    {
        // This must come before EnterFullscreen, which without a window manager puts the window on
        // top whatever topmost says.
        SDL_SetWindowAlwaysOnTop(w, topmost ? SDL_TRUE : SDL_FALSE);
        this->EnterFullscreen(entry, outer.right - outer.left, outer.bottom - outer.top);
        SDL_ShowWindow(w);
    }
    else if (w)
    {
        // AdjustWindowRect adds no frame in this backend, so a rectangle passed through it still
        // has the client size that SDL expects.
        SDL_SetWindowPosition(w, outer.left, outer.top);
        SDL_SetWindowSize(w, outer.right - outer.left, outer.bottom - outer.top);
        SDL_SetWindowAlwaysOnTop(w, topmost ? SDL_TRUE : SDL_FALSE);
        SDL_ShowWindow(w);
    }
}

bool
SdlBackend::GetClientRect(uint32_t window, Rect* rect)
{
    SDL_Window* w = SDL_GetWindowFromID(window);
    if (!w)
    {
        return false;
    }
    int width = 0;
    int height = 0;
    const WindowEntry* entry = this->Find(window);
    if (entry && entry->fullscreen)
    {
        width = entry->clientWidth;
        height = entry->clientHeight;
    }
    else
    {
        SDL_GetWindowSize(w, &width, &height);
    }
    *rect = Rect{ 0, 0, width, height };
    return true;
}

void
SdlBackend::AdjustWindowRect(Rect* /*rect*/, uint32_t /*style*/)
{
    // SDL sizes the client area; the frame belongs to the window manager
}

void
SdlBackend::SetMouseCapture(uint32_t /*window*/, bool capture)
{
    if (this->videoStarted)
    {
        SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
    }
}

void
SdlBackend::ShowSystemCursor(bool show)
{
    CursorState::SetSystemCursorShown(show);
}

int
SdlBackend::GetMonitorCount()
{
    return (this->StartVideo() && Sys::Desktop::Exists()) ? SDL_GetNumVideoDisplays() : 0;
}

bool
SdlBackend::GetMonitorRect(int monitor, Rect* rect)
{
    // SDL gives a position and a size, Rect takes exclusive edges: a monitor 1920 wide at x 1920
    // gets left 1920 and right 3840. On failure rect is left untouched.
    SDL_Rect r;
    if (!this->StartVideo() || !Sys::Desktop::Exists() || (0 != SDL_GetDisplayBounds(monitor, &r)))
    {
        return false;
    }
    *rect = Rect{ r.x, r.y, r.x + r.w, r.y + r.h };
    return true;
}

uint32_t
SdlBackend::GetFocusWindow()
{
    SDL_Window* w = this->videoStarted ? SDL_GetKeyboardFocus() : nullptr;
    return w ? SDL_GetWindowID(w) : 0;
}

bool
SdlBackend::TakeMessage(Message* msg)
{
    if (this->queue.empty() && this->videoStarted)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
        {
            if (SDL_QUIT == event.type)
            {
                // One quit event becomes a WmClose for each window, and no message at all when
                // there is no window.
                for (const WindowEntry& window : this->windows)
                {
                    this->queue.push_back(Message{ window.id, WmClose, 0, 0 });
                }
            }
            else
            {
                TranslateEvent(event, &this->queue);
            }
        }
    }
    if (this->queue.empty())
    {
        return false;
    }
    *msg = this->queue.front();
    this->queue.pop_front();
    // Scaling waits until the message is taken, so the sizes in force at that moment count, not
    // those when the event was queued.
    this->ScaleMousePosition(msg);
    return true;
}

void
SdlBackend::ScaleMousePosition(Message* msg)
{
    const WindowEntry* entry = this->Find(msg->window);
    SDL_Window* w = SDL_GetWindowFromID(msg->window);
    // The range covers moves and button messages; WmMouseWheel and WmInput lie outside it and keep
    // their lParam.
    if (!entry || !entry->fullscreen || !w || (msg->message < WmMouseMove) || (msg->message > WmMButtonDblClk))
    {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(w, &width, &height);
    // A size of 0 would divide by zero below, and equal sizes need no scaling.
    if ((width > 0) && (height > 0) && ((width != entry->clientWidth) || (height != entry->clientHeight)))
    {
        // With an 800 by 600 client area in a 1920 by 1080 window, the position (960, 540) becomes
        // (400, 300). The words are signed, so positions left of or above the window stay negative
        // unless they round to 0.
        const int x = (int)((int64_t)LowWord((uint64_t)msg->lParam) * entry->clientWidth / width);
        const int y = (int)((int64_t)HighWord((uint64_t)msg->lParam) * entry->clientHeight / height);
        msg->lParam = MakePointParam(x, y);
    }
}
} // namespace Window
