//------------------------------------------------------------------------------
//  input2/keyboard.cc
//------------------------------------------------------------------------------
#include "input2/keyboard.h"

namespace Input2
{
FrameworkImplementClass(Input2::Keyboard, Foundation::RefCounted);

Keyboard::Keyboard() :
    keyStates(Key::NumKeyCodes)
{
}

Keyboard::~Keyboard()
{
}

const Keyboard::KeyState&
Keyboard::State(Key::Code key) const
{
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
Keyboard::PressKey(Key::Code key)
{
    KeyState& state = this->State(key);
    if (!state.pressed)
    {
        state.down = true;
        state.pressed = true;
    }
}

void
Keyboard::ReleaseKey(Key::Code key)
{
    this->State(key).up = true;
}

void
Keyboard::OnBeginFrame()
{
    for (IndexT i = 0; i < this->keyStates.Size(); i++)
    {
        KeyState& state = this->keyStates[i];
        if (state.up)
        {
            state.pressed = false;
        }
        state.down = false;
        state.up = false;
    }
}

void
Keyboard::Reset()
{
    for (IndexT i = 0; i < this->keyStates.Size(); i++)
    {
        KeyState& state = this->keyStates[i];
        state.up = state.pressed || state.down;
        state.down = false;
        state.pressed = false;
    }
}
} // namespace Input2
