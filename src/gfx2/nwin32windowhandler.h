#pragma once
//------------------------------------------------------------------------------
//  nWin32WindowHandler
//
//  The game window on the platform's window layer: creation, styles,
//  placement, the message pump and the window procedure that turns
//  messages into window events. The window's id is published as the int
//  of /sys/env/hwnd. Tests choose the window backend before construction.
//------------------------------------------------------------------------------
#include "gfx2/nwindowhandler.h"
#include "window/messages.h"

namespace Window
{
class Backend;
}
class nWindowEventHandler;

class nWin32WindowHandler : public nWindowHandler
{
public:
    enum
    {
        WindowedStyle = 0x00CF0000,
        FullscreenStyle = 0x90000000,
        ChildFullscreenStyle = 0x00080000,
    };

    nWin32WindowHandler();
    virtual ~nWin32WindowHandler();

    /// the window backend of new handlers; null goes back to the built-in null backend
    static void SetBackend(Window::Backend* backend);
    /// the window backend in use
    static Window::Backend* GetBackend();
    /// the engine key code of a virtual key, 0 for none
    static int TranslateKey(uint32_t vk);

    bool OpenWindow() override;
    void CloseWindow() override;
    void SetWindowStyle() override;
    void RestoreWindow() override;
    void MinimizeWindow() override;
    bool ProcessWindowMessages() override;

    /// the window's id, 0 while no window exists
    virtual uint32_t GetHwnd() const;
    /// true while the window exists and has the keyboard focus
    bool HasKeyboardFocus() const;
    /// choose the cursor for the client area; true when chosen
    virtual bool OnSetCursor();
    /// repaint the client area
    virtual void OnPaint();
    /// a hook for subclasses
    virtual void OnIdle();
    /// record whether the window is minimized
    virtual void SetWindowMinimized(bool minimized);
    /// true to let a close request quit
    virtual bool OnCloseRequested();
    /// the mouse moved to a client position
    virtual void OnMouseMoved(int x, int y);

    /// handle one message; 1 when it was swallowed, 0 for the default handling
    int64_t WindowProc(const Window::Message& msg);

protected:
    /// show the window with its title and icon
    void ShowRestored();
    /// place the window on screen and clear the minimized flag
    void PlaceWindow(int x, int y, int w, int h);
    /// the style of the display mode's type
    uint32_t GetStyle() const;
    /// fill the mouse position of an event from lParam
    void SetMousePosition(nWindowEvent& event, int64_t lParam);

    uint32_t hWnd;
    uint32_t windowedStyle;
    uint32_t fullscreenStyle;
    uint32_t childFullscreenStyle;
    nWindowEventHandler* inputEventHandler;
};
