//------------------------------------------------------------------------------
//  sys/sdlmessageboxbackend.cc
//------------------------------------------------------------------------------
#include "sys/sdlmessageboxbackend.h"

#include <SDL.h>

#include <cstdio>

namespace Sys
{
bool
SdlMessageBoxBackend::GetDesktopSize(int* width, int* height)
{
    if (0 != SDL_InitSubSystem(SDL_INIT_VIDEO))
    {
        return false;
    }
    SDL_Rect usable;
    const bool known = (0 == SDL_GetDisplayUsableBounds(0, &usable)) && (usable.w > 0) && (usable.h > 0);
    if (known)
    {
        *width = usable.w;
        *height = usable.h;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return known;
}

MessageBoxLayout::Metrics
SdlMessageBoxBackend::GetMetrics()
{
    // above the widest average glyph of the box's 12-point font at 100 dpi; the frame holds the margins,
    // the title bar and the button row
    return MessageBoxLayout::Metrics{ 9, 20, 60, 110 };
}

void
SdlMessageBoxBackend::Present(const char* title, const MessageBoxLayout& layout, MessageBox::Icon icon)
{
    uint32_t flags = (MessageBox::Error == icon) ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    if (0 != SDL_ShowSimpleMessageBox(flags, title, layout.GetText().c_str(), nullptr))
    {
        fprintf(stderr, "Sys::MessageBox::Show(): no box: %s\n", SDL_GetError());
    }
}
} // namespace Sys
