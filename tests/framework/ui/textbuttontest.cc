//------------------------------------------------------------------------------
//  tests/framework/ui/textbuttontest.cc
//
//  The text button on the recording device at 1024 x 768: the colours and
//  transparencies its attributes give the states, the caption following the
//  state shown, toggle mode and resizing to the caption.
//------------------------------------------------------------------------------
#include "eventlog.h"
#include "guifixture.h"
#include "scene/nshapenode.h"
#include "ui/canvas.h"
#include "ui/textbutton.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace
{
// The two tables are parallel: one index gives the child node of a state and the suffix of its
// attributes, so index 2 means the node "mouseover" and "olGuiColorMouseOver". The tests also pass
// UI::Button::Normal, Pressed and MouseOver as this index, so the order has to agree with that
// enum.
const char* const StateNodes[] = { "normal", "pressed", "mouseover", "disabled" };
const char* const StateNames[] = { "Normal", "Pressed", "MouseOver", "Disabled" };

// Each test calls OpenButton, which builds and saves a resource, opens a window on it and sets
// window, log and button. The tests then drive the button by hand through its mouse handlers and
// OnFrame and read back the shape nodes, the text renderer and the log.
class TextButtonTest : public GuiTest
{
protected:
    // The size is set before the base SetUp so that it is in place when that runs. The resize test
    // multiplies by the same 1024 and 768, so these numbers must change together.
    void SetUp() override
    {
        this->displayWidth = 1024;
        this->displayHeight = 768;
        GuiTest::SetUp();
    }

    /// a window holding a text button; the first state's background transparency is 0
    void OpenButton(bool alphaPerState, bool showBackground)
    {
        // The counter gives each call its own resource name, because one test opens two buttons in
        // a row.
        static int run = 0;
        run++;
        const std::string resource = "textbuttons" + std::to_string(run);
        nTransformNode* root = this->NewResource(resource.c_str());
        nTransformNode* node =
            this->GuiNode(root->Find("canvas"), "button", "TextButton", vector2(0.0f, 0.0f), vector2(0.5f, 0.25f));
        node->SetStringAttr("olGuiEvent", "Clicked");
        node->SetBoolAttr("olGuiShowBackground", showBackground);
        node->SetStringAttr("olGuiText", "Go");
        node->SetBoolAttr("olGuiLocalize", false);
        node->SetBoolAttr("olGuiWordBreak", false);
        node->SetStringAttr("olGuiTypeFace", "Arial");
        node->SetStringAttr("olGuiFilePath", "");
        node->SetIntAttr("olGuiHeight", 12);
        node->SetStringAttr("olGuiWeight", "Normal");
        node->SetBoolAttr("olGuiItalic", false);
        node->SetBoolAttr("olGuiUnderline", false);
        node->SetBoolAttr("olGuiAntiAliased", false);
        node->SetStringAttr("olGuiHAlignment", "Center");
        node->SetStringAttr("olGuiVAlignment", "VCenter");
        // This is the common transparency, used for all four states when "olGuiAlphaNormal" is
        // absent.
        node->SetFloatAttr("olGuiAlpha", 0.5f);
        for (int state = 0; state < 4; state++)
        {
            const std::string name = StateNames[state];
            // The red part, 0.1 times the state, tells the states apart in the checks. The fourth
            // part is 0 here and is replaced by the alpha attribute when the button reads its
            // colours.
            node->SetVector4Attr(("olGuiColor" + name).c_str(), vector4(0.1f * state, 0.2f, 0.3f, 0.0f));
            // Without alphaPerState only the normal state lacks its alpha; the others still get
            // 0.25, 0.5 and 0.75, so a test can show that these are then ignored.
            if (alphaPerState || (state > 0))
            {
                node->SetFloatAttr(("olGuiAlpha" + name).c_str(), 0.25f * state);
            }
            nTransformNode* visual =
                this->GuiNode(node, StateNodes[state], nullptr, vector2(0.0f, 0.0f), vector2(0.5f, 0.25f));
            // New creates the shape below the current node, so the visual is pushed first and
            // popped again to keep the stack balanced.
            this->kernel->PushCwd(visual);
            nShapeNode* shape = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "shape"));
            this->kernel->PopCwd();
            shape->SetTexture(nShaderState::DiffMap0, "textures:system/white.dds");
            // The four shapes get 0, 0.2, 0.4 and 0.6; the 0 of the normal state is the special
            // case of the hidden background test.
            shape->SetFloat(nShaderState::MatTransparency, 0.2f * state);
        }
        // The window is opened by resource name, so the node tree has to be saved first.
        this->Save(root);
        this->window = this->OpenWindow(resource.c_str());
        this->log = EventLog::Create();
        this->window->SetEventHandler(this->log);
        UI::Element* element = this->window->GetCanvas()->FindChildElement("button");
        // A failed check returns from here before the cast, so button is never set to an element
        // of another type.
        ASSERT_TRUE(element && element->IsA(UI::TextButton::RTTI));
        this->button = static_cast<UI::TextButton*>(element);
    }

    // A test may have closed its window already and set it to null, hence the check. The window
    // and the log are released before the base is torn down.
    void TearDown() override
    {
        if (this->window.isvalid())
        {
            this->window->Close();
            this->window = nullptr;
        }
        this->log = nullptr;
        GuiTest::TearDown();
    }

    nShapeNode* Shape(int state) const
    {
        return static_cast<nShapeNode*>(this->button->GetGfxNode()->Find(StateNodes[state])->Find("shape"));
    }

    /// true when a state's shape node shows the caption texture
    bool ShowsCaption(int state) const
    {
        // The caption counts as shown when the DiffMap1 texture of the state's shape has the name
        // of the renderer's texture. If either is missing the answer is false, not a crash.
        nTexture2* texture = this->button->GetTextRenderer().GetTextTexture();
        const char* bound = this->Shape(state)->GetTexture(nShaderState::DiffMap1);
        return texture && bound && (std::string(bound) == texture->GetName());
    }

    // Points in screen coordinates from 0 to 1: the first hits the button in the middle of the
    // display, the second misses it.
    const vector2 inside{ 0.5f, 0.5f };
    const vector2 outside{ 0.05f, 0.05f };
    Ptr<UI::Window> window;
    Ptr<EventLog> log;
    // Found in the window's canvas by OpenButton and not reference counted here, so it must not be
    // used once the window is closed.
    UI::TextButton* button = nullptr;
};
} // namespace

