//------------------------------------------------------------------------------
//  window/cursorstate.cc
//------------------------------------------------------------------------------
#include "window/cursorstate.h"

#include <SDL.h>

namespace Window
{
// Each setter stores its half of the state, then Apply works out SDL's single cursor from both
// halves, so the setters may be called in any order. State set before video runs is kept and
// reaches SDL with the next setter call after that.
void* CursorState::deviceImage = nullptr;
bool CursorState::deviceShown = false;
bool CursorState::systemShown = true;

void
CursorState::SetDeviceCursor(void* image, bool shown)
{
    deviceImage = image;
    deviceShown = shown;
    Apply();
}

void
CursorState::SetSystemCursorShown(bool shown)
{
    systemShown = shown;
    Apply();
}

void
CursorState::Apply()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
    {
        return;
    }
    // A null image counts as not shown, which leaves the decision to systemShown.
    const bool device = deviceShown && deviceImage;
    SDL_Cursor* image = device ? (SDL_Cursor*)deviceImage : SDL_GetDefaultCursor();
    if (image && (image != SDL_GetCursor()))
    {
        SDL_SetCursor(image);
    }
    SDL_ShowCursor((device || systemShown) ? SDL_ENABLE : SDL_DISABLE);
}
} // namespace Window
