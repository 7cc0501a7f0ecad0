#pragma once
//------------------------------------------------------------------------------
//  Gfx::GLContext
//
//  An OpenGL 3.3 core context: headless on EGL's surfaceless platform, or on
//  an SDL2 window found by its numeric id. The EGL display is opened once
//  per process and never terminated.
//------------------------------------------------------------------------------
#include <cstdint>
#include <string>

namespace Gfx
{
class GLContext
{
public:
    /// a current context for a window id, 0 for none; null with the reason in error
    static GLContext* Create(uint32_t windowId, std::string* error);
    ~GLContext();

    /// make the context current on this thread
    void MakeCurrent();
    /// true with a window to present to
    bool HasWindow() const;
    /// the window, an SDL_Window
    void* GetWindow() const;
    /// size of the window's drawable in pixels
    void GetDrawableSize(int* width, int* height) const;
    /// show what was drawn into the window
    void SwapWindow();
    /// vsync on or off
    void SetSwapInterval(int interval);

private:
    GLContext();
    /// create the surfaceless context
    bool CreateSurfaceless(std::string* error);
    /// create a context on a window
    bool CreateOnWindow(uint32_t windowId, std::string* error);
    /// true when the current context meets the requirements
    static bool CheckVersion(std::string* error);

    void* eglContext;
    void* window;
    void* sdlContext;
};
} // namespace Gfx
