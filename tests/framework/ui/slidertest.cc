//------------------------------------------------------------------------------
//  tests/framework/ui/slidertest.cc
//
//  The slider with scripted GUI time: knob size and place, the enabling
//  rules of the size setters, steps by button, wheel and track, and the
//  events of a knob drag.
//------------------------------------------------------------------------------
#include "eventlog.h"
#include "ui/button.h"
#include "ui/slider.h"
#include "layoutfixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace
{
/// the track: x 0.45 .. 0.5, y 0.2 .. 0.6
const rectangle Track(vector2(0.45f, 0.2f), vector2(0.5f, 0.6f));
} // namespace

// The tests set the GUI time by hand, so movement that depends on elapsed time has an exact
// expected value. Some send input through the UI with Input, others call the slider's or button's
// handlers directly, mostly to check what they return.
class SliderTest : public LayoutWidgetTest
{
protected:
    UI::Slider* OpenSlider(const char* direction = nullptr)
    {
        nTransformNode* root = this->NewUniqueResource("slider");
        nTransformNode* node = this->SliderNode(root->Find("canvas"), "slider", Track);
        if (direction)
        {
            // The attribute has to be on the node before the resource is opened, since the slider
            // is created from it there. Without a direction the attribute is left out altogether,
            // which tests the default.
            node->SetStringAttr("olGuiDirection", direction);
        }
        this->OpenAndLog(root);
        UI::Element* slider = this->Child("slider");
        EXPECT_TRUE(slider && slider->IsA(UI::Slider::RTTI));
        return static_cast<UI::Slider*>(slider);
    }

    /// content 10, visible 2, position 5, last frame at GUI time 10
    UI::Slider* OpenScrollingSlider()
    {
        UI::Slider* slider = this->OpenSlider();
        // The order matters. A visible size above the content would raise the content, and the
        // position is limited to content minus visible, here 10 - 2 = 8, so it comes last.
        slider->SetContentSize(10.0f);
        slider->SetVisibleSize(2.0f);
        slider->SetPosition(5.0f);
        this->SetTime(10.0);
        // This frame fixes time 10 as the start for the next step. The events raised so far are
        // cleared afterwards, so Moves counts only what the test itself causes.
        slider->OnFrame();
        this->ClearEvents();
        return slider;
    }

    /// the number of "UI_SL_MOVED" events logged
    int Moves() const
    {
        return (int)std::count(this->log->names.begin(), this->log->names.end(), "UI_SL_MOVED");
    }

    void Input(Input2::InputEvent::Type type, const vector2& pos)
    {
        this->ui->HandleInput(Event(type, pos));
    }
};

TEST_F(SliderTest, PositionIsPulledBackAndKnobFillsItsShare)
{
    UI::Slider* slider = this->OpenSlider();
    slider->SetContentSize(10.0f);
    slider->SetVisibleSize(2.0f);
    slider->SetPosition(9.0f);
    // The last position is the one where the visible part ends with the content: 10 - 2 = 8, so 9
    // is pulled back.
    EXPECT_NEAR(slider->GetPosition(), 8.0f, LayoutTolerance);
    const rectangle& knob = slider->GetKnob()->GetScreenRect();
    // Two of ten units are visible, so the knob takes a fifth of the track: 0.4 / 5 = 0.08. At the
    // last position its lower edge meets the end of the track.
    EXPECT_NEAR(knob.Height(), Track.Height() / 5.0f, LayoutTolerance);
    EXPECT_NEAR(knob.v1.y, Track.v1.y, LayoutTolerance);
}

