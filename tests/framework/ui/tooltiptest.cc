//------------------------------------------------------------------------------
//  tests/framework/ui/tooltiptest.cc
//
//  The tooltip on the recording device with scripted engine time: a tiled
//  background (alpha 1) before a text label (alpha 0.8); the fade-in on the
//  server's fade time, following the pointer at the screen edges, resizing
//  to new texts only and fading in anew after the server hid it.
//------------------------------------------------------------------------------
#include "widgetfixture.h"
#include "kernel/ntimeserver.h"
#include "ui/textlabel.h"
#include "ui/tiledlabel.h"
#include "ui/tooltip.h"

#include <gtest/gtest.h>

namespace
{
const float LabelAlpha = 0.8f;

class TooltipTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        nTimeServer::Instance()->StopTime();
        nTimeServer::Instance()->SetTime(100.0);
    }

    /// a window holding a tooltip "tooltip" whose label is 0.2 of the screen wide
    UI::Tooltip* OpenTooltip()
    {
        nTransformNode* root = this->NewUniqueResource("tooltip");
        this->TooltipNode(root->Find("canvas"), "tooltip", LabelAlpha);
        this->OpenSaved(root);
        return static_cast<UI::Tooltip*>(this->Child("tooltip", UI::Tooltip::RTTI));
    }

    /// run a GUI frame at an engine time
    void FrameAt(double t)
    {
        nTimeServer::Instance()->SetTime(t);
        this->ui->OnFrame();
    }

    /// the label's and the background's alpha
    static std::pair<float, float> Alphas(UI::Tooltip* tooltip)
    {
        return { tooltip->GetLabel()->GetTextRenderer().GetColor().w, tooltip->GetBackground()->GetColor().w };
    }

    static void ExpectAlphas(UI::Tooltip* tooltip, float fraction)
    {
        const std::pair<float, float> alphas = Alphas(tooltip);
        EXPECT_NEAR(alphas.first, LabelAlpha * fraction, 1e-5) << fraction;
        EXPECT_NEAR(alphas.second, 1.0f * fraction, 1e-5) << fraction;
    }
};
} // namespace

TEST_F(TooltipTest, FadesInOverTheServersFadeTime)
{
    UI::Tooltip* tooltip = this->OpenTooltip();
    EXPECT_FALSE(tooltip->IsVisible());
    EXPECT_EQ(this->ui->GetTooltip(), tooltip);
    this->ui->ShowTooltip("Tip");
    EXPECT_TRUE(tooltip->IsVisible());
    EXPECT_STREQ(tooltip->GetText().Get(), "Tip");
    // the first visible frame starts the fade
    this->FrameAt(101.0);
    ExpectAlphas(tooltip, 0.0f);
    this->FrameAt(101.075);
    ExpectAlphas(tooltip, 0.5f);
    this->FrameAt(101.15);
    ExpectAlphas(tooltip, 1.0f);
    this->FrameAt(102.0);
    ExpectAlphas(tooltip, 1.0f);
}

TEST_F(TooltipTest, WithoutFadingOrWithAShortFadeTheAlphasAreFullAtOnce)
{
    UI::Tooltip* tooltip = this->OpenTooltip();
    this->ui->ShowTooltip("Tip");
    this->FrameAt(101.0);
    ExpectAlphas(tooltip, 0.0f);
    this->ui->SetTooltipFading(false);
    this->FrameAt(101.01);
    ExpectAlphas(tooltip, 1.0f);

    this->ui->SetTooltipFading(true);
    this->ui->SetTooltipFadeTime(0.01);
    this->ui->HideTooltip();
    ExpectAlphas(tooltip, 0.0f);
    this->ui->ShowTooltip("Tip");
    this->FrameAt(102.0);
    ExpectAlphas(tooltip, 0.0f);
    this->FrameAt(102.0);
    ExpectAlphas(tooltip, 1.0f);
}

