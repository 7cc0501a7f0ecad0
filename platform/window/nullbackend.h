#pragma once
//------------------------------------------------------------------------------
//  Window::NullBackend
//
//  Windows without a display: messages come from a queue the test fills,
//  monitors from a script, and every window call is logged as
//  "Name(arguments)". The keyboard focus is the test's to give. The outer frame of the overlapped style is 8 pixels
//  on the left, right and bottom and 30 on top; other styles have none. As on SDL, a window of the pop-up style
//  is full screen once it is placed, until another style is set.
//------------------------------------------------------------------------------
#include "window/backend.h"

#include <deque>
#include <string>
#include <vector>

namespace Window
{
class NullBackend : public Backend
{
public:
    /// what a window looks like now
    struct WindowState
    {
        std::string title;
        uint32_t style;
        Rect outer;
        bool minimized;
        bool visible;
        bool topmost;
        bool alive;
        bool fullscreen;
    };

    /// no monitor: a desktop nobody sees, until a test sets monitors
    NullBackend();

    /// queue a message
    void Post(const Message& msg);
    /// replace the monitors
    void SetMonitors(const std::vector<Rect>& monitors);
    /// the state of a window
    const WindowState& GetWindow(uint32_t window) const;
    /// give a window the keyboard focus, 0 for none
    void SetFocusWindow(uint32_t window);
    /// the calls so far
    const std::vector<std::string>& GetLog() const;
    /// forget the calls so far
    void ClearLog();
    /// whether the system's arrow shows, as ShowSystemCursor last set it (not logged)
    bool IsSystemCursorShown() const;

    uint32_t CreateWindow(const char* title, uint32_t style) override;
    void DestroyWindow(uint32_t window) override;
    void SetStyle(uint32_t window, uint32_t style) override;
    void SetTitle(uint32_t window, const char* title) override;
    bool SetIcon(uint32_t window, const char* name) override;
    void Restore(uint32_t window) override;
    void Minimize(uint32_t window) override;
    void SetPosition(uint32_t window, const Rect& outer, bool topmost) override;
    bool GetClientRect(uint32_t window, Rect* rect) override;
    void AdjustWindowRect(Rect* rect, uint32_t style) override;
    void SetMouseCapture(uint32_t window, bool capture) override;
    void ShowSystemCursor(bool show) override;
    int GetMonitorCount() override;
    bool GetMonitorRect(int monitor, Rect* rect) override;
    uint32_t GetFocusWindow() override;

protected:
    bool TakeMessage(Message* msg) override;

private:
    /// the live window of an id, null for none
    WindowState* Find(uint32_t window);
    /// log a call
    void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));

    std::deque<Message> queue;
    std::vector<Rect> monitors;
    std::vector<WindowState> windows;
    std::vector<std::string> log;
    uint32_t focusWindow = 0;
    bool systemCursorShown = true;
};
} // namespace Window
