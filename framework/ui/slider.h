#pragma once
//------------------------------------------------------------------------------
//  UI::Slider
//
//  A scroll bar: a track (its first "Label" child), a draggable knob (its
//  first "Icon" child) and two step buttons (its first two "Button"
//  children). It holds a position inside a content of which a visible part
//  is shown at a time and sizes and places its knob to match. Every move
//  made by the user raises "UI_SL_MOVED".
//------------------------------------------------------------------------------
#include "mathlib/vector2.h"
#include "ui/control.h"

namespace UI
{
class Button;
class Icon;

class Slider : public Control
{
    FrameworkDeclareClass(Slider);

public:
    /// constructor
    Slider();
    /// build as an element, then find the parts and place the knob
    void OnCreate(Element* parent) override;
    /// drop the parts, then destroy
    void OnDestroy() override;
    /// follow a knob drag or a held step button
    void OnFrame() override;
    /// step by the wheel over the slider or its parent
    bool OnMouseWheel(bool forward) override;
    /// step toward a click on the track outside the knob
    bool OnLeftButtonDown(const vector2& mousePos) override;

    /// set the position, placing the knob on a change
    void SetPosition(float pos);
    /// the start of the shown part
    float GetPosition() const;
    /// set the content size; one not above the visible size disables the slider
    void SetContentSize(float size);
    /// the content size
    float GetContentSize() const;
    /// set the visible size; one not below the content size disables the parts
    void SetVisibleSize(float size);
    /// the visible size
    float GetVisibleSize() const;
    /// store the position without placing the knob
    void StorePosition(float pos);
    /// store the content size without the enabling rules
    void StoreContentSize(float size);
    /// store the visible size without the enabling rules
    void StoreVisibleSize(float size);
    /// set the speed of steps, in content units per second
    void SetStep(float s);
    /// the speed of steps
    float GetStep() const;
    /// let the mouse wheel scroll or not
    void SetMouseWheelEnabled(bool b);
    /// set whether the knob is dragged sideways
    void SetHorizontal(bool b);
    /// true when the knob is dragged sideways
    bool IsHorizontal() const;
    /// set which end of the track position 0 lies at (0: top or right, else bottom or left)
    void SetDirection(int dir);
    /// true when position 0 lies at the bottom or left end
    bool IsIncreasing() const;
    /// size and place the knob from the sizes and the position
    void UpdateKnob();
    /// move forward at a speed for the time since the last frame
    void MoveForward(float value);
    /// move backward at a speed for the time since the last frame
    void MoveBackward(float value);

    /// the knob
    Element* GetKnob() const;
    /// the track
    Element* GetRange() const;
    /// a step button (0 forward, 1 backward), or null
    Element* GetButton(int index) const;

protected:
    /// destructor
    virtual ~Slider();
    /// enable or disable the track, the knob and the buttons
    void SetPartsEnabled(bool b);
    /// clamp the position into 0 .. content - visible
    void ClampPosition();
    /// raise or lower the position at a speed for the time since the last frame, then place the knob
    void Move(float value, bool raise);
    /// move the position by the knob's drag since the last evaluation
    void FollowDrag();

    float step;
    float visibleSize;
    float position;
    float contentSize;
    bool knobDragged;
    bool mouseWheelEnabled;
    bool horizontal;
    vector2 dragStart;
    Ptr<Element> range;
    Ptr<Icon> knob;
    Ptr<Button> buttons[2];
    bool increasing;
    double lastUpdateTime;
};

//------------------------------------------------------------------------------
inline float
Slider::GetPosition() const
{
    return this->position;
}

inline float
Slider::GetContentSize() const
{
    return this->contentSize;
}

inline float
Slider::GetVisibleSize() const
{
    return this->visibleSize;
}

inline void
Slider::StorePosition(float pos)
{
    this->position = pos;
}

inline void
Slider::StoreContentSize(float size)
{
    this->contentSize = size;
}

inline void
Slider::StoreVisibleSize(float size)
{
    this->visibleSize = size;
}

inline void
Slider::SetStep(float s)
{
    this->step = s;
}

inline float
Slider::GetStep() const
{
    return this->step;
}

inline void
Slider::SetMouseWheelEnabled(bool b)
{
    this->mouseWheelEnabled = b;
}

inline bool
Slider::IsHorizontal() const
{
    return this->horizontal;
}

inline void
Slider::SetDirection(int dir)
{
    this->increasing = (0 != dir);
}

inline bool
Slider::IsIncreasing() const
{
    return this->increasing;
}
} // namespace UI
