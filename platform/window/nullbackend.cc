//------------------------------------------------------------------------------
//  window/nullbackend.cc
//------------------------------------------------------------------------------
#include "window/nullbackend.h"

#include <cstdarg>
#include <cstdio>

namespace Window
{
// Records what callers do to windows and plays back the messages a test has queued. Windows sit in
// a vector that only grows, an id being the index plus one, and Find turns an id into a live entry
// or null. Calls that alter an existing window log first and look it up after, so a call with an
// unknown id still appears in the log but changes no window. Messages leave through TakeMessage in
// the order Post added them.
NullBackend::NullBackend()
{
}

void
NullBackend::Post(const Message& msg)
{
    this->queue.push_back(msg);
}

void
NullBackend::SetMonitors(const std::vector<Rect>& m)
{
    this->monitors = m;
}

const NullBackend::WindowState&
NullBackend::GetWindow(uint32_t window) const
{
    // Also gives the entry of a destroyed window, so alive can be checked. An id never handed out,
    // 0 included, makes at() throw. The reference holds only until the next CreateWindow, which
    // may move the vector.
    return this->windows.at(window - 1);
}

void
NullBackend::SetFocusWindow(uint32_t window)
{
    this->focusWindow = window;
}

const std::vector<std::string>&
NullBackend::GetLog() const
{
    return this->log;
}

void
NullBackend::ClearLog()
{
    this->log.clear();
}

void
NullBackend::Log(const char* format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    // A longer line is cut to 511 characters plus the terminator.
    vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    this->log.push_back(line);
}

NullBackend::WindowState*
NullBackend::Find(uint32_t window)
{
    // A destroyed window keeps its slot, so its id is never given to another window and gives null
    // from then on.
    if ((window < 1) || (window > this->windows.size()) || !this->windows[window - 1].alive)
    {
        return nullptr;
    }
    return &this->windows[window - 1];
}

uint32_t
NullBackend::CreateWindow(const char* title, uint32_t style)
{
    // The flags mean minimized, not visible, not topmost, alive and not full screen. The size
    // after the push is the new id, so the first window gets 1.
    this->windows.push_back(WindowState{ title, style, Rect{ 0, 0, 0, 0 }, true, false, false, true, false });
    uint32_t id = (uint32_t)this->windows.size();
    this->Log("CreateWindow(%u, %s, 0x%x)", id, title, style);
    return id;
}

void
NullBackend::DestroyWindow(uint32_t window)
{
    this->Log("DestroyWindow(%u)", window);
    if (WindowState* w = this->Find(window))
    {
        w->alive = false;
    }
}

void
NullBackend::SetStyle(uint32_t window, uint32_t style)
{
    this->Log("SetStyle(%u, 0x%x)", window, style);
    if (WindowState* w = this->Find(window))
    {
        w->style = style;
        // This can only clear the flag: taking the pop-up style does not go full screen until
        // SetPosition is called.
        w->fullscreen = w->fullscreen && (style & StylePopup);
    }
}

void
NullBackend::SetTitle(uint32_t window, const char* title)
{
    this->Log("SetTitle(%u, %s)", window, title);
    if (WindowState* w = this->Find(window))
    {
        w->title = title;
    }
}

bool
NullBackend::SetIcon(uint32_t window, const char* name)
{
    this->Log("SetIcon(%u, %s)", window, name);
    return false;
}

void
NullBackend::Restore(uint32_t window)
{
    this->Log("Restore(%u)", window);
    if (WindowState* w = this->Find(window))
    {
        w->minimized = false;
        w->visible = true;
    }
}

void
NullBackend::Minimize(uint32_t window)
{
    this->Log("Minimize(%u)", window);
    if (WindowState* w = this->Find(window))
    {
        w->minimized = true;
    }
}

void
NullBackend::SetPosition(uint32_t window, const Rect& outer, bool topmost)
{
    this->Log("SetPosition(%u, %d, %d, %d, %d, %s)", window, outer.left, outer.top,
              outer.right - outer.left, outer.bottom - outer.top, topmost ? "topmost" : "nottopmost");
    if (WindowState* w = this->Find(window))
    {
        w->outer = outer;
        w->topmost = topmost;
        // Placing a window shows it but leaves minimized as it was; Restore clears that.
        w->visible = true;
        w->fullscreen = (0 != (w->style & StylePopup));
    }
}

bool
NullBackend::GetClientRect(uint32_t window, Rect* rect)
{
    WindowState* w = this->Find(window);
    if (!w)
    {
        return false;
    }
    // Growing an empty rectangle gives the frame alone, 16 by 38 for the overlapped style, so an
    // outer size of 816 by 638 has a client area of 800 by 600. A new window of outer size 0 would
    // come out negative, hence the floor at 0.
    Rect frame{ 0, 0, 0, 0 };
    this->AdjustWindowRect(&frame, w->style);
    int width = (w->outer.right - w->outer.left) - (frame.right - frame.left);
    int height = (w->outer.bottom - w->outer.top) - (frame.bottom - frame.top);
    *rect = Rect{ 0, 0, width > 0 ? width : 0, height > 0 ? height : 0 };
    return true;
}

void
NullBackend::AdjustWindowRect(Rect* rect, uint32_t style)
{
    // The style is made of several bits and all must be set; StyleSysMenu, one of them, gets no
    // frame by itself.
    if (StyleOverlappedWindow == (style & StyleOverlappedWindow))
    {
        rect->left -= 8;
        rect->top -= 30;
        rect->right += 8;
        rect->bottom += 8;
    }
}

void
NullBackend::SetMouseCapture(uint32_t window, bool capture)
{
    this->Log("SetMouseCapture(%u, %s)", window, capture ? "true" : "false");
}

void
NullBackend::ShowSystemCursor(bool show)
{
    this->systemCursorShown = show;
}

bool
NullBackend::IsSystemCursorShown() const
{
    return this->systemCursorShown;
}

int
NullBackend::GetMonitorCount()
{
    return (int)this->monitors.size();
}

bool
NullBackend::GetMonitorRect(int monitor, Rect* rect)
{
    if ((monitor < 0) || (monitor >= (int)this->monitors.size()))
    {
        return false;
    }
    *rect = this->monitors[monitor];
    return true;
}

uint32_t
NullBackend::GetFocusWindow()
{
    // Looked up again on each call, so a window destroyed while it had the focus reports 0.
    const WindowState* w = this->Find(this->focusWindow);
    return w ? this->focusWindow : 0;
}

bool
NullBackend::TakeMessage(Message* msg)
{
    if (this->queue.empty())
    {
        return false;
    }
    *msg = this->queue.front();
    this->queue.pop_front();
    return true;
}
} // namespace Window
