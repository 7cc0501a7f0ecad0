//------------------------------------------------------------------------------
//  tests/framework/ui/textviewtest.cc
//
//  The text view: lines are clones of the hidden template, one text line
//  high, laid out one below the other, coloured and removed by name.
//------------------------------------------------------------------------------
#include "eventlog.h"
#include "ui/textlabel.h"
#include "ui/textview.h"
#include "util/textrenderer.h"
#include "layoutfixture.h"

#include <gtest/gtest.h>

namespace
{
// Opens a window holding one text view and checks what adding and removing lines does to its
// items. Each test calls OpenView first, which builds and opens the node tree, then drives the
// view directly and reads the lines back by index through Line. Index 0 is the oldest line still
// in the view.
const rectangle ViewArea(vector2(0.2f, 0.2f), vector2(0.8f, 0.6f));

UI::TextLabel*
Line(UI::TextView* view, int index)
{
    // The cast is unchecked: it relies on the item being a text label, as the clones of the
    // template are.
    return static_cast<UI::TextLabel*>(view->GetItem(index));
}
} // namespace

class TextViewTest : public LayoutWidgetTest
{
protected:
    UI::TextView* OpenView()
    {
        nTransformNode* root = this->NewUniqueResource("textview");
        nTransformNode* node = this->Container(root->Find("canvas"), "view", "TextView", ViewArea);
        this->SliderNode(node, "slider", rectangle(vector2(0.8f, 0.25f), vector2(0.85f, 0.55f)));
        this->Leaf(node, "rect", "Label", ViewArea);
        // This node lies below the view and is 0.3 wide, half the view's 0.6, so a template as
        // wide as the view shows that it was fitted.
        this->TextLabelNode(node, "line", rectangle(vector2(0.2f, 0.85f), vector2(0.5f, 0.9f)), "template");
        this->OpenAndLog(root);
        UI::Element* view = this->Child("view");
        // An EXPECT, since gtest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(view && view->IsA(UI::TextView::RTTI));
        return static_cast<UI::TextView*>(view);
    }
};

TEST_F(TextViewTest, TemplateIsHiddenAndFittedToTheItemArea)
{
    UI::TextView* view = this->OpenView();
    ASSERT_NE(view->GetTemplate(), nullptr);
    EXPECT_FALSE(view->GetTemplate()->IsVisible());
    EXPECT_TRUE(view->GetTemplate()->GetTextRenderer().GetWordBreak());
    EXPECT_NEAR(view->GetTemplate()->GetScreenRect().Width(), ViewArea.Width(), LayoutTolerance);
    EXPECT_EQ(view->GetNumItems(), 0);
}

TEST_F(TextViewTest, EmptyLineShowsABlankOneLineHigh)
{
    UI::TextView* view = this->OpenView();
    view->AddLine("", "empty");
    view->AddLine("A", "letter");
    view->OnRender();
    ASSERT_EQ(view->GetNumItems(), 2);
    EXPECT_EQ(Line(view, 0)->GetText(), " ");
    EXPECT_TRUE(Line(view, 0)->IsVisible());
    float height = Line(view, 0)->GetScreenRect().Height();
    EXPECT_GT(height, 0.0f);
    EXPECT_NEAR(height, Line(view, 1)->GetScreenRect().Height(), LayoutTolerance);
    EXPECT_NEAR(Line(view, 0)->GetScreenRect().v0.y, ViewArea.v0.y, LayoutTolerance);
    // The second line starts where the first ends, at 0.2 plus one line height.
    EXPECT_NEAR(Line(view, 1)->GetScreenRect().v0.y, ViewArea.v0.y + height, LayoutTolerance);
}

TEST_F(TextViewTest, RemoveItemRemovesTheFirstLineOfTheName)
{
    UI::TextView* view = this->OpenView();
    view->AddLine("first", "same");
    view->AddLine("second", "same");
    view->RemoveItem("same");
    ASSERT_EQ(view->GetNumItems(), 1);
    // Had the newer line gone instead, index 0 would read "first".
    EXPECT_EQ(Line(view, 0)->GetText(), "second");
}

TEST_F(TextViewTest, AppendTextColoursTheNewLine)
{
    UI::TextView* view = this->OpenView();
    const vector4 red(1.0f, 0.0f, 0.0f, 1.0f);
    view->AppendText("alert", red, "a");
    const vector4& c = Line(view, 0)->GetTextRenderer().GetColor();
    EXPECT_EQ(c.x, 1.0f);
    EXPECT_EQ(c.y, 0.0f);
    EXPECT_EQ(c.w, 1.0f);
    EXPECT_EQ(Line(view, 0)->GetText(), "alert");
}