TEST_F(SliderTest, SizeSettersEnableByTheirRules)
{
    UI::Slider* slider = this->OpenSlider();
    slider->SetVisibleSize(2.0f);
    // A content smaller than the visible size is raised to it, from 1 to 2. This setter then
    // disables the whole slider, not just its parts.
    slider->SetContentSize(1.0f);
    EXPECT_FALSE(slider->IsEnabled());
    EXPECT_FALSE(slider->GetKnob()->IsEnabled());
    EXPECT_FALSE(slider->GetRange()->IsEnabled());
    EXPECT_EQ(slider->GetContentSize(), 2.0f);
    EXPECT_EQ(slider->GetPosition(), 0.0f);

    slider->SetContentSize(10.0f);
    slider->SetPosition(3.0f);
    EXPECT_TRUE(slider->IsEnabled());
    EXPECT_TRUE(slider->GetKnob()->IsEnabled());
    EXPECT_TRUE(slider->GetButton(0)->IsEnabled());
    EXPECT_TRUE(slider->GetButton(1)->IsEnabled());

    // The other setter also raises the content, to 20, but leaves the slider itself enabled and
    // disables its parts. Position 3 falls back to 0, as 20 - 20 leaves nothing to scroll.
    slider->SetVisibleSize(20.0f);
    EXPECT_TRUE(slider->IsEnabled());
    EXPECT_FALSE(slider->GetKnob()->IsEnabled());
    EXPECT_FALSE(slider->GetButton(1)->IsEnabled());
    EXPECT_EQ(slider->GetContentSize(), 20.0f);
    EXPECT_EQ(slider->GetPosition(), 0.0f);
}

TEST_F(SliderTest, DirectionChoosesTheEndOfPositionZero)
{
    struct Case
    {
        const char* direction;
        bool atTop;
    };
    // The position is never set, so the knob stands at 0. "Up" puts that end at the bottom of the
    // track, "Down" and a missing direction at the top.
    for (const Case& c : { Case{ nullptr, true }, Case{ "Down", true }, Case{ "Up", false } })
    {
        UI::Slider* slider = this->OpenSlider(c.direction);
        slider->SetContentSize(10.0f);
        slider->SetVisibleSize(2.0f);
        const rectangle& knob = slider->GetKnob()->GetScreenRect();
        if (c.atTop)
        {
            EXPECT_NEAR(knob.v0.y, Track.v0.y, LayoutTolerance) << (c.direction ? c.direction : "none");
        }
        else
        {
            EXPECT_NEAR(knob.v1.y, Track.v1.y, LayoutTolerance) << c.direction;
        }
        // Each case closes its window before the next one opens, so a later lookup can't find the
        // slider of an earlier direction.
        this->window->Close();
        this->window = nullptr;
    }
}

TEST_F(SliderTest, HeldForwardButtonMovesStepPerSecond)
{
    UI::Slider* slider = this->OpenScrollingSlider();
    UI::Button* forward = static_cast<UI::Button*>(slider->GetButton(0));
    vector2 center = forward->GetScreenCenter();
    forward->OnMouseMove(center);
    forward->OnLeftButtonDown(center);
    this->SetTime(11.0);
    slider->OnFrame();
    // Button 0 leads to lower positions. One second held takes off 0.1, from 5 to 4.9, and the
    // whole step raises a single event.
    EXPECT_NEAR(slider->GetPosition(), 4.9f, LayoutTolerance);
    EXPECT_EQ(this->Moves(), 1);
}

TEST_F(SliderTest, WheelForwardLowersThePosition)
{
    UI::Slider* slider = this->OpenScrollingSlider();
    this->Input(Input2::InputEvent::MouseMove, slider->GetRange()->GetScreenCenter());
    this->SetTime(10.5);
    EXPECT_TRUE(slider->OnMouseWheel(true));
    // A wheel step is scaled by the time since the last frame: half a second gives 0.05. No frame
    // runs between the two calls, so the step back is just as large and ends at 5 again.
    EXPECT_NEAR(slider->GetPosition(), 4.95f, LayoutTolerance);
    EXPECT_TRUE(slider->OnMouseWheel(false));
    EXPECT_NEAR(slider->GetPosition(), 5.0f, LayoutTolerance);

    slider->SetMouseWheelEnabled(false);
    EXPECT_FALSE(slider->OnMouseWheel(true));
    EXPECT_NEAR(slider->GetPosition(), 5.0f, LayoutTolerance);
}

