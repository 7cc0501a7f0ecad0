#pragma once
//------------------------------------------------------------------------------
//  nWindowEvent
//
//  One event of the game window as its receivers get it: the kind, the
//  mouse position in client pixels and relative to the client size, the
//  engine key code, the character and the mouse button.
//------------------------------------------------------------------------------
#include "core/types.h"

struct nWindowEvent
{
    /// event kinds
    enum Type
    {
        NoEvent = 0,
        WindowMinimized = 1,
        WindowRestored = 2,
        SetFocus = 4,
        KillFocus = 5,
        KeyDown = 6,
        KeyUp = 7,
        Char = 8,
        MouseMove = 9,
        ButtonDown = 10,
        ButtonUp = 11,
        DoubleClick = 12,
        MouseWheelForward = 13,
        MouseWheelBackward = 14,
    };

    /// mouse buttons
    enum Button
    {
        LeftButton = 0,
        RightButton = 1,
        MiddleButton = 2,
        NoButton = 3,
    };

    Type type = NoEvent;
    float absX = 0.0f;
    float absY = 0.0f;
    float relX = 0.0f;
    float relY = 0.0f;
    int key = 0;
    uchar character = 0;
    Button button = NoButton;
};
