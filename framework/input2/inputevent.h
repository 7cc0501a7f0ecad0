// Minimal: the key field is a plain int until the framework key codes exist.
#pragma once
//------------------------------------------------------------------------------
//  Input2::InputEvent
//
//  One framework input event: its type, the key, character or mouse button
//  it carries and the mouse position in window pixels and as a fraction of
//  the client area. A fresh event has every field 0.
//------------------------------------------------------------------------------
#include "mathlib/vector2.h"

namespace Input2
{
/// the mouse buttons of an input event
enum MouseButton
{
    InvalidButton = 0,
    LeftButton,
    RightButton,
    MiddleButton,
};

class InputEvent
{
public:
    /// event types
    enum Type
    {
        None = 0,
        FocusGained,
        FocusLost,
        Reset,
        KeyDown,
        KeyUp,
        Character,
        MouseMove,
        MouseMotion,
        ButtonDown,
        ButtonUp,
        ButtonDoubleClick,
        WheelForward,
        WheelBackward,
        MouseCaptureGained,
        MouseCaptureLost,
        KeyboardCaptureGained,
        KeyboardCaptureLost,
    };

    /// constructor, every field 0
    InputEvent();

    /// set the type
    void SetType(Type t);
    /// the type
    Type GetType() const;
    /// set the key of a KeyDown or KeyUp event
    void SetKey(int k);
    /// the key
    int GetKey() const;
    /// set the character of a Character event
    void SetChar(char c);
    /// the character
    char GetChar() const;
    /// set the mouse button
    void SetButton(MouseButton b);
    /// the mouse button
    MouseButton GetButton() const;
    /// set the mouse position in window pixels (the movement of a MouseMotion event)
    void SetAbsMousePos(const vector2& p);
    /// the mouse position in window pixels
    const vector2& GetAbsMousePos() const;
    /// set the mouse position as a fraction of the client area
    void SetRelMousePos(const vector2& p);
    /// the mouse position as a fraction of the client area
    const vector2& GetRelMousePos() const;

private:
    Type type;
    int key;
    char character;
    MouseButton button;
    vector2 absMousePos;
    vector2 relMousePos;
};

//------------------------------------------------------------------------------
inline
InputEvent::InputEvent() :
    type(None),
    key(0),
    character(0),
    button(InvalidButton)
{
}

inline void
InputEvent::SetType(Type t)
{
    this->type = t;
}

inline InputEvent::Type
InputEvent::GetType() const
{
    return this->type;
}

inline void
InputEvent::SetKey(int k)
{
    this->key = k;
}

inline int
InputEvent::GetKey() const
{
    return this->key;
}

inline void
InputEvent::SetChar(char c)
{
    this->character = c;
}

inline char
InputEvent::GetChar() const
{
    return this->character;
}

inline void
InputEvent::SetButton(MouseButton b)
{
    this->button = b;
}

inline MouseButton
InputEvent::GetButton() const
{
    return this->button;
}

inline void
InputEvent::SetAbsMousePos(const vector2& p)
{
    this->absMousePos = p;
}

inline const vector2&
InputEvent::GetAbsMousePos() const
{
    return this->absMousePos;
}

inline void
InputEvent::SetRelMousePos(const vector2& p)
{
    this->relMousePos = p;
}

inline const vector2&
InputEvent::GetRelMousePos() const
{
    return this->relMousePos;
}
} // namespace Input2
