#pragma once
//------------------------------------------------------------------------------
//  Window::SdlBackend
//
//  Windows on SDL2's video subsystem. A window's id is SDL's window id;
//  its size is its client size (the window manager draws the frame), and
//  SDL displays are the monitors. Messages come from SDL's event queue,
//  translated as sdltranslate.h says; a quit request (the session ending,
//  an interrupt or termination signal) asks every open window to close.
//------------------------------------------------------------------------------
#include "window/backend.h"

#include <deque>
#include <vector>

namespace Window
{
class SdlBackend : public Backend
{
public:
    SdlBackend();
    ~SdlBackend() override;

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
    int GetMonitorCount() override;
    bool GetMonitorRect(int monitor, Rect* rect) override;
    uint32_t GetFocusWindow() override;

protected:
    bool TakeMessage(Message* msg) override;

private:
    /// start the video subsystem once; false when it cannot start
    bool StartVideo();

    bool videoStarted;
    std::vector<uint32_t> windows;
    std::deque<Message> queue;
};
} // namespace Window
