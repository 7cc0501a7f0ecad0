//------------------------------------------------------------------------------
//  tests/framework/ui/textlabeltest.cc
//
//  The text label on the recording device: the settings its attributes give
//  the renderer, the background it shows or hides, rendering on visible
//  frames only, resizing to the text, copying and a text node that is
//  missing.
//------------------------------------------------------------------------------
#include "guifixture.h"
#include "scene/nshapenode.h"
#include "ui/canvas.h"
#include "ui/textlabel.h"
#include "util/textutil.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
/// what a test changes of the default text label resource
struct LabelSetup
{
    bool withNormal = true;
    // Has an effect only together with withNormal, since the text node is created below "normal".
    bool withTextNode = true;
    // When false the attribute is left out rather than set to false, so the tests cover its
    // absence.
    bool withShadow = false;
    bool showBackground = false;
    // A value of 0 is the special case: the label records it as fully opaque, while 0.75 is
    // recorded as it is.
    float transparency = 0.0f;
    const char* text = "Hi";
};

// OpenLabels saves a resource with one label and opens a window on it. Frames pass only where a
// test calls OnFrame, so what loading set up can be read before anything is rendered.
class TextLabelTest : public GuiTest
{
protected:
    /// a window holding a text label "label"
    void OpenLabels(const LabelSetup& setup)
    {
        // Gives each call its own resource name.
        static int run = 0;
        run++;
        const std::string resource = "textlabels" + std::to_string(run);
        nTransformNode* root = this->NewResource(resource.c_str());
        this->NewLabel(root->Find("canvas"), "label", vector2(0.0f, 0.5f), setup);
        this->Save(root);
        this->window = this->OpenWindow(resource.c_str());
        this->label = this->Find("label");
    }

    void NewLabel(nRoot* canvas, const char* name, const vector2& center, const LabelSetup& setup)
    {
        nTransformNode* node = this->GuiNode(canvas, name, "TextLabel", center, vector2(1.0f, 0.25f));
        node->SetStringAttr("olGuiText", setup.text);
        node->SetBoolAttr("olGuiLocalize", false);
        node->SetBoolAttr("olGuiWordBreak", false);
        node->SetBoolAttr("olGuiShowBackground", setup.showBackground);
        node->SetStringAttr("olGuiTypeFace", "Arial");
        node->SetStringAttr("olGuiFilePath", "");
        node->SetIntAttr("olGuiHeight", 12);
        node->SetStringAttr("olGuiWeight", "Bold");
        node->SetBoolAttr("olGuiItalic", false);
        node->SetBoolAttr("olGuiUnderline", false);
        node->SetBoolAttr("olGuiAntiAliased", true);
        node->SetStringAttr("olGuiHAlignment", "Center");
        node->SetStringAttr("olGuiVAlignment", "Top");
        // The fourth part is 0 here; the alpha attribute below replaces it, so the renderer ends
        // up with 0.5.
        node->SetVector4Attr("olGuiColor", vector4(0.25f, 0.5f, 0.75f, 0.0f));
        node->SetFloatAttr("olGuiAlpha", 0.5f);
        if (setup.withShadow)
        {
            node->SetBoolAttr("olGuiShadow", true);
        }
        // New creates nodes below the current one, so the pushes nest: quad and "normal" go below
        // the label, "text" below "normal". Each push needs its pop, also when the inner nodes are
        // left out.
        this->kernel->PushCwd(node);
        nShapeNode* quad = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "quad"));
        quad->SetTexture(nShaderState::DiffMap0, "textures:system/white.dds");
        if (setup.withNormal)
        {
            this->kernel->PushCwd(this->kernel->New("ntransformnode", "normal"));
            if (setup.withTextNode)
            {
                nShapeNode* text = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "text"));
                text->SetFloat(nShaderState::MatTransparency, setup.transparency);
            }
            this->kernel->PopCwd();
        }
        this->kernel->PopCwd();
    }

    // It returns a value, so it has to use EXPECT, as gtest's ASSERT needs a void function.
    UI::TextLabel* Find(const char* name) const
    {
        UI::Element* element = this->window->GetCanvas()->FindChildElement(name);
        EXPECT_TRUE(element && element->IsA(UI::TextLabel::RTTI)) << name;
        return static_cast<UI::TextLabel*>(element);
    }

    void TearDown() override
    {
        // The window is still null here in a test that never opened one itself, such as the death
        // test.
        if (this->window.isvalid())
        {
            this->window->Close();
            this->window = nullptr;
        }
        GuiTest::TearDown();
    }

    // Takes the label as a parameter, so a clone's node can be looked at too. The label must have
    // both child nodes.
    nShapeNode* TextNode(UI::TextLabel* l) const
    {
        return static_cast<nShapeNode*>(l->GetGfxNode()->Find("normal")->Find("text"));
    }

    static void ExpectVector(const vector4& v, const vector4& e)
    {
        EXPECT_NEAR(v.x, e.x, 1e-6);
        EXPECT_NEAR(v.y, e.y, 1e-6);
        EXPECT_NEAR(v.z, e.z, 1e-6);
        EXPECT_NEAR(v.w, e.w, 1e-6);
    }

    Ptr<UI::Window> window;
    // Belongs to the window's canvas and is not counted here, so it is valid only while the window
    // is open.
    UI::TextLabel* label = nullptr;
};
} // namespace

