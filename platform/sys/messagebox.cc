//------------------------------------------------------------------------------
//  sys/messagebox.cc
//------------------------------------------------------------------------------
#include "sys/messagebox.h"
#include "sys/desktop.h"
#include "sys/messageboxlayout.h"
#include "sys/sdlmessageboxbackend.h"

#include <cstdio>
#include <cstdlib>

namespace Sys
{
namespace
{
// Writes each message to standard error, then lays it out for the desktop and hands it to a
// backend that waits for the user. The backend set here wins over SDL's and is not owned, so it
// must stay alive while set.
MessageBoxBackend* CurrentBackend = nullptr;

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
    // Flushed before the box blocks, so the text can be read while it waits.
    fflush(stderr);
    static SdlMessageBoxBackend sdlBackend;
    MessageBoxBackend* backend = CurrentBackend ? CurrentBackend : (HasDisplay() ? &sdlBackend : nullptr);
    if (backend)
    {
        int width = 0;
        int height = 0;
        if (!backend->GetDesktopSize(&width, &height))
        {
            // A backend may have written something before failing; 0 × 0 makes the layout treat
            // the desktop as unknown.
            width = 0;
            height = 0;
        }
        backend->Present(title, MessageBoxLayout(text, backend->GetMetrics(), width, height), icon);
    }
}

bool
MessageBox::HasDisplay()
{
    // Checked first, since a headless driver rules out a box even where a display is named.
    if (Desktop::IsHeadlessDriver(getenv("SDL_VIDEODRIVER")))
    {
        return false;
    }
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

void
MessageBox::SetBackend(MessageBoxBackend* backend)
{
    CurrentBackend = backend;
}
} // namespace Sys
