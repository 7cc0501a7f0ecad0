#pragma once
//------------------------------------------------------------------------------
//  In-game menu unit: the screenshot every game state takes on F12.
//------------------------------------------------------------------------------
#include <ctime>

/// the UTC time now
typedef std::tm (*ScreenshotClock)();

/// save the current frame as "<game folder>/TarnholdScreenshot <date> <time>.tga"
void TakeScreenshot();
/// replace the clock of the screenshot names; null restores the system clock
void SetScreenshotClock(ScreenshotClock clock);
