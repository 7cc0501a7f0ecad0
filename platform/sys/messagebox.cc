//------------------------------------------------------------------------------
//  sys/messagebox.cc
//------------------------------------------------------------------------------
#include "sys/messagebox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Sys
{
namespace
{
/// true when an environment variable is set and not empty
bool
IsSet(const char* name)
{
    const char* value = getenv(name);
    return value && value[0];
}
} // namespace

void
MessageBox::Show(const char* title, const char* text, Icon icon)
{
    fprintf(stderr, "%s\n%s\n", title, text);
    fflush(stderr);
    if (HasDisplay())
    {
        uint32_t flags = (Error == icon) ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
        if (0 != SDL_ShowSimpleMessageBox(flags, title, text, nullptr))
        {
            fprintf(stderr, "Sys::MessageBox::Show(): no box: %s\n", SDL_GetError());
        }
    }
}

bool
MessageBox::HasDisplay()
{
    const char* driver = getenv("SDL_VIDEODRIVER");
    if (driver && ((0 == strcmp(driver, "offscreen")) || (0 == strcmp(driver, "dummy"))))
    {
        return false;
    }
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}
} // namespace Sys