TEST_F(SliderTest, TrackClickStepsTowardItButKnobClickDoesNot)
{
    UI::Slider* slider = this->OpenScrollingSlider();
    this->SetTime(10.5);
    // At position 5 the knob reaches from 0.2 + 0.4 * 5 / 10 = 0.4 to 0.48. The two later clicks
    // at 0.59 and 0.21 therefore hit the track below and above it.
    EXPECT_FALSE(slider->OnLeftButtonDown(slider->GetKnob()->GetScreenCenter()));
    EXPECT_EQ(slider->GetPosition(), 5.0f);
    EXPECT_TRUE(slider->OnLeftButtonDown(vector2(0.475f, 0.59f)));
    EXPECT_NEAR(slider->GetPosition(), 5.05f, LayoutTolerance);
    EXPECT_TRUE(slider->OnLeftButtonDown(vector2(0.475f, 0.21f)));
    EXPECT_NEAR(slider->GetPosition(), 5.0f, LayoutTolerance);
}

TEST_F(SliderTest, KnobDragRaisesMovedEveryFrameAndOnceAfter)
{
    UI::Slider* slider = this->OpenScrollingSlider();
    vector2 start = slider->GetKnob()->GetScreenCenter();
    vector2 lower(start.x, start.y + 0.1f);
    this->Input(Input2::InputEvent::MouseMove, start);
    this->Input(Input2::InputEvent::ButtonDown, start);
    // the drag begins here and holds the knob where it was grabbed
    this->Input(Input2::InputEvent::MouseMove, lower);
    slider->OnFrame();
    // Measured only after the first frame, as the first move merely starts the drag. The distance
    // is then free of the offset at which the knob was grabbed.
    const float grabbedAt = slider->GetKnob()->GetScreenCenter().y;
    this->Input(Input2::InputEvent::MouseMove, vector2(lower.x, lower.y + 0.1f));
    slider->OnFrame();
    const float moved = slider->GetKnob()->GetScreenCenter().y - grabbedAt;
    ASSERT_GT(moved, 0.0f);
    // Two frames ran, so the event comes with each frame of the drag, even the first, in which the
    // position is still 5.
    EXPECT_EQ(this->Moves(), 2);
    // the knob's share of the track, in content units, added to the position
    EXPECT_NEAR(slider->GetPosition(), 5.0f + moved / Track.Height() * 10.0f, 1e-3f);
    this->Input(Input2::InputEvent::ButtonUp, lower);
    slider->OnFrame();
    slider->OnFrame();
    // Two frames follow the release but only one more event, so the first of them closes the drag
    // and the second is silent.
    EXPECT_EQ(this->Moves(), 3);
}

TEST_F(SliderTest, ZeroHeightKnobKeepsAFiniteScale)
{
    nTransformNode* root = this->NewUniqueResource("flatknob");
    nTransformNode* node = this->Container(root->Find("canvas"), "slider", "VSlider", Track);
    // The upper and lower edge are both 0.3, so the knob has no height of its own. A scale found
    // by dividing through that height would be infinite or not a number, which isfinite rejects.
    this->Leaf(node, "knob", "Icon", rectangle(vector2(0.45f, 0.3f), vector2(0.5f, 0.3f)));
    this->Leaf(node, "range", "Label", Track);
    this->OpenAndLog(root);
    UI::Slider* slider = static_cast<UI::Slider*>(this->Child("slider"));
    slider->SetContentSize(10.0f);
    slider->SetVisibleSize(2.0f);
    vector3 scale = slider->GetKnob()->GetScale();
    EXPECT_TRUE(std::isfinite(scale.x) && std::isfinite(scale.y) && std::isfinite(scale.z));
}
