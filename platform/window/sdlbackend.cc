//------------------------------------------------------------------------------
//  window/sdlbackend.cc
//------------------------------------------------------------------------------
#include "window/sdlbackend.h"
#include "window/sdltranslate.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace Window
{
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
    this->windows.push_back(id);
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
    this->windows.erase(std::remove(this->windows.begin(), this->windows.end(), window), this->windows.end());
}

void
SdlBackend::SetStyle(uint32_t window, uint32_t style)
{
    if (SDL_Window* w = SDL_GetWindowFromID(window))
    {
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
SdlBackend::SetIcon(uint32_t /*window*/, const char* /*name*/)
{
    // the program carries no icon resources
    return false;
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
SdlBackend::SetPosition(uint32_t window, const Rect& outer, bool topmost)
{
    if (SDL_Window* w = SDL_GetWindowFromID(window))
    {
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
    SDL_GetWindowSize(w, &width, &height);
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

int
SdlBackend::GetMonitorCount()
{
    return this->StartVideo() ? SDL_GetNumVideoDisplays() : 0;
}

bool
SdlBackend::GetMonitorRect(int monitor, Rect* rect)
{
    SDL_Rect r;
    if (!this->StartVideo() || (0 != SDL_GetDisplayBounds(monitor, &r)))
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
                for (uint32_t window : this->windows)
                {
                    this->queue.push_back(Message{ window, WmClose, 0, 0 });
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
    return true;
}
} // namespace Window