TEST_F(TooltipTest, StaysBesideThePointerAtTheScreenEdges)
{
    UI::Tooltip* tooltip = this->OpenTooltip();
    tooltip->SetAutoResize(false);
    this->ui->ShowTooltip("Tip");
    const struct
    {
        vector2 mouse;
        vector2 center;
    } cases[] = { { { 0.98f, 0.5f }, { 0.88f, 0.5f } },
                  { { 0.02f, 0.5f }, { 0.12f, 0.5f } },
                  { { 0.5f, 0.5f }, { 0.5f, 0.5f } },
                  // the label is 0.2/3 high: beside the pointer at the bottom edge too
                  { { 0.5f, 0.99f }, { 0.5f, 0.99f - 0.1f / 3.0f } } };
    for (const auto& c : cases)
    {
        this->ui->HandleInput(Event(Input2::InputEvent::MouseMove, c.mouse));
        this->FrameAt(101.0);
        const vector2 at = tooltip->GetLabel()->GetScreenCenter();
        EXPECT_NEAR(at.x, c.center.x, 1e-4) << c.mouse.x << ", " << c.mouse.y;
        EXPECT_NEAR(at.y, c.center.y, 1e-4) << c.mouse.x << ", " << c.mouse.y;
    }
}

TEST_F(TooltipTest, OnlyANewTextResizesTheLabelAndTheBackgroundFollows)
{
    UI::Tooltip* tooltip = this->OpenTooltip();
    this->ui->ShowTooltip("A longer tip");
    this->FrameAt(101.0);
    UI::TextLabel* label = tooltip->GetLabel();
    const vector3 resized = label->GetScale();
    // the background grows around the label
    const rectangle& r = label->GetScreenRect();
    const rectangle& b = tooltip->GetBackground()->GetCornerTile(0)->GetScreenRect();
    EXPECT_LE(b.v0.x, r.v0.x);
    EXPECT_LE(b.v0.y, r.v0.y);
    label->SetScale(vector3(resized.x * 2.0f, resized.y, resized.z));
    tooltip->SetText("A longer tip");
    EXPECT_FLOAT_EQ(label->GetScale().x, resized.x * 2.0f) << "the same text changes nothing";
    tooltip->SetText("Tip");
    EXPECT_NE(label->GetScale().x, resized.x * 2.0f);
}

TEST_F(TooltipTest, AFrameWithoutARequestHidesItAndTheNextShowingFadesInAgain)
{
    UI::Tooltip* tooltip = this->OpenTooltip();
    this->ui->ShowTooltip("Tip");
    this->ui->UpdateTooltip();
    this->FrameAt(101.0);
    this->FrameAt(101.2);
    ExpectAlphas(tooltip, 1.0f);
    // the control asks every frame: no new fade
    this->ui->ShowTooltip("Tip");
    this->ui->UpdateTooltip();
    this->FrameAt(101.3);
    ExpectAlphas(tooltip, 1.0f);
    // the pointer left: the next frame hides it
    this->ui->UpdateTooltip();
    EXPECT_FALSE(tooltip->IsVisible());
    EXPECT_FALSE(tooltip->IsShown());
    ExpectAlphas(tooltip, 0.0f);
    this->ui->ShowTooltip("Other");
    this->FrameAt(102.0);
    this->FrameAt(102.075);
    ExpectAlphas(tooltip, 0.5f);
}

TEST_F(TooltipTest, TheBackgroundIsDrawnWhileSwitchedOn)
{
    UI::Tooltip* tooltip = this->OpenTooltip();
    nTransformNode* backgroundNode = tooltip->GetBackground()->GetGfxNode();
    tooltip->OnRender();
    EXPECT_FALSE(tooltip->GetGfxNode()->IsActive()) << "hidden";
    this->ui->ShowTooltip("Tip");
    // the background was hidden at creation; while shown it is drawn unless switched off
    tooltip->OnRender();
    EXPECT_TRUE(tooltip->GetGfxNode()->IsActive());
    EXPECT_TRUE(backgroundNode->IsActive());
    tooltip->SetShowBackground(false);
    tooltip->OnRender();
    EXPECT_FALSE(backgroundNode->IsActive());
    EXPECT_TRUE(tooltip->GetLabel()->GetGfxNode()->IsActive());
}
