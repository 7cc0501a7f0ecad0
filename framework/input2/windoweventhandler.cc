//------------------------------------------------------------------------------
//  input2/windoweventhandler.cc
//------------------------------------------------------------------------------
#include "input2/windoweventhandler.h"
#include "input2/inputserver.h"

namespace Input2
{
namespace
{
/// the framework button of a window button
MouseButton::Code
TranslateButton(nWindowEvent::Button button)
{
    // The two enums are matched by name, so their numeric values need not agree. Other values
    // become InvalidButton, which the Mouse handler ignores in button events.
    switch (button)
    {
    case nWindowEvent::LeftButton:
        return MouseButton::LeftButton;
    case nWindowEvent::RightButton:
        return MouseButton::RightButton;
    case nWindowEvent::MiddleButton:
        return MouseButton::MiddleButton;
    default:
        return MouseButton::InvalidButton;
    }
}

/// deliver an event of a type without further fields
void
PutPlainEvent(InputEvent::Type type)
{
    // For events whose type says it all, such as focus and wheel; the other fields keep what the
    // InputEvent constructor gave them.
    InputEvent inputEvent;
    inputEvent.SetType(type);
    InputServer::Instance()->PutEvent(inputEvent);
}
} // namespace

WindowEventHandler::WindowEventHandler()
{
}

void
WindowEventHandler::OnRegister()
{
    nWindowEventHandler::OnRegister();
    // Until this has run the table is empty and TranslateKey answers InvalidKey for every code, so
    // key events are dropped.
    this->keyTable = Key::EngineKeyTable();
}

Key::Code
WindowEventHandler::TranslateKey(int engineKey) const
{
    // The size check covers both codes beyond the table and a table not yet filled.
    if ((engineKey < 0) || (engineKey >= this->keyTable.Size()))
    {
        return Key::InvalidKey;
    }
    return this->keyTable[engineKey];
}

void
WindowEventHandler::PutMouseEvent(InputEvent::Type type, const nWindowEvent& event) const
{
    // The button is translated for moves too, although the Mouse handler reads only the positions
    // of a MouseMove.
    InputEvent inputEvent;
    inputEvent.SetType(type);
    inputEvent.SetButton(TranslateButton(event.button));
    inputEvent.SetAbsMousePos(vector2(event.absX, event.absY));
    inputEvent.SetRelMousePos(vector2(event.relX, event.relY));
    InputServer::Instance()->PutEvent(inputEvent);
}

// Each window event is translated and handed over before this method returns; nothing is queued
// here. Types without a case are dropped silently.
void
WindowEventHandler::OnEvent(const nWindowEvent& event)
{
    switch (event.type)
    {
    // Minimizing and losing the focus become the same event, on which the Keyboard and Mouse
    // handlers reset their states. A key released while another window has the focus would
    // otherwise stay held.
    case nWindowEvent::WindowMinimized:
    case nWindowEvent::KillFocus:
        PutPlainEvent(InputEvent::FocusLost);
        break;
    case nWindowEvent::WindowRestored:
    case nWindowEvent::SetFocus:
        PutPlainEvent(InputEvent::FocusGained);
        break;
    case nWindowEvent::KeyDown:
    case nWindowEvent::KeyUp:
    {
        const Key::Code key = this->TranslateKey(event.key);
        // Keys without a framework code stop here, so handlers do not receive key events for
        // InvalidKey.
        if (Key::InvalidKey != key)
        {
            InputEvent inputEvent;
            inputEvent.SetType((nWindowEvent::KeyDown == event.type) ? InputEvent::KeyDown : InputEvent::KeyUp);
            inputEvent.SetKey(key);
            InputServer::Instance()->PutEvent(inputEvent);
        }
        break;
    }
    case nWindowEvent::Char:
    {
        InputEvent inputEvent;
        inputEvent.SetType(InputEvent::Character);
        inputEvent.SetChar((char)event.character);
        InputServer::Instance()->PutEvent(inputEvent);
        break;
    }
    case nWindowEvent::MouseMove:
        this->PutMouseEvent(InputEvent::MouseMove, event);
        break;
    case nWindowEvent::ButtonDown:
        this->PutMouseEvent(InputEvent::ButtonDown, event);
        break;
    case nWindowEvent::ButtonUp:
        this->PutMouseEvent(InputEvent::ButtonUp, event);
        break;
    case nWindowEvent::DoubleClick:
        // One window event becomes two. ButtonDown comes first and sets down and pressed; the
        // double click alone would set only its own flag, and the second press would go unnoticed
        // by code polling ButtonDown.
        this->PutMouseEvent(InputEvent::ButtonDown, event);
        this->PutMouseEvent(InputEvent::ButtonDoubleClick, event);
        break;
    case nWindowEvent::MouseWheelForward:
        // Only the direction is passed on, so several wheel events in one frame leave the same
        // single flag in the Mouse handler as one does.
        PutPlainEvent(InputEvent::WheelForward);
        break;
    case nWindowEvent::MouseWheelBackward:
        PutPlainEvent(InputEvent::WheelBackward);
        break;
    default:
        break;
    }
}
} // namespace Input2
