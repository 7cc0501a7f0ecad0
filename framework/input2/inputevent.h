#pragma once
//------------------------------------------------------------------------------
//  Input2::InputEvent
//
//  One framework input event: its type, the key, character or mouse button
//  it carries and the mouse position in window pixels and as a fraction of
//  the client area. A fresh event has every field 0.
//------------------------------------------------------------------------------
#include "input2/key.h"
#include "input2/mousebutton.h"
#include "mathlib/vector2.h"

namespace Input2
{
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
    void SetKey(Key::Code k);
    /// the key
    Key::Code GetKey() const;
    /// set the character of a Character event
    void SetChar(char c);
    /// the character
    char GetChar() const;
    /// set the mouse button
    void SetButton(MouseButton::Code b);
    /// the mouse button
    MouseButton::Code GetButton() const;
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
    Key::Code key;
    char character;
    MouseButton::Code button;
    vector2 absMousePos;
    vector2 relMousePos;
};

//------------------------------------------------------------------------------
inline
InputEvent::InputEvent() :
    type(None),
    key(Key::InvalidKey),
    character(0),
    button(MouseButton::InvalidButton)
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
InputEvent::SetKey(Key::Code k)
{
    this->key = k;
}

inline Key::Code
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
InputEvent::SetButton(MouseButton::Code b)
{
    this->button = b;
}

inline MouseButton::Code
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
