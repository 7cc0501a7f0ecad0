//------------------------------------------------------------------------------
//  input2/mouse.cc
//------------------------------------------------------------------------------
#include "input2/mouse.h"
#include "input2/inputevent.h"
#include "input2/inputserver.h"

namespace Input2
{
// Collects mouse events into states that can be polled during a frame. Button flags and wheel
// flags last until the next OnBeginFrame, while the position stays until a new one arrives.
// OnBeginFrame also copies the current position into the previous one, so the difference between
// the two is the travel within the frame. Reset marks the position as unknown, and SetPosition
// uses that mark to avoid a false jump.
FrameworkImplementClass(Input2::Mouse, Input2::InputHandler);

Mouse::Mouse() :
    buttonStates(MouseButton::NumMouseButtons),
    prevPixelPosition(0.0f, 0.0f),
    prevScreenPosition(0.0f, 0.0f),
    pixelPosition(0.0f, 0.0f),
    screenPosition(0.0f, 0.0f),
    movement(0.0f, 0.0f),
    wheelForward(false),
    wheelBackward(false),
    firstPositionPending(true)
{
}

Mouse::~Mouse()
{
    n_assert(!this->IsAttached());
}

const Mouse::ButtonState&
Mouse::State(MouseButton::Code button) const
{
    // InvalidButton (0) passes this check and has a slot of its own. Events cannot change that
    // slot because ValidState refuses it, so its flags read as false.
    n_assert((button >= 0) && (button < MouseButton::NumMouseButtons));
    return this->buttonStates[button];
}

Mouse::ButtonState*
Mouse::ValidState(MouseButton::Code button)
{
    // Stricter than State: InvalidButton is refused as well, and a bad code gives null instead of
    // an assertion, so an event for a button without a framework code can be ignored.
    if ((button <= MouseButton::InvalidButton) || (button >= MouseButton::NumMouseButtons))
    {
        return nullptr;
    }
    return &this->buttonStates[button];
}

bool
Mouse::ButtonPressed(MouseButton::Code button) const
{
    return this->State(button).pressed;
}

bool
Mouse::ButtonDown(MouseButton::Code button) const
{
    return this->State(button).down;
}

bool
Mouse::ButtonUp(MouseButton::Code button) const
{
    return this->State(button).up;
}

bool
Mouse::ButtonDoubleClicked(MouseButton::Code button) const
{
    return this->State(button).doubleClicked;
}

void
Mouse::ObtainCapture()
{
    InputServer::Instance()->ObtainMouseCapture(this);
}

void
Mouse::ReleaseCapture()
{
    InputServer::Instance()->ReleaseMouseCapture(this);
}

void
Mouse::OnAttach()
{
    InputHandler::OnAttach();
    for (IndexT i = 0; i < this->buttonStates.Size(); i++)
    {
        // The buttons are cleared before Reset runs, because Reset turns pressed into up and would
        // otherwise report releases from an earlier attachment.
        this->buttonStates[i] = ButtonState();
    }
    // Reset leaves the previous positions alone, so they have to be cleared here.
    this->prevPixelPosition.Set(0.0f, 0.0f);
    this->prevScreenPosition.Set(0.0f, 0.0f);
    this->Reset();
}

void
Mouse::OnObtainCapture()
{
    // The base class takes the capture first, so that HasCapture already holds when the event
    // arrives and this handler keeps its states.
    InputHandler::OnObtainCapture();
    PutTypedEvent(InputEvent::MouseCaptureGained);
}

void
Mouse::OnReleaseCapture()
{
    // Announced before the base class drops the capture: OnEvent resets on a loss only while
    // HasCapture is still true.
    PutTypedEvent(InputEvent::MouseCaptureLost);
    InputHandler::OnReleaseCapture();
}

void
Mouse::OnButtonEvent(const InputEvent& event)
{
    ButtonState* state = this->ValidState(event.GetButton());
    // An event without a valid button ends here, so its position is not taken over either.
    if (0 == state)
    {
        return;
    }
    switch (event.GetType())
    {
    case InputEvent::ButtonDown:
        state->down = true;
        state->pressed = true;
        break;
    case InputEvent::ButtonUp:
        // The button still counts as pressed until the next OnBeginFrame, so a click that starts
        // and ends within one frame shows down, up and pressed together.
        state->up = true;
        break;
    // OnEvent sends only three event types here, so this branch is the double click. It sets
    // neither down nor pressed; those come from a ButtonDown event of its own.
    default:
        state->doubleClicked = true;
        break;
    }
    this->SetPosition(event.GetAbsMousePos(), event.GetRelMousePos());
}

bool
Mouse::OnEvent(const InputEvent& event)
{
    switch (event.GetType())
    {
    case InputEvent::FocusGained:
    case InputEvent::FocusLost:
    case InputEvent::Reset:
        this->Reset();
        break;
    case InputEvent::MouseMove:
        // The event's relative position is not a distance moved: SetPosition stores it as the
        // screen position, next to the absolute one in pixels.
        this->SetPosition(event.GetAbsMousePos(), event.GetRelMousePos());
        break;
    case InputEvent::MouseMotion:
        this->movement = event.GetAbsMousePos();
        break;
    case InputEvent::ButtonDown:
    case InputEvent::ButtonUp:
    case InputEvent::ButtonDoubleClick:
        this->OnButtonEvent(event);
        break;
    case InputEvent::WheelForward:
        this->wheelForward = true;
        break;
    case InputEvent::WheelBackward:
        this->wheelBackward = true;
        break;
    // Another handler gaining the capture, or this one losing it, triggers the reset. A gain by
    // this handler does not.
    case InputEvent::MouseCaptureGained:
    case InputEvent::MouseCaptureLost:
        // a capture that changes hands resets the states
        if ((InputEvent::MouseCaptureGained == event.GetType()) != this->HasCapture())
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
Mouse::SetPosition(const vector2& pixelPos, const vector2& screenPos)
{
    // With the previous position still at 0, a first position of (400, 300) would look like a move
    // of 400 by 300 pixels. Copying it to both makes the travel 0; a second position of (410, 300)
    // in the same frame then gives 10.
    if (this->firstPositionPending)
    {
        this->prevPixelPosition = pixelPos;
        this->prevScreenPosition = screenPos;
        this->firstPositionPending = false;
    }
    this->pixelPosition = pixelPos;
    this->screenPosition = screenPos;
}

void
Mouse::OnBeginFrame()
{
    for (IndexT i = 0; i < this->buttonStates.Size(); i++)
    {
        ButtonState& state = this->buttonStates[i];
        if (state.up)
        {
            state.pressed = false;
        }
        state.down = false;
        state.up = false;
        state.doubleClicked = false;
    }
    // Taken over before any event of the new frame, so a frame without mouse events ends with both
    // positions equal and no travel.
    this->prevPixelPosition = this->pixelPosition;
    this->prevScreenPosition = this->screenPosition;
    this->movement.Set(0.0f, 0.0f);
    this->wheelForward = false;
    this->wheelBackward = false;
}

void
Mouse::Reset()
{
    for (IndexT i = 0; i < this->buttonStates.Size(); i++)
    {
        ButtonState& state = this->buttonStates[i];
        // Reading pressed alone is enough, because a ButtonDown event sets down and pressed
        // together.
        state.up = state.pressed;
        state.down = false;
        state.pressed = false;
    }
    this->pixelPosition.Set(0.0f, 0.0f);
    this->screenPosition.Set(0.0f, 0.0f);
    this->movement.Set(0.0f, 0.0f);
    this->wheelForward = false;
    this->wheelBackward = false;
    // The zeros set above are placeholders and not a real position; the next SetPosition starts
    // afresh from whatever it receives.
    this->firstPositionPending = true;
}
} // namespace Input2
