#pragma once
//------------------------------------------------------------------------------
//  Sys::MessageBox
//
//  Texts for the user: always written to standard error, and where a display
//  exists also shown in a box that waits until it is closed. Without a
//  display (no X11 or Wayland display named, or SDL told to use a headless
//  video driver, as tests and CI do) nothing waits. A box stays inside its
//  desktop: its text is wrapped to fit.
//------------------------------------------------------------------------------
namespace Sys
{
class MessageBoxBackend;

class MessageBox
{
public:
    /// the icon of a box
    enum Icon
    {
        Information,
        Error,
    };

    /// write the title and text to standard error, then show them in a box where a display exists
    static void Show(const char* title, const char* text, Icon icon);
    /// true when a box can be shown: a display is named and SDL's video driver is not a headless one
    static bool HasDisplay();
    /// show boxes through a backend, whether a display exists or not; null for SDL's boxes where a display exists
    static void SetBackend(MessageBoxBackend* backend);
};
} // namespace Sys
