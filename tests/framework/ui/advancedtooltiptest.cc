//------------------------------------------------------------------------------
//  tests/framework/ui/advancedtooltiptest.cc
//
//  The advanced tooltip on the recording device with scripted engine time:
//  the records of its own children, elements attached from elsewhere
//  following the pointer, lookups by name, background refits and the alpha
//  of a text whose graphic is still pending.
//------------------------------------------------------------------------------
#include "widgetfixture.h"
#include "kernel/ntimeserver.h"
#include "ui/advancedtooltip.h"
#include "ui/canvas.h"
#include "ui/textlabel.h"
#include "ui/tiledlabel.h"

#include <gtest/gtest.h>

namespace
{
// Each test gets a window with an advanced tooltip that owns an icon, and a badge that starts out
// beside it on the canvas. Tests change the tooltip through the GUI server or directly, then call
// FrameAt, because the visibility, positions and alpha they check are read after a frame.
class AdvancedTooltipTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // With the clock stopped, engine time moves only where SetTime is called, so a frame sees
        // exactly the time its test passes in.
        nTimeServer::Instance()->StopTime();
        nTimeServer::Instance()->SetTime(100.0);
        nTransformNode* root = this->NewUniqueResource("advtooltip");
        nTransformNode* node = this->TooltipNode(root->Find("canvas"), "tooltip", 0.8f, "AdvancedTooltip");
        // Created below the tooltip's node, the icon becomes one of its own children, at index 2
        // behind background and label. The badge on the next line goes below the canvas and must
        // be attached by hand.
        this->LabelNode(node, "icon", "Label", vector2(0.0f, -0.3f), vector2(0.1f, 0.1f));
        this->LabelNode(root->Find("canvas"), "badge", "Label", vector2(1.0f, 1.0f), vector2(0.1f, 0.1f));
        this->OpenSaved(root);
        this->tooltip = static_cast<UI::AdvancedTooltip*>(this->Child("tooltip", UI::AdvancedTooltip::RTTI));
    }

    void TearDown() override
    {
        // Dropped before the base class tears down, so the fixture holds no reference to the
        // element by then.
        this->tooltip = nullptr;
        WidgetTest::TearDown();
    }

    /// a GUI frame at an engine time, then the tooltip's render pass
    void FrameAt(double t)
    {
        // The time has to be set first, since the frame works with the current engine time.
        nTimeServer::Instance()->SetTime(t);
        this->ui->OnFrame();
        this->tooltip->OnRender();
    }

    void MoveMouse(const vector2& pos)
    {
        this->ui->HandleInput(Event(Input2::InputEvent::MouseMove, pos));
    }

    static void ExpectCenter(UI::Element* element, const vector2& expected)
    {
        const vector2 at = element->GetScreenCenter();
        EXPECT_NEAR(at.x, expected.x, 1e-3f);
        EXPECT_NEAR(at.y, expected.y, 1e-3f);
    }

    float LabelAlpha() const
    {
        // The alpha is the w component of the colour held by the text renderer, so this reads what
        // was handed on for drawing and not a setting of the tooltip.
        return this->tooltip->GetLabel()->GetTextRenderer().GetColor().w;
    }

    Ptr<UI::AdvancedTooltip> tooltip;
};
} // namespace

TEST_F(AdvancedTooltipTest, OwnChildrenFollowTheShownText)
{
    ASSERT_EQ(this->tooltip->GetNumAttached(), 3);
    for (int i = 0; i < 3; i++)
    {
        EXPECT_EQ(this->tooltip->GetVisibilityMode(i), UI::AdvancedTooltip::FollowTooltip) << i;
    }
    UI::Element* icon = this->tooltip->FindChildElement("icon");
    ASSERT_NE(icon, nullptr);
    this->FrameAt(101.0);
    // Without a text the tooltip itself still counts as visible; only the children following it
    // are hidden.
    EXPECT_TRUE(this->tooltip->IsVisible());
    EXPECT_FALSE(icon->IsVisible());

    this->ui->ShowTooltip("Tip");
    this->FrameAt(101.1);
    EXPECT_TRUE(icon->IsVisible());
    EXPECT_TRUE(this->tooltip->GetLabel()->IsVisible());

    this->tooltip->Hide();
    this->FrameAt(101.2);
    EXPECT_TRUE(this->tooltip->IsVisible());
    EXPECT_FALSE(icon->IsVisible());
    EXPECT_FALSE(this->tooltip->GetLabel()->IsVisible());
}

