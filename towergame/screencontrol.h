#pragma once
//------------------------------------------------------------------------------
//  ScreenControl
//
//  What the play states ask of the desktop and the picture: whether the
//  game window has the keyboard focus, moving the cursor over the game's
//  picture, the depth of field with the compose pass that draws it, and
//  screenshots under names that never replace an earlier one.
//------------------------------------------------------------------------------
#include "util/string.h"

#include <ctime>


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
    /// "<folder>/TarnholdScreenshot YYYYMMDD hhmmss.tga" of a time, with " 2", " 3" ... before the
    /// extension while the name is taken
    static Util::String FreeScreenshotPath(const Util::String& folder, const std::tm& time);
    /// save the frame at a free name of a time; a failed save leaves no file; false when it failed
    static bool SaveScreenshot(const Util::String& folder, const std::tm& time);
};
