// Minimal: key states set by calls (PressKey, ReleaseKey) instead of input events; no character input or capture.
#pragma once
//------------------------------------------------------------------------------
//  Input2::Keyboard
//
//  The default keyboard handler: per key code, whether it is held, went down
//  this frame or went up this frame.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "input2/key.h"
#include "util/fixedarray.h"

namespace Input2
{
class Keyboard : public Foundation::RefCounted
{
    FrameworkDeclareClass(Keyboard);

public:
    /// constructor: no key held
    Keyboard();

    /// true while the key is held (until the frame after it went up)
    bool KeyPressed(Key::Code key) const;
    /// true when the key went down this frame
    bool KeyDown(Key::Code key) const;
    /// true when the key went up this frame
    bool KeyUp(Key::Code key) const;

    /// a key went down; a key already held changes nothing
    void PressKey(Key::Code key);
    /// a key went up
    void ReleaseKey(Key::Code key);
    /// begin of an input frame: released keys stop being held, the frame's flags clear
    void OnBeginFrame();
    /// report every held key as released and forget the rest
    void Reset();

protected:
    /// destructor
    virtual ~Keyboard();

private:
    struct KeyState
    {
        bool pressed = false;
        bool down = false;
        bool up = false;
    };
    /// the state of a valid key code
    const KeyState& State(Key::Code key) const;
    /// the writable state of a valid key code
    KeyState& State(Key::Code key);

    Util::FixedArray<KeyState> keyStates;
};
} // namespace Input2
