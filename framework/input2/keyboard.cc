//------------------------------------------------------------------------------
//  input2/keyboard.cc
//------------------------------------------------------------------------------
#include "input2/keyboard.h"
#include "input2/inputevent.h"
#include "input2/inputserver.h"

namespace Input2
{
// Turns a stream of input events into flags per key that can be polled during a frame.
// OnBeginFrame clears what belonged to the last frame, OnEvent then records the new events, and
// the query methods read the result through State. A key that goes down and up within one frame
// shows pressed, down and up together, so a short tap is not missed. Focus changes, reset events
// and a capture that changes hands all end in Reset.
FrameworkImplementClass(Input2::Keyboard, Input2::InputHandler);

Keyboard::Keyboard() :
    keyStates(Key::NumKeyCodes)
{
}

Keyboard::~Keyboard()
{
    n_assert(!this->IsAttached());
}

const Keyboard::KeyState&
Keyboard::State(Key::Code key) const
{
    // The array has one slot per code, including InvalidKey at 0, so the code can serve as the
    // index. Codes from events pass through the same check in the writable overload.
    n_assert((key >= 0) && (key < Key::NumKeyCodes));
    return this->keyStates[key];
}

Keyboard::KeyState&
Keyboard::State(Key::Code key)
{
    n_assert((key >= 0) && (key < Key::NumKeyCodes));
    return this->keyStates[key];
}

bool
Keyboard::KeyPressed(Key::Code key) const
{
    return this->State(key).pressed;
}

bool
Keyboard::KeyDown(Key::Code key) const
{
    return this->State(key).down;
}

bool
Keyboard::KeyUp(Key::Code key) const
{
    return this->State(key).up;
}

void
Keyboard::ObtainCapture()
{
    InputServer::Instance()->ObtainKeyboardCapture(this);
}

void
Keyboard::ReleaseCapture()
{
    InputServer::Instance()->ReleaseKeyboardCapture(this);
}

void
Keyboard::OnAttach()
{
    InputHandler::OnAttach();
    // The slots are overwritten with fresh states instead of calling Reset, which would report
    // keys still held from an earlier attachment as released.
    for (IndexT i = 0; i < this->keyStates.Size(); i++)
    {
        this->keyStates[i] = KeyState();
    }
    this->ClearCharInput();
}

void
Keyboard::ClearCharInput()
{
    // The terminator is written only when there is text to cut off.
    if (this->charInput.IsValid())
    {
        this->charInput.TerminateAtIndex(0);
    }
}

void
Keyboard::OnObtainCapture()
{
    InputHandler::OnObtainCapture();
    PutTypedEvent(InputEvent::KeyboardCaptureGained);
}

void
Keyboard::OnReleaseCapture()
{
    // The loss is announced while the capture is still held. OnEvent compares the event with
    // HasCapture, so dropping the capture first would keep this handler from resetting its states.
    PutTypedEvent(InputEvent::KeyboardCaptureLost);
    InputHandler::OnReleaseCapture();
}

bool
Keyboard::OnEvent(const InputEvent& event)
{
    switch (event.GetType())
    {
    case InputEvent::FocusGained:
    case InputEvent::FocusLost:
    case InputEvent::Reset:
        this->Reset();
        break;
    case InputEvent::KeyDown:
    {
        KeyState& state = this->State(event.GetKey());
        // A repeated KeyDown for a key already held changes nothing, so down marks only the start
        // of a press and not each repeat.
        if (!state.pressed)
        {
            state.down = true;
            state.pressed = true;
        }
        break;
    }
    case InputEvent::KeyUp:
        // Only the flag is set here; pressed stays true until the next OnBeginFrame, so code
        // polling this frame can still see the key as held.
        this->State(event.GetKey()).up = true;
        break;
    case InputEvent::Character:
    {
        const char c = event.GetChar();
        this->charInput.AppendRange(&c, 1);
        break;
    }
    // A gained capture resets this handler when it is not the holder, and a lost one when it still
    // is. In the other two combinations the states stay as they are.
    case InputEvent::KeyboardCaptureGained:
    case InputEvent::KeyboardCaptureLost:
        // a capture that changes hands resets the states
        if ((InputEvent::KeyboardCaptureGained == event.GetType()) != this->HasCapture())
        {
            this->Reset();
        }
        break;
    default:
        break;
    }
    return InputHandler::OnEvent(event);
}

void
Keyboard::OnBeginFrame()
{
    for (IndexT i = 0; i < this->keyStates.Size(); i++)
    {
        KeyState& state = this->keyStates[i];
        // The up flag has to be read before it is cleared below, since it decides whether the key
        // stops being held.
        if (state.up)
        {
            state.pressed = false;
        }
        state.down = false;
        state.up = false;
    }
    this->ClearCharInput();
}

void
Keyboard::Reset()
{
    for (IndexT i = 0; i < this->keyStates.Size(); i++)
    {
        KeyState& state = this->keyStates[i];
        // Computed before the other two flags are cleared. A held key changes straight to up with
        // pressed false, unlike a normal release, which keeps pressed for the rest of the frame.
        state.up = state.pressed || state.down;
        state.down = false;
        state.pressed = false;
    }
    this->ClearCharInput();
}
} // namespace Input2
