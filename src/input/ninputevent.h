#pragma once
//------------------------------------------------------------------------------
//  nInputEvent
//
//  One input event in the input server's queue: its type, the device it
//  came from, a key, character, axis or button by type, an axis value and
//  the absolute and relative mouse position. Fields a producer does not
//  write read 0.
//------------------------------------------------------------------------------
#include "util/nnode.h"

class nInputEvent : public nNode
{
public:
    /// event types
    enum Type
    {
        KeyDown = 0,
        KeyUp,
        KeyChar,
        MouseMove,
        AxisMove,
        ButtonDown,
        ButtonUp,
        ButtonDoubleClick,
        ObtainFocus,
        LoseFocus,

        NoType = 11,
    };

    /// device ids of the window's events
    enum
    {
        KeyboardDevice = 0x10000,
        MouseDevice = 0x20000,
    };

    /// unlinked, type NoType, every other field 0
    nInputEvent();

    Type type;
    int deviceId;
    /// the key code, character, axis number or button number
    int value;
    float axisValue;
    int absX;
    int absY;
    float relX;
    float relY;
};
