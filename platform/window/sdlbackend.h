#pragma once
//------------------------------------------------------------------------------
//  Window::SdlBackend
//
//  Windows on SDL2's video subsystem. A window's id is SDL's window id;
//  its size is its client size (the window manager draws the frame), and
//  SDL displays are the monitors; a headless driver has none. Messages come
//  from SDL's event queue, translated as sdltranslate.h says; a quit request
//  (the session ending, an interrupt or termination signal) asks every open
//  window to close.
//
//  A window with the pop-up style goes to SDL's full-screen mode when it is
//  placed, at the display mode of the placed size (the closest the monitor
//  offers); on an X server without a window manager, which would never
//  resize it, the window covers the monitor itself. Its client area is the
//  placed size even where the window covers more: mouse positions are
//  scaled into it.
//  Any other style leaves full screen.
//
//  An icon is the file "<name>.bmp" in the icon folder, by default the
//  program's own folder, where a Windows program carries its icons.
//------------------------------------------------------------------------------
#include "window/backend.h"

#include <deque>
#include <string>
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
    void ShowSystemCursor(bool show) override;
    int GetMonitorCount() override;
    bool GetMonitorRect(int monitor, Rect* rect) override;
    uint32_t GetFocusWindow() override;

    /// replace the folder icons are read from (tests); empty restores the program's folder
    void SetIconFolder(const std::string& folder);

protected:
    bool TakeMessage(Message* msg) override;

private:
    /// what the backend keeps of a window
    struct WindowEntry
    {
        uint32_t id;
        uint32_t style;
        bool fullscreen;
        int clientWidth;
        int clientHeight;
    };

    /// start the video subsystem once; false when it cannot start
    bool StartVideo();
    /// the entry of a window, null for none of ours
    WindowEntry* Find(uint32_t window);
    /// go to full screen at a size
    void EnterFullscreen(WindowEntry* entry, int width, int height);
    /// back to a window on the desktop
    void LeaveFullscreen(WindowEntry* entry);
    /// scale the mouse position of a message of a full-screen window into its client area
    void ScaleMousePosition(Message* msg);

    bool videoStarted;
    std::string iconFolder;
    std::vector<WindowEntry> windows;
    std::deque<Message> queue;
};
} // namespace Window
