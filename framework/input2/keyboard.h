#pragma once
//------------------------------------------------------------------------------
//  Input2::Keyboard
//
//  The default keyboard handler: per key code, whether it is held, went down
//  this frame or went up this frame, and the characters typed this frame,
//  all from the input events it receives.
//------------------------------------------------------------------------------
#include "input2/inputhandler.h"
#include "input2/key.h"
#include "util/fixedarray.h"
#include "util/string.h"

namespace Input2
{
class Keyboard : public InputHandler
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

    /// the characters typed this frame, in order
    const Util::String& GetCharInput() const;

    /// ask the input server for the keyboard capture
    void ObtainCapture() override;
    /// give the keyboard capture back
    void ReleaseCapture() override;
    /// joining the chain forgets every state
    void OnAttach() override;
    /// begin of an input frame: released keys stop being held, the frame's states clear
    void OnBeginFrame() override;
    /// take the capture, then announce it
    void OnObtainCapture() override;
    /// announce the loss of the capture, then drop it
    void OnReleaseCapture() override;
    /// update the states from an event; passes every event on
    bool OnEvent(const InputEvent& event) override;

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
    /// report every held key as released and forget the rest
    void Reset();
    /// empty the character input, keeping its memory
    void ClearCharInput();

    Util::FixedArray<KeyState> keyStates;
    Util::String charInput;
};

//------------------------------------------------------------------------------
inline const Util::String&
Keyboard::GetCharInput() const
{
    return this->charInput;
}
} // namespace Input2
