#pragma once
//------------------------------------------------------------------------------
//  Window::Backend
//
//  Top-level windows and their message queue, as the game window needs
//  them. Window ids are numbers from 1, never 0. Keyboard and mouse
//  messages are also handed to an input hook when they are taken from the
//  queue, so an input layer needs no queue of its own.
//------------------------------------------------------------------------------
#include "window/messages.h"

namespace Window
{
class Backend
{
public:
    /// receives each keyboard and mouse message taken from the queue
    typedef void (*InputHook)(const Message& msg, void* user);

    virtual ~Backend();

    /// a new window, minimized and of size 0, with a style; 0 when none can be made
    virtual uint32_t CreateWindow(const char* title, uint32_t style) = 0;
    /// destroy a window
    virtual void DestroyWindow(uint32_t window) = 0;
    /// set the style of a window
    virtual void SetStyle(uint32_t window, uint32_t style) = 0;
    /// set the title of a window
    virtual void SetTitle(uint32_t window, const char* title) = 0;
    /// set the icon of a name; false when there is no such icon
    virtual bool SetIcon(uint32_t window, const char* name) = 0;
    /// show a window and restore it from minimized
    virtual void Restore(uint32_t window) = 0;
    /// minimize a window
    virtual void Minimize(uint32_t window) = 0;
    /// place a window by its outer rectangle, above all others when topmost
    virtual void SetPosition(uint32_t window, const Rect& outer, bool topmost) = 0;
    /// the client area, with left and top 0; false for an unknown window
    virtual bool GetClientRect(uint32_t window, Rect* rect) = 0;
    /// grow a client rectangle to the outer rectangle of a style
    virtual void AdjustWindowRect(Rect* rect, uint32_t style) = 0;
    /// keep the mouse to a window while a button is down, or let it go
    virtual void SetMouseCapture(uint32_t window, bool capture) = 0;
    /// show the system's arrow over our windows, or no system cursor (a graphics device's cursor is apart)
    virtual void ShowSystemCursor(bool show) = 0;
    /// number of monitors
    virtual int GetMonitorCount() = 0;
    /// the desktop rectangle of a monitor; false for an unknown one
    virtual bool GetMonitorRect(int monitor, Rect* rect) = 0;
    /// the window that has the keyboard focus, 0 for none of ours
    virtual uint32_t GetFocusWindow() = 0;

    /// take the next message; false when the queue is empty
    bool PeekMessage(Message* msg);
    /// set the input hook, null for none
    void SetInputHook(InputHook hook, void* user);

protected:
    Backend();

    /// take the next message of the platform's queue; false when empty
    virtual bool TakeMessage(Message* msg) = 0;

private:
    InputHook inputHook;
    void* inputHookUser;
};
} // namespace Window
