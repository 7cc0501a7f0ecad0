#pragma once
//------------------------------------------------------------------------------
//  ScreenControl
//
//  What the play states ask of the desktop and the picture: whether the
//  game window has the keyboard focus, moving the cursor over the game's
//  picture, and the depth of field with the compose pass that draws it.
//------------------------------------------------------------------------------

class ScreenControl
{
public:
    /// true while the game window exists and has the keyboard focus
    static bool GameWindowHasFocus();
    /// move the cursor to a position of the back buffer, through the graphics device
    static void SetCursorPosition(int x, int y);
    /// put the cursor at the centre of the display while the game window has the keyboard focus
    static void CenterCursorWhileFocused();
    /// set the depth of field and select the compose pass with the GUI and the depth of field
    static void SetDepthOfField(float focusDistance, float focusLength, float filterSize);
};
