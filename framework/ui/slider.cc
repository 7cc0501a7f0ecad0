//------------------------------------------------------------------------------
//  ui/slider.cc
//------------------------------------------------------------------------------
#include "ui/slider.h"
#include "mathlib/nmath.h"
#include "mathlib/rectangle.h"
#include "ui/button.h"
#include "ui/icon.h"
#include "ui/server.h"

#include <algorithm>
#include <cmath>

namespace UI
{
// Turns button presses, wheel turns, track clicks and knob drags into a position between 0 and
// content size minus visible size, in the caller's own units. Buttons, wheel and clicks go through
// Move, which scales the step by the time since the last frame, and UpdateKnob then places the
// knob from the position. During a drag this is reversed: FollowDrag derives the position from the
// knob. Both paths send UI_SL_MOVED, while SetPosition and the size setters move the knob without
// an event.
FrameworkImplementClass(UI::Slider, UI::Control);

/// how far the knob's drag area reaches beyond the track
static const float DragAreaGrowth = 0.0005f;

Slider::Slider() :
    step(0.1f),
    visibleSize(0.1f),
    position(0.0f),
    contentSize(1.0f),
    knobDragged(false),
    mouseWheelEnabled(true),
    horizontal(false),
    dragStart(0.0f, 0.0f),
    increasing(false),
    lastUpdateTime(0.0)
{
}

Slider::~Slider()
{
}

void
Slider::OnCreate(Element* parentElement)
{
    Element::OnCreate(parentElement);
    for (nRoot* child = this->gfxNode->GetHead(); child; child = child->GetSucc())
    {
        nString kind;
        Element* part = this->ChildElementOfNode(child, kind);
        if ((kind == "Button") && part && part->IsA(Button::RTTI))
        {
            // The first button in node order moves forward and the second backward; further ones
            // are ignored.
            Ptr<Button>& slot = this->buttons[0].isvalid() ? this->buttons[1] : this->buttons[0];
            if (!slot.isvalid())
            {
                slot = static_cast<Button*>(part);
            }
        }
        else if ((kind == "Icon") && !this->knob.isvalid() && part && part->IsA(Icon::RTTI))
        {
            this->knob = static_cast<Icon*>(part);
            this->knob->SetIgnoreRightButton(true);
        }
        else if ((kind == "Label") && !this->range.isvalid() && part)
        {
            this->range = part;
        }
    }
    n_assert2(this->knob.isvalid(), "Knob in Slider not found!");
    n_assert2(this->range.isvalid(), "Range in Slider not found!");
    if (this->gfxNode->HasAttr("olGuiHorizontal"))
    {
        // SetHorizontal asserts that the knob exists, so the attributes are read after the search
        // for the parts.
        this->SetHorizontal(this->gfxNode->GetBoolAttr("olGuiHorizontal"));
    }
    if (this->gfxNode->HasAttr("olGuiDirection"))
    {
        // Any value other than "Down" makes the slider increasing; without the attribute it stays
        // decreasing.
        this->increasing = (this->gfxNode->GetStringAttr("olGuiDirection") != "Down");
    }
    // A copy is taken, so that growing the drag area leaves the track's own rectangle unchanged.
    rectangle area = this->range->GetScreenRect();
    area.v0.x -= DragAreaGrowth;
    area.v0.y -= DragAreaGrowth;
    area.v1.x += DragAreaGrowth;
    area.v1.y += DragAreaGrowth;
    this->knob->SetDragArea(area);
    this->UpdateKnob();
}

void
Slider::OnDestroy()
{
    this->buttons[0] = nullptr;
    this->buttons[1] = nullptr;
    this->knob = nullptr;
    this->range = nullptr;
    Control::OnDestroy();
}

void
Slider::OnFrame()
{
    Control::OnFrame();
    if (!this->IsVisible() || !this->IsEnabled())
    {
        return;
    }
    if (this->knob->IsDragging())
    {
        // The first frame of a drag fixes the starting point. The position is clamped first, so
        // the drag starts from a value within range.
        if (!this->knobDragged)
        {
            this->knobDragged = true;
            this->ClampPosition();
            this->dragStart = this->knob->GetScreenCenter();
        }
        this->FollowDrag();
        return;
    }
    if (this->knobDragged)
    {
        // A step of zero adds nothing, however much time has passed, but it puts the knob back
        // where the position says and sends a last event for the drag.
        this->MoveForward(0.0f);
        this->knobDragged = false;
        this->dragStart = vector2(0.0f, 0.0f);
    }
    // A button works while it is held and the mouse is still over it, so the step is a speed: 15
    // per second over a frame of 0.02 seconds moves by 0.3.
    if (this->buttons[0].isvalid() && this->buttons[0]->IsPressed() && this->buttons[0]->IsMouseOver())
    {
        this->MoveForward(this->step);
    }
    else if (this->buttons[1].isvalid() && this->buttons[1]->IsPressed() && this->buttons[1]->IsMouseOver())
    {
        this->MoveBackward(this->step);
    }
    // Taken after the buttons, so that their next move covers the time since this frame.
    this->lastUpdateTime = Server::Instance()->GetTime();
}

bool
Slider::OnMouseWheel(bool forward)
{
    if (!this->IsEnabled() || !this->mouseWheelEnabled)
    {
        return false;
    }
    const vector2& mousePos = Server::Instance()->GetMousePosition();
    // The wheel also works over the parent, so a list can be scrolled without aiming at its
    // slider.
    bool over = this->Inside(mousePos) || (this->parent.isvalid() && this->parent->Inside(mousePos));
    if (!over)
    {
        return false;
    }
    // Turning the wheel forward lowers the position in either direction: an increasing slider
    // moves backward, and a decreasing one moves forward, which for it also means down in value.
    if (forward == this->increasing)
    {
        this->MoveBackward(this->step);
    }
    else
    {
        this->MoveForward(this->step);
    }
    return true;
}

bool
Slider::OnLeftButtonDown(const vector2& mousePos)
{
    // A press on the knob itself is left alone here, since that is where a drag begins.
    if (!this->IsEnabled() || !this->range->Inside(mousePos) || this->knob->Inside(mousePos))
    {
        return false;
    }
    const rectangle& r = this->range->GetScreenRect();
    vector2 knobCenter = this->knob->GetScreenCenter();
    // Forward means up on a tall track and right on a wide one, whichever way the values grow, so
    // the knob moves towards the click.
    bool forward = (r.Height() >= r.Width()) ? (mousePos.y < knobCenter.y) : (mousePos.x >= knobCenter.x);
    if (forward)
    {
        this->MoveForward(this->step);
    }
    else
    {
        this->MoveBackward(this->step);
    }
    return true;
}

//------------------------------------------------------------------------------
//  Sizes and position
//------------------------------------------------------------------------------
void
Slider::SetPosition(float pos)
{
    if (pos != this->position)
    {
        this->position = pos;
        this->UpdateKnob();
    }
}

void
Slider::SetContentSize(float size)
{
    if (size == this->contentSize)
    {
        return;
    }
    this->contentSize = size;
    // Content that fits is raised to the visible size: 4 lines with 10 visible are stored as 10.
    // The knob then fills the track, and the position returns to 0.
    if (size <= this->visibleSize)
    {
        this->SetEnabled(false);
        this->SetPartsEnabled(false);
        this->contentSize = this->visibleSize;
        this->position = 0.0f;
    }
    else
    {
        this->SetEnabled(true);
        this->SetPartsEnabled(true);
    }
    this->UpdateKnob();
}

void
Slider::SetVisibleSize(float size)
{
    if (size == this->visibleSize)
    {
        return;
    }
    this->visibleSize = size;
    if (size >= this->contentSize)
    {
        this->SetPartsEnabled(false);
        // Keeps the content at least as large as the view, so the highest position, content minus
        // visible, does not fall below 0.
        this->contentSize = this->visibleSize;
        this->position = 0.0f;
    }
    else
    {
        this->SetEnabled(true);
        this->SetPartsEnabled(true);
    }
    this->UpdateKnob();
}

void
Slider::SetPartsEnabled(bool b)
{
    this->range->SetEnabled(b);
    this->knob->SetEnabled(b);
    // The buttons are optional, unlike the knob and the track, which OnCreate insists on.
    for (Ptr<Button>& button : this->buttons)
    {
        if (button.isvalid())
        {
            button->SetEnabled(b);
        }
    }
}

void
Slider::SetHorizontal(bool b)
{
    // This flag governs drags, while UpdateKnob and the track clicks go by the shape of the track.
    // The two have to agree for a drag and the knob's placement to use the same axis.
    this->horizontal = b;
    n_assert(this->knob.isvalid());
    this->knob->SetDragDirection(b ? 0 : 1);
}

void
Slider::ClampPosition()
{
    float top = this->contentSize - this->visibleSize;
    // The lower bound is tested last, so it wins if the upper one should be negative.
    if (this->position > top)
    {
        this->position = top;
    }
    if (this->position < 0.0f)
    {
        this->position = 0.0f;
    }
}

void
Slider::UpdateKnob()
{
    n_assert(this->range.isvalid());
    // The track and the old knob rectangle are copied, because the scaling below changes the knob.
    const rectangle r = this->range->GetScreenRect();
    const rectangle k = this->knob->GetScreenRect();
    bool trackHorizontal = r.Width() > r.Height();
    bool sized = (this->contentSize > 0.0f) && (this->visibleSize > 0.0f);
    float size = 1.0f;
    if (sized)
    {
        size = Math::Saturate(this->visibleSize / this->contentSize);
        float t = Math::Saturate(this->position / this->contentSize);
        // Pulls the position back when the knob would run past the end. With content 25, visible
        // 10 and position 20, size is 0.4 and t is 0.8; t is cut to 0.6, and the position becomes
        // 15.
        if ((t + size) > 1.0f)
        {
            t = 1.0f - size;
            this->position = this->contentSize * t;
        }
    }
    float rangeLength = trackHorizontal ? r.Width() : r.Height();
    float knobLength = trackHorizontal ? k.Width() : k.Height();
    if (knobLength > 0.0f)
    {
        vector3 scale = this->knob->GetScale();
        // The scale is corrected by the ratio of wanted to present length. A track of 0.5 with
        // size 0.4 wants 0.2, so a knob of 0.1 doubles its scale. Repeating the call changes
        // nothing further, and a knob without length is skipped to avoid dividing by zero.
        scale.y *= (rangeLength * size) / knobLength;
        this->knob->SetScale(scale);
    }
    // Without usable sizes there is no ratio to place the knob by, so it sits in the middle of the
    // track.
    if (!sized)
    {
        this->knob->SetScreenCenter(r.Midpoint());
        return;
    }
    float t = Math::Saturate(this->position / this->contentSize);
    // Read again after the scaling, since half of the new length is needed below.
    const rectangle& knobRect = this->knob->GetScreenRect();
    vector2 center = knobRect.Midpoint();
    if (trackHorizontal)
    {
        float half = knobRect.Width() * 0.5f;
        float x = this->increasing ? (r.v0.x + r.Width() * t + half) : (r.v1.x - r.Width() * t - half);
        if ((x + half) > r.v1.x)
        {
            x = r.v1.x - half;
        }
        else if ((x - half) < r.v0.x)
        {
            x = r.v0.x + half;
        }
        center.x = x;
    }
    else
    {
        float half = knobRect.Height() * 0.5f;
        // t marks the knob's near edge, and half its length leads to the centre. On a decreasing
        // track from 0.2 to 0.7 with t = 0.6 and half = 0.1, y is 0.2 + 0.3 + 0.1 = 0.6, so the
        // knob ends exactly at 0.7.
        float y = this->increasing ? (r.v1.y - r.Height() * t - half) : (r.v0.y + r.Height() * t + half);
        if ((y + half) > r.v1.y)
        {
            y = r.v1.y - half;
        }
        else if ((y - half) < r.v0.y)
        {
            y = r.v0.y + half;
        }
        center.y = y;
    }
    this->knob->SetScreenCenter(center);
}

//------------------------------------------------------------------------------
//  Moves
//------------------------------------------------------------------------------
void
Slider::MoveForward(float value)
{
    // Forward raises the value on an increasing slider and lowers it on a decreasing one;
    // MoveBackward does the opposite.
    this->Move(value, this->increasing);
}

void
Slider::MoveBackward(float value)
{
    this->Move(value, !this->increasing);
}

void
Slider::Move(float value, bool raise)
{
    // The direction comes from raise alone, so the amount must not be negative.
    n_assert(value >= 0.f);
    float d = value * (float)(Server::Instance()->GetTime() - this->lastUpdateTime);
    float top = this->contentSize - this->visibleSize;
    if (raise)
    {
        if (this->position < top)
        {
            this->position += d;
        }
        // Stops at the end: from 14.9, a move of 0.3 with content 25 and visible 10 gives 15, not
        // 15.2.
        this->position = std::min(this->position, top);
    }
    else
    {
        if (this->position > 0.0f)
        {
            this->position -= d;
        }
        this->position = std::max(this->position, 0.0f);
    }
    this->UpdateKnob();
    this->PutEvent("UI_SL_MOVED");
}

void
Slider::FollowDrag()
{
    n_assert(this->knobDragged);
    vector2 center = this->knob->GetScreenCenter();
    const rectangle& r = this->range->GetScreenRect();
    float e = this->horizontal ? (center.x - this->dragStart.x) : (center.y - this->dragStart.y);
    float rangeLength = this->horizontal ? r.Width() : r.Height();
    // The share of the track that the knob covered becomes the same share of the content: 0.1 on a
    // track of 0.5 with content 25 is 5. A track without length yields no movement.
    float delta = (rangeLength > 0.0f) ? Math::Saturate(std::fabs(e) / rangeLength) * this->contentSize : 0.0f;
    if (delta != 0.0f)
    {
        // Moving down or right raises the position on a decreasing vertical or an increasing
        // horizontal slider and lowers it on the other two, which matches how UpdateKnob places
        // the knob.
        bool grows = (this->horizontal == this->increasing);
        this->position += ((e >= 0.0f) == grows) ? delta : -delta;
        // The start moves along with the knob, so the next frame adds only the new distance.
        // UpdateKnob is not called, since during a drag the knob leads and the position follows.
        this->dragStart = center;
    }
    this->PutEvent("UI_SL_MOVED");
}

//------------------------------------------------------------------------------
//  Parts
//------------------------------------------------------------------------------
Element*
Slider::GetKnob() const
{
    return this->knob.GetRaw();
}

Element*
Slider::GetRange() const
{
    return this->range.GetRaw();
}

Element*
Slider::GetButton(int index) const
{
    n_assert((index >= 0) && (index < 2));
    // Index 0 is the forward button and 1 the backward one; the result is null when the slider has
    // no such button.
    return this->buttons[index].GetRaw();
}
} // namespace UI
