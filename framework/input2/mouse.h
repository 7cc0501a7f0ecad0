// Minimal: button, position, movement and wheel states set by calls instead of input events; capture is only bookkept by the input server.
#pragma once
//------------------------------------------------------------------------------
//  Input2::Mouse
//
//  The default mouse handler: per button whether it is held, went down, went
//  up or was double-clicked this frame; the position on the screen and in
//  pixels, this frame's movement and wheel flags.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "input2/mousebutton.h"
#include "mathlib/vector2.h"
#include "util/fixedarray.h"

namespace Input2
{
class Mouse : public Foundation::RefCounted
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

    /// a button went down at a position
    void PressButton(MouseButton::Code button, const vector2& pixelPos, const vector2& screenPos);
    /// a button went up at a position
    void ReleaseButton(MouseButton::Code button, const vector2& pixelPos, const vector2& screenPos);
    /// a button was double-clicked at a position
    void DoubleClickButton(MouseButton::Code button, const vector2& pixelPos, const vector2& screenPos);
    /// the mouse moved to a position
    void SetPosition(const vector2& pixelPos, const vector2& screenPos);
    /// this frame's relative movement (the last one of a frame wins)
    void SetMovement(const vector2& movement);
    /// the wheel turned forward
    void TurnWheelForward();
    /// the wheel turned backward
    void TurnWheelBackward();
    /// begin of an input frame: released buttons stop being held, the frame's states clear
    void OnBeginFrame();
    /// report every held button as released and forget the positions, movement and wheel
    void Reset();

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
