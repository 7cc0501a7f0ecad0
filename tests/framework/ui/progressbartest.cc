//------------------------------------------------------------------------------
//  tests/framework/ui/progressbartest.cc
//
//  The progress bar on the recording device: the rectangle, texture
//  transform and visibility each value gives for the directions and
//  anchors, the event on every set, copying and the attribute checks.
//------------------------------------------------------------------------------
#include "widgetfixture.h"
#include "scene/nshapenode.h"
#include "ui/progressbar.h"
#include "ui/textlabel.h"

#include <gtest/gtest.h>

namespace
{
class ProgressBarTest : public WidgetTest
{
protected:
    /// a window holding a bar "bar", 0.5 by 0.4 of the screen around (0.5, 0.5)
    UI::ProgressBar* OpenBar(const char* direction, const char* hAlign, const char* vAlign)
    {
        nTransformNode* root = this->NewUniqueResource("bar");
        this->AddBar(root, "bar", direction, hAlign, vAlign);
        this->OpenSaved(root);
        return static_cast<UI::ProgressBar*>(this->Child("bar", UI::ProgressBar::RTTI));
    }

    void AddBar(nTransformNode* root, const char* name, const char* direction, const char* hAlign,
                const char* vAlign)
    {
        nTransformNode* node =
            this->LabelNode(root->Find("canvas"), name, "ProgressBar", vector2(0.0f, 0.0f), vector2(1.0f, 0.6f));
        node->SetStringAttr("olGuiProgressDirection", direction);
        node->SetStringAttr("olGuiHAlignment", hAlign);
        node->SetStringAttr("olGuiVAlignment", vAlign);
    }

    static void ExpectRect(const rectangle& r, float x0, float y0, float x1, float y1)
    {
        EXPECT_NEAR(r.v0.x, x0, 1e-4);
        EXPECT_NEAR(r.v0.y, y0, 1e-4);
        EXPECT_NEAR(r.v1.x, x1, 1e-4);
        EXPECT_NEAR(r.v1.y, y1, 1e-4);
    }
};

struct ResizeCase
{
    const char* direction;
    const char* hAlign;
    const char* vAlign;
    float p;
    float rect[4];
    // u' = u * scale.x + offset.x, v' = v * scale.y + offset.y
    float texScale[2];
    float texOffset[2];
};

class ProgressBarResizeTest : public ProgressBarTest, public testing::WithParamInterface<ResizeCase>
{
};
} // namespace