// With an alpha for the normal state each state keeps its own; without it the common 0.5 applies
// even to states that have one. The red part is checked too, since the colours stay per state in
// both cases.
TEST_F(TextButtonTest, PerStateAlphasOnlyWithTheNormalOne)
{
    const struct
    {
        bool alphaPerState;
        float alphas[4];
    } cases[] = { { true, { 0.0f, 0.25f, 0.5f, 0.75f } }, { false, { 0.5f, 0.5f, 0.5f, 0.5f } } };
    for (const auto& c : cases)
    {
        this->OpenButton(c.alphaPerState, true);
        for (int state = 0; state < 4; state++)
        {
            const vector4& color = this->button->GetTextColor(state);
            EXPECT_FLOAT_EQ(color.x, 0.1f * state);
            EXPECT_FLOAT_EQ(color.w, c.alphas[state]) << c.alphaPerState << " state " << state;
        }
        // Closing here lets the second pass open a fresh window, and the null pointer tells
        // TearDown that nothing is left to close.
        this->window->Close();
        this->window = nullptr;
    }
}

TEST_F(TextButtonTest, AHiddenBackgroundComesBackWithTheRecordedTransparency)
{
    this->OpenButton(false, false);
    for (int state = 0; state < 4; state++)
    {
        EXPECT_EQ(this->Shape(state)->GetFloat(nShaderState::MatTransparency), 0.0f) << state;
    }
    // a node transparency of 0 was recorded as opaque
    EXPECT_EQ(this->button->GetBackgroundTransparency(UI::Button::Normal), 1.0f);
    // Showing the background again writes the recorded values back to the nodes: 1 for the normal
    // state, whose 0 was recorded as 1, and the unchanged 0.2 for the pressed one.
    this->button->SetShowBackground(true);
    EXPECT_EQ(this->Shape(UI::Button::Normal)->GetFloat(nShaderState::MatTransparency), 1.0f);
    EXPECT_FLOAT_EQ(this->Shape(UI::Button::Pressed)->GetFloat(nShaderState::MatTransparency), 0.2f);
}

