#pragma once
//------------------------------------------------------------------------------
//  Input2::Mouse
//
//  The default mouse handler: per button whether it is held, went down, went
//  up or was double-clicked this frame; the position on the screen and in
//  pixels, this frame's movement and wheel flags, all from the input
//  events it receives.
//------------------------------------------------------------------------------
#include "input2/inputhandler.h"
#include "input2/mousebutton.h"
#include "mathlib/vector2.h"
#include "util/fixedarray.h"

namespace Input2
{
class Mouse : public InputHandler
{
    FrameworkDeclareClass(Mouse);

public:
    /// constructor: no button held, positions and movement 0
    Mouse();

    /// true while the button is held
    bool ButtonPressed(MouseButton::Code button) const;
    /// true when the button went down this frame
    bool ButtonDown(MouseButton::Code button) const;
    /// true when the button went up this frame
    bool ButtonUp(MouseButton::Code button) const;
    /// true when the button was double-clicked this frame
    bool ButtonDoubleClicked(MouseButton::Code button) const;
    /// the position in pixels
    const vector2& GetPixelPosition() const;
    /// the position on the screen, 0 to 1 on both axes
    const vector2& GetScreenPosition() const;
    /// the position in pixels at the beginning of the frame
    const vector2& GetPreviousPixelPosition() const;
    /// the screen position at the beginning of the frame
    const vector2& GetPreviousScreenPosition() const;
    /// this frame's relative movement
    const vector2& GetMovement() const;
    /// true when the wheel turned forward this frame
    bool WheelForward() const;
    /// true when the wheel turned backward this frame
    bool WheelBackward() const;

    /// ask the input server for the mouse capture
    void ObtainCapture() override;
    /// give the mouse capture back
    void ReleaseCapture() override;
    /// joining the chain forgets every state
    void OnAttach() override;
    /// begin of an input frame: released buttons stop being held, the frame's states clear
    void OnBeginFrame() override;
    /// take the capture, then announce it
    void OnObtainCapture() override;
    /// announce the loss of the capture, then drop it
    void OnReleaseCapture() override;
    /// update the states from an event; passes every event on
    bool OnEvent(const InputEvent& event) override;

protected:
    /// destructor
    virtual ~Mouse();

private:
    struct ButtonState
    {
        bool pressed = false;
        bool down = false;
        bool up = false;
        bool doubleClicked = false;
    };
    /// the state of a button code
    const ButtonState& State(MouseButton::Code button) const;
    /// the writable state of a valid button (1 to 3), null for InvalidButton
    ButtonState* ValidState(MouseButton::Code button);
    /// set the position; the first one after attach or reset is also the previous one
    void SetPosition(const vector2& pixelPos, const vector2& screenPos);
    /// the button events: a flag of a valid button, then the position
    void OnButtonEvent(const InputEvent& event);
    /// report every held button as released and forget the positions, movement and wheel
    void Reset();

    Util::FixedArray<ButtonState> buttonStates;
    vector2 prevPixelPosition;
    vector2 prevScreenPosition;
    vector2 pixelPosition;
    vector2 screenPosition;
    vector2 movement;
    bool wheelForward;
    bool wheelBackward;
    bool firstPositionPending;
};

//------------------------------------------------------------------------------
inline const vector2&
Mouse::GetPixelPosition() const
{
    return this->pixelPosition;
}

inline const vector2&
Mouse::GetScreenPosition() const
{
    return this->screenPosition;
}

inline const vector2&
Mouse::GetPreviousPixelPosition() const
{
    return this->prevPixelPosition;
}

inline const vector2&
Mouse::GetPreviousScreenPosition() const
{
    return this->prevScreenPosition;
}

inline const vector2&
Mouse::GetMovement() const
{
    return this->movement;
}

inline bool
Mouse::WheelForward() const
{
    return this->wheelForward;
}

inline bool
Mouse::WheelBackward() const
{
    return this->wheelBackward;
}
} // namespace Input2