TEST_P(ProgressBarResizeTest, ShrinksTowardsTheAnchorAndCropsTheTexture)
{
    const ResizeCase& c = GetParam();
    UI::ProgressBar* bar = this->OpenBar(c.direction, c.hAlign, c.vAlign);
    bar->SetProgress(c.p);
    EXPECT_TRUE(bar->IsVisible());
    ExpectRect(bar->GetScreenRect(), c.rect[0], c.rect[1], c.rect[2], c.rect[3]);
    const matrix44 m = Shape(bar)->GetMatrix(nShaderState::TextureTransform0);
    EXPECT_NEAR(m.m[0][0], c.texScale[0], 1e-6);
    EXPECT_NEAR(m.m[1][1], c.texScale[1], 1e-6);
    EXPECT_NEAR(m.m[3][0], c.texOffset[0], 1e-6);
    EXPECT_NEAR(m.m[3][1], c.texOffset[1], 1e-6);
    EXPECT_EQ(m.m[0][1], 0.0f);
    EXPECT_EQ(m.m[1][0], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressBarResizeTest, testing::Values(
    // full: the whole texture, the centre unmoved
    ResizeCase{ "Horizontal", "Center", "VCenter", 1.0f, { 0.25f, 0.3f, 0.75f, 0.7f }, { 1.0f, 1.0f }, { 0.0f, 0.0f } },
    // a quarter, the right edge kept, the rightmost quarter of the texture
    ResizeCase{ "Horizontal", "Right", "Top", 0.25f, { 0.625f, 0.3f, 0.75f, 0.7f }, { 0.25f, 1.0f }, { 0.75f, 0.0f } },
    ResizeCase{ "Horizontal", "Left", "Bottom", 0.5f, { 0.25f, 0.3f, 0.5f, 0.7f }, { 0.5f, 1.0f }, { 0.0f, 0.0f } },
    ResizeCase{ "Vertical", "Right", "Bottom", 0.25f, { 0.25f, 0.6f, 0.75f, 0.7f }, { 1.0f, 0.25f }, { 0.0f, 0.75f } },
    ResizeCase{ "Vertical", "Left", "Top", 0.5f, { 0.25f, 0.3f, 0.75f, 0.5f }, { 1.0f, 0.5f }, { 0.0f, 0.0f } },
    // a quarter of the area around the centre, the middle of the texture
    ResizeCase{ "Both", "Center", "VCenter", 0.5f, { 0.375f, 0.4f, 0.625f, 0.6f }, { 0.5f, 0.5f }, { 0.25f, 0.25f } }));

TEST_F(ProgressBarTest, ZeroHidesTheBarAndEverySetRaisesTheEvent)
{
    UI::ProgressBar* bar = this->OpenBar("Horizontal", "Left", "VCenter");
    EXPECT_FALSE(bar->IsVisible());
    bar->SetProgress(0.5f);
    EXPECT_TRUE(bar->IsVisible());
    bar->SetProgress(0.5f);
    bar->SetProgress(0.0f);
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(this->log->names, (std::vector<std::string>{ "PB_PROGRESS", "PB_PROGRESS", "PB_PROGRESS" }));
    // the size a hidden bar kept is recomputed when it shows again
    bar->SetProgress(0.25f);
    ExpectRect(bar->GetScreenRect(), 0.25f, 0.3f, 0.375f, 0.7f);
}

TEST_F(ProgressBarTest, CopyGivesTheValueAndAnchorsButNotTheDirection)
{
    nTransformNode* root = this->NewUniqueResource("bars");
    this->AddBar(root, "source", "Horizontal", "Right", "VCenter");
    this->AddBar(root, "target", "Vertical", "Left", "Top");
    this->OpenSaved(root);
    auto* source = static_cast<UI::ProgressBar*>(this->Child("source", UI::ProgressBar::RTTI));
    auto* target = static_cast<UI::ProgressBar*>(this->Child("target", UI::ProgressBar::RTTI));
    source->SetProgress(0.5f);
    source->CopyTo(target);
    EXPECT_EQ(target->GetProgress(), 0.5f);
    EXPECT_EQ(target->GetDirection(), UI::ProgressBar::Vertical);
    // the copied value was applied with the target's own anchors: top kept
    ExpectRect(target->GetScreenRect(), 0.25f, 0.3f, 0.75f, 0.5f);
    // later values use the copied anchors: a vertical bar ignores the right anchor
    target->SetProgress(0.25f);
    ExpectRect(target->GetScreenRect(), 0.25f, 0.45f, 0.75f, 0.55f);
}

TEST_F(ProgressBarTest, ValuesAndAttributesAreChecked)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(this->OpenBar("horizontal", "Left", "Top"),
                 "Can't convert ProgressBar Direction String to valid direction");
    UI::ProgressBar* bar = this->OpenBar("Both", "Left", "Top");
    EXPECT_DEATH(bar->SetProgress(1.01f), "p >= 0.f && p <= 1.f");
    EXPECT_DEATH(bar->SetProgress(-0.01f), "p >= 0.f && p <= 1.f");
}

TEST_F(ProgressBarTest, ThePercentageGoesToTheTextLabel)
{
    nTransformNode* root = this->NewUniqueResource("percent");
    this->AddBar(root, "bar", "Horizontal", "Left", "VCenter");
    this->TextLabelNode(root->Find("canvas"), "percent", vector2(0.0f, -1.0f), vector2(0.5f, 0.2f), 1.0f)
        ->SetBoolAttr("olGuiLocalize", true);
    this->OpenSaved(root);
    auto* bar = static_cast<UI::ProgressBar*>(this->Child("bar", UI::ProgressBar::RTTI));
    auto* percent = static_cast<UI::TextLabel*>(this->Child("percent", UI::TextLabel::RTTI));
    EXPECT_EQ(bar->GetProgressText(), nullptr);
    bar->SetProgressText(percent);
    EXPECT_EQ(bar->GetProgressText(), percent);
    // a percentage is no locale id
    EXPECT_FALSE(percent->GetTextRenderer().GetLocalize());
    const struct
    {
        float p;
        const char* text;
    } steps[] = { { 0.0f, "  0%" }, { 0.5f, " 50%" }, { 0.5f, " 50%" }, { 0.07f, "  7%" }, { 1.0f, "100%" } };
    for (const auto& step : steps)
    {
        bar->SetProgress(step.p);
        EXPECT_STREQ(percent->GetText().Get(), step.text) << step.p;
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(bar->SetProgressText(nullptr), "progText");
}