TEST_F(TextButtonTest, TheCaptionFollowsTheStateInTheSameFrame)
{
    this->OpenButton(true, true);
    this->button->OnFrame();
    EXPECT_TRUE(this->ShowsCaption(UI::Button::Normal));
    EXPECT_FLOAT_EQ(this->button->GetTextRenderer().GetColor().x, 0.0f);
    this->button->OnMouseMove(this->inside);
    // One OnFrame after the move has to switch the state, bind the caption to the new shape and
    // render it in the new colour: red 0.1 * 2 = 0.2 and alpha 0.25 * 2 = 0.5. A renderer still
    // dirty afterwards would show the old colour for a frame.
    this->button->OnFrame();
    EXPECT_EQ(this->button->GetVisualState(), (int)UI::Button::MouseOver);
    EXPECT_TRUE(this->ShowsCaption(UI::Button::MouseOver));
    EXPECT_FLOAT_EQ(this->button->GetTextRenderer().GetColor().x, 0.2f);
    EXPECT_FLOAT_EQ(this->button->GetTextRenderer().GetColor().w, 0.5f);
    EXPECT_FALSE(this->button->GetTextRenderer().IsDirty());
    // no mouse-over event, unlike the plain button
    EXPECT_TRUE(this->log->names.empty());
}

// The press is not consumed but the release is, and the release raises the event. The first click
// leaves the button pressed even with the mouse outside; the second lets it go, and as the mouse
// is still inside it shows the mouse-over state.
TEST_F(TextButtonTest, AToggleStaysPressedUntilTheNextClick)
{
    this->OpenButton(true, true);
    this->button->SetToggle(true);
    this->button->OnMouseMove(this->inside);
    EXPECT_FALSE(this->button->OnLeftButtonDown(this->inside));
    EXPECT_TRUE(this->button->OnLeftButtonUp(this->inside));
    this->button->OnMouseMove(this->outside);
    this->button->OnFrame();
    EXPECT_EQ(this->button->GetVisualState(), (int)UI::Button::Pressed);
    EXPECT_TRUE(this->ShowsCaption(UI::Button::Pressed));
    EXPECT_EQ(this->log->names, (std::vector<std::string>{ "Clicked" }));
    this->button->OnMouseMove(this->inside);
    this->button->OnLeftButtonDown(this->inside);
    this->button->OnLeftButtonUp(this->inside);
    this->button->OnFrame();
    EXPECT_EQ(this->button->GetVisualState(), (int)UI::Button::MouseOver);
    EXPECT_EQ(this->log->names.size(), 2u);
}

TEST_F(TextButtonTest, ResizeToTextFillsWholeGridCells)
{
    this->OpenButton(true, true);
    // Scale and rectangle are copied before the resize, as both are needed to work out the new
    // size afterwards.
    const vector3 before = this->button->GetScale();
    const rectangle r = this->button->GetScreenRect();
    this->button->ResizeToText(64, 8);
    // the pixel-snapped rectangle scaled as the node was: whole cells of 64 x 8 pixels
    const vector3 after = this->button->GetScale();
    // The new width in cells is the old width in pixels times the change of scale, divided by the
    // cell. A rectangle 256 pixels wide whose x scale fell to a quarter would be 64 pixels, or 1
    // column.
    const float columns = after.x / before.x * (r.v1.x - r.v0.x) * 1024.0f / 64.0f;
    const float rows = after.y / before.y * (r.v1.y - r.v0.y) * 768.0f / 8.0f;
    EXPECT_GE(columns, 1.0f - 1e-3f);
    EXPECT_NEAR(columns, std::round(columns), 1e-3);
    EXPECT_NEAR(rows, std::round(rows), 1e-3);
    // The size changed, so the caption has to be rendered again.
    EXPECT_TRUE(this->button->GetTextRenderer().IsDirty());
}