TEST_F(AdvancedTooltipTest, ElementsFromElsewhereFollowThePointer)
{
    this->tooltip->SetAutoResize(false);
    UI::Element* badge = this->window->GetCanvas()->FindChildElement("badge");
    ASSERT_NE(badge, nullptr);
    // Attaching moves the element: the tooltip becomes its parent, the canvas no longer finds it,
    // and it takes index 3 after the three own children.
    this->tooltip->AttachElement(badge, vector2(0.02f, 0.0f), UI::AdvancedTooltip::AlwaysVisible);
    EXPECT_EQ(badge->GetParent(), this->tooltip.get());
    EXPECT_EQ(this->window->GetCanvas()->FindChildElement("badge"), nullptr);
    EXPECT_EQ(this->tooltip->FindAttached("badge"), 3);

    this->ui->ShowTooltip("Tip");
    this->MoveMouse(vector2(0.5f, 0.5f));
    this->FrameAt(101.0);
    // Pointer plus attach offset: 0.5 + 0.02 = 0.52 across, and 0.5 + 0 down.
    ExpectCenter(badge, vector2(0.52f, 0.5f));

    // hidden, the tooltip still carries the element that is always visible
    this->tooltip->Hide();
    this->MoveMouse(vector2(0.4f, 0.6f));
    this->FrameAt(101.1);
    EXPECT_TRUE(badge->IsVisible());
    ExpectCenter(badge, vector2(0.42f, 0.6f));

    this->tooltip->DetachElement(badge);
    EXPECT_EQ(this->tooltip->GetNumAttached(), 3);
    EXPECT_EQ(badge->GetParent(), this->window->GetCanvas());
    EXPECT_EQ(this->window->GetCanvas()->FindChildElement("badge"), badge);
}

TEST_F(AdvancedTooltipTest, NamesLookBeyondBackgroundAndLabel)
{
    // The lookup by name passes over indices 0 and 1, so "label" and "background" give -1 although
    // both are attached. The overload of GetVisibilityMode taking a name asserts on such a miss.
    EXPECT_EQ(this->tooltip->FindAttached("icon"), 2);
    EXPECT_EQ(this->tooltip->FindAttached("label"), -1);
    EXPECT_EQ(this->tooltip->FindAttached("background"), -1);
    EXPECT_EQ(this->tooltip->FindAttached(""), -1);
    this->tooltip->SetVisibilityMode("icon", UI::AdvancedTooltip::AlwaysHidden);
    EXPECT_EQ(this->tooltip->GetVisibilityMode("icon"), UI::AdvancedTooltip::AlwaysHidden);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(this->tooltip->GetVisibilityMode("label"), "attached child not found");
}

TEST_F(AdvancedTooltipTest, RefitsKeepTheBackgroundsSize)
{
    this->ui->ShowTooltip("Tip");
    this->FrameAt(101.0);
    this->tooltip->FitBackground();
    const rectangle first = this->tooltip->GetBackground()->GetScreenRect();
    for (int i = 0; i < 10; i++)
    {
        // If a refit added its margin to the previous result, ten rounds would pile up far beyond
        // the tolerance of 0.0001. Extents are compared, not corners.
        this->tooltip->FitBackground();
    }
    const rectangle last = this->tooltip->GetBackground()->GetScreenRect();
    EXPECT_NEAR(last.v1.x - last.v0.x, first.v1.x - first.v0.x, 1e-4f);
    EXPECT_NEAR(last.v1.y - last.v0.y, first.v1.y - first.v0.y, 1e-4f);
}

TEST_F(AdvancedTooltipTest, APendingTextShowsNoAlpha)
{
    // Without fading the alpha goes straight to its full value, so a zero can only come from the
    // pending text.
    this->ui->SetTooltipFading(false);
    this->ui->ShowTooltip("Tip");
    // The test means something only while the text's graphic is still outstanding, hence the fatal
    // check.
    ASSERT_TRUE(this->tooltip->GetLabel()->GetTextRenderer().IsDirty());
    this->FrameAt(101.0);
    EXPECT_EQ(this->LabelAlpha(), 0.0f);
    this->FrameAt(101.1);
    // One frame later the graphic is there and the label shows the 0.8 given to TooltipNode in
    // SetUp.
    EXPECT_NEAR(this->LabelAlpha(), 0.8f, 1e-5f);
}
