//------------------------------------------------------------------------------
//  sys/desktop.cc
//------------------------------------------------------------------------------
#include "sys/desktop.h"

#include <SDL.h>

#include <cstring>

namespace Sys
{
// Tells a real desktop from none without starting SDL's video itself: the driver and displays are
// asked about only once video is up.
bool
Desktop::Exists()
{
    return SDL_WasInit(SDL_INIT_VIDEO) && !IsHeadlessDriver(SDL_GetCurrentVideoDriver()) && (SDL_GetNumVideoDisplays() > 0);
}

bool
Desktop::IsHeadlessDriver(const char* driver)
{
    // A null name, as from an unset variable, is not headless.
    return driver && ((0 == strcmp(driver, "offscreen")) || (0 == strcmp(driver, "dummy")));
}
} // namespace Sys