// Read straight after loading: the strings "Bold", "Center" and "Top" have become their enum
// values, alpha has become the fourth part of the colour, and the renderer is dirty because no
// frame has passed.
TEST_F(TextLabelTest, AttributesSetTheRenderer)
{
    this->OpenLabels(LabelSetup());
    Util::TextRenderer& r = this->label->GetTextRenderer();
    EXPECT_STREQ(r.GetText().Get(), "Hi");
    EXPECT_FALSE(r.GetLocalize());
    EXPECT_EQ(r.GetFontHeight(), 12);
    EXPECT_EQ(r.GetFontWeight(), (int)Util::TextUtil::Bold);
    EXPECT_TRUE(r.GetAntiAliased());
    EXPECT_EQ(r.GetHAlignment(), (int)Util::TextUtil::Center);
    EXPECT_EQ(r.GetVAlignment(), (int)Util::TextUtil::Top);
    // the renderer's own default is a shadow; the attribute's absence means none
    EXPECT_FALSE(r.GetShadow());
    ExpectVector(r.GetColor(), vector4(0.25f, 0.5f, 0.75f, 0.5f));
    EXPECT_TRUE(r.IsDirty());
}

TEST_F(TextLabelTest, AHiddenBackgroundIsTransparentAndTakesTheTextColour)
{
    LabelSetup setup;
    setup.withShadow = true;
    this->OpenLabels(setup);
    EXPECT_TRUE(this->label->GetTextRenderer().GetShadow());
    // The same node is read throughout the test, so each change of the label shows in its
    // transparency.
    nShapeNode* text = this->TextNode(this->label);
    EXPECT_EQ(text->GetFloat(nShaderState::MatTransparency), 0.0f);
    // With the background hidden, the label's own colour is the text colour including its alpha.
    ExpectVector(this->label->GetColor(), vector4(0.25f, 0.5f, 0.75f, 0.5f));
    // a transparency of 0 on the node is recorded as fully opaque
    EXPECT_EQ(this->label->GetBackgroundAlpha(), 1.0f);
    this->label->SetShowBackground(true);
    EXPECT_EQ(text->GetFloat(nShaderState::MatTransparency), 1.0f);
    // While the background is shown, a new alpha reaches the node at once.
    this->label->SetBackgroundAlpha(0.25f);
    EXPECT_EQ(text->GetFloat(nShaderState::MatTransparency), 0.25f);
    // with the background shown the quad keeps its colour
    this->label->SetTextColor(vector4(1.0f, 0.0f, 0.0f, 1.0f));
    ExpectVector(this->label->GetColor(), vector4(0.25f, 0.5f, 0.75f, 0.5f));
    // Hiding sets the node to 0 again, whatever alpha was given before.
    this->label->SetShowBackground(false);
    EXPECT_EQ(text->GetFloat(nShaderState::MatTransparency), 0.0f);
}

// The counterpart of the hidden case: a value other than 0 is left on the node and recorded
// unchanged.
TEST_F(TextLabelTest, AShownBackgroundKeepsTheNodesTransparency)
{
    LabelSetup setup;
    setup.showBackground = true;
    setup.transparency = 0.75f;
    this->OpenLabels(setup);
    EXPECT_EQ(this->TextNode(this->label)->GetFloat(nShaderState::MatTransparency), 0.75f);
    EXPECT_EQ(this->label->GetBackgroundAlpha(), 0.75f);
}

TEST_F(TextLabelTest, OnlyVisibleFramesRenderTheText)
{
    this->OpenLabels(LabelSetup());
    this->label->SetVisible(false);
    // A frame of a hidden label does nothing: the text stays dirty and no texture is created. The
    // first frame after it becomes visible creates the texture and binds it to the text node.
    this->label->OnFrame();
    EXPECT_TRUE(this->label->GetTextRenderer().IsDirty());
    EXPECT_EQ(this->label->GetTextRenderer().GetTextTexture(), nullptr);
    this->label->SetVisible(true);
    this->label->OnFrame();
    EXPECT_FALSE(this->label->GetTextRenderer().IsDirty());
    nTexture2* texture = this->label->GetTextRenderer().GetTextTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_STREQ(this->TextNode(this->label)->GetTexture(nShaderState::DiffMap1), texture->GetName());
    // the label covers 32 x 8 pixels of the 64 x 48 display
    EXPECT_EQ(texture->GetWidth(), 32);
    EXPECT_EQ(texture->GetHeight(), 8);
    // New text only marks the renderer dirty; rendering waits for the next frame.
    this->label->SetText("Ho");
    EXPECT_TRUE(this->label->GetTextRenderer().IsDirty());
}

