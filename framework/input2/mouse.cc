//------------------------------------------------------------------------------
//  input2/mouse.cc
//------------------------------------------------------------------------------
#include "input2/mouse.h"

namespace Input2
{
FrameworkImplementClass(Input2::Mouse, Foundation::RefCounted);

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
}

const Mouse::ButtonState&
Mouse::State(MouseButton::Code button) const
{
    n_assert((button >= 0) && (button < MouseButton::NumMouseButtons));
    return this->buttonStates[button];
}

Mouse::ButtonState*
Mouse::ValidState(MouseButton::Code button)
{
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
Mouse::PressButton(MouseButton::Code button, const vector2& pixelPos, const vector2& screenPos)
{
    ButtonState* state = this->ValidState(button);
    if (0 != state)
    {
        state->down = true;
        state->pressed = true;
        this->SetPosition(pixelPos, screenPos);
    }
}

void
Mouse::ReleaseButton(MouseButton::Code button, const vector2& pixelPos, const vector2& screenPos)
{
    ButtonState* state = this->ValidState(button);
    if (0 != state)
    {
        state->up = true;
        this->SetPosition(pixelPos, screenPos);
    }
}

void
Mouse::DoubleClickButton(MouseButton::Code button, const vector2& pixelPos, const vector2& screenPos)
{
    ButtonState* state = this->ValidState(button);
    if (0 != state)
    {
        state->doubleClicked = true;
        this->SetPosition(pixelPos, screenPos);
    }
}

void
Mouse::SetPosition(const vector2& pixelPos, const vector2& screenPos)
{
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
Mouse::SetMovement(const vector2& m)
{
    this->movement = m;
}

void
Mouse::TurnWheelForward()
{
    this->wheelForward = true;
}

void
Mouse::TurnWheelBackward()
{
    this->wheelBackward = true;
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
        state.up = state.pressed;
        state.down = false;
        state.pressed = false;
    }
    this->pixelPosition.Set(0.0f, 0.0f);
    this->screenPosition.Set(0.0f, 0.0f);
    this->movement.Set(0.0f, 0.0f);
    this->wheelForward = false;
    this->wheelBackward = false;
    this->firstPositionPending = true;
}
} // namespace Input2
