#pragma once
//------------------------------------------------------------------------------
//  nInputEvent
//
//  One input event in the input server's list: its type, flags, the device
//  it came from, a key, character, axis or button by type, an axis value and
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
        Char,
        MouseMove,
        AxisMove,
        ButtonDown,
        ButtonUp,
        ButtonDoubleClick,
        FocusGained,
        FocusLost,

        NoInput = 11,
    };

    /// flags
    enum
    {
        /// the mappings ignore the event
        IgnoreEvent = (1 << 0),
    };

    /// device kinds, above the device number in the low 16 bits
    enum
    {
        KeyboardDevice = (1 << 16),
        MouseDevice = (1 << 17),
        JoystickDevice = (1 << 18),
        JoyMouseDevice = (1 << 19),
        PadMouseDevice = (1 << 20),
        RelMouseDevice = (1 << 21),
    };

    /// unlinked, type NoInput, every other field 0
    nInputEvent();

    Type type;
    int flags;
    int deviceId;
    /// the key code, character, axis channel or button number
    int value;
    float axisValue;
    int absX;
    int absY;
    float relX;
    float relY;
};