TEST_F(TextLabelTest, ResizeToTextRoundsUpToThePixelGrid)
{
    this->OpenLabels(LabelSetup());
    this->label->ResizeToText(8, 4);
    const rectangle& r = this->label->GetScreenRect();
    // The width in cells of 8 pixels: a rectangle covering 0.25 of the display would be 16 of its
    // 64 pixels, which is 2 cells. At least one cell is required and the result must be whole
    // within 0.001.
    const float width = (r.v1.x - r.v0.x) * 64.0f / 8.0f;
    const float height = (r.v1.y - r.v0.y) * 48.0f / 4.0f;
    EXPECT_GE(width, 1.0f - 1e-3f);
    EXPECT_NEAR(width, std::round(width), 1e-3);
    EXPECT_NEAR(height, std::round(height), 1e-3);
    EXPECT_TRUE(this->label->GetTextRenderer().IsDirty());
    // an empty text gets 0.01 a side
    this->label->SetText("");
    // A grid of 0 by 0 is accepted and does not round to pixels: 0.01 of the 64 pixel width is
    // 0.64 of a pixel.
    this->label->ResizeToText(0, 0);
    EXPECT_NEAR(this->label->GetScreenRect().v1.x - this->label->GetScreenRect().v0.x, 0.01f, 1e-4);
    EXPECT_NEAR(this->label->GetScreenRect().v1.y - this->label->GetScreenRect().v0.y, 0.01f, 1e-4);
}

TEST_F(TextLabelTest, ResizeToTextKeepsTheScaleOfACollapsedSide)
{
    this->OpenLabels(LabelSetup());
    const vector3 scale = this->label->GetScale();
    // With an x scale of 0 the label has no width, so a factor of wanted over present width would
    // divide by zero. The side has to stay at exactly 0, while the other is still resized to a
    // finite, positive scale.
    this->label->SetScale(vector3(0.0f, scale.y, scale.z));
    this->label->ResizeToText(0, 0);
    const vector3 resized = this->label->GetScale();
    EXPECT_EQ(resized.x, 0.0f);
    EXPECT_TRUE(std::isfinite(resized.y));
    EXPECT_GT(resized.y, 0.0f);
}

TEST_F(TextLabelTest, AClonesCopyGetsTheTextSettingsAndTheBackground)
{
    LabelSetup setup;
    setup.showBackground = true;
    setup.transparency = 0.5f;
    this->OpenLabels(setup);
    // These settings are changed after loading and differ from the attributes, so the clone can
    // only have them from the label itself.
    this->label->SetText("copied");
    this->label->SetFontWeight("Thin");
    this->label->SetBorders(vector4(0.01f, 0.02f, 0.03f, 0.04f));
    this->label->SetMultiLine(true);
    this->label->SetShadow(true);
    // Hidden last, so the clone has to take over two things: the node's present 0 and the recorded
    // 0.5 it would show again.
    this->label->SetShowBackground(false);
    // Cloned without a parent, so the copy is reached through the returned pointer and not through
    // the canvas.
    UI::Element* element = this->label->Clone("copy", nullptr);
    ASSERT_TRUE(element->IsA(UI::TextLabel::RTTI));
    UI::TextLabel* copy = static_cast<UI::TextLabel*>(element);
    const Util::TextRenderer& r = copy->GetTextRenderer();
    EXPECT_STREQ(r.GetText().Get(), "copied");
    EXPECT_EQ(r.GetFontWeight(), (int)Util::TextUtil::Thin);
    EXPECT_EQ(r.GetBorders().w, 0.04f);
    EXPECT_TRUE(r.GetMultiLine());
    EXPECT_TRUE(r.GetShadow());
    EXPECT_FALSE(copy->GetShowBackground());
    EXPECT_EQ(copy->GetBackgroundAlpha(), 0.5f);
    EXPECT_EQ(this->TextNode(copy)->GetFloat(nShaderState::MatTransparency), 0.0f);
}

TEST_F(TextLabelTest, ATextLabelWithoutTextNodeNamesItself)
{
    // The threadsafe style runs the test again from its start in a new process for each statement
    // that dies. The parent process never runs OpenLabels itself, so its window stays null.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    LabelSetup noNormal;
    noNormal.withNormal = false;
    EXPECT_DEATH(this->OpenLabels(noNormal), "text label 'label' needs a child 'normal'");
    // A "normal" without a text node must fail with the same message as a missing "normal". The
    // message carries the label's name, so the broken node can be found in a resource.
    LabelSetup emptyNormal;
    emptyNormal.withTextNode = false;
    EXPECT_DEATH(this->OpenLabels(emptyNormal), "text label 'label' needs a child 'normal'");
}
