#pragma once
//------------------------------------------------------------------------------
//  Window::CursorState
//
//  SDL has one mouse cursor, where the platforms the engine was made for
//  have two: the system's arrow of a window and a graphics device's cursor
//  image. This keeps the two apart: the device's image shows while the
//  device shows it; otherwise the system's arrow shows while the window
//  layer shows it, and no cursor at all when neither does. Nothing happens
//  before SDL's video subsystem runs.
//------------------------------------------------------------------------------
namespace Window
{
class CursorState
{
public:
    /// the device's cursor image (an SDL_Cursor, null for none) and whether the device shows it
    static void SetDeviceCursor(void* image, bool shown);
    /// whether the system's arrow shows where the device's cursor does not
    static void SetSystemCursorShown(bool shown);

private:
    /// hand the state to SDL
    static void Apply();

    static void* deviceImage;
    static bool deviceShown;
    static bool systemShown;
};
} // namespace Window
