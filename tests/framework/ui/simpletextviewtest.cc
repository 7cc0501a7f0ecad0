//------------------------------------------------------------------------------
//  tests/framework/ui/simpletextviewtest.cc
//
//  The simple text view: the newest 25 laid-out lines, scrolling by lines
//  within the buffer, the slider shown only when the lines overflow, and
//  the knob's drag taking precedence over the game's scrolling.
//------------------------------------------------------------------------------
#include "eventlog.h"
#include "layoutfixture.h"
#include "ui/simpletextview.h"
#include "ui/slider.h"
#include "ui/textlabel.h"
#include "util/textrenderer.h"
#include "util/textutil.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
/// the text of a laid-out line
std::string
Text(const Util::TextLine& line)
{
    // A laid-out line may be split into several fragments, so the text is their concatenation in
    // order. A line without fragments gives an empty string.
    std::string text;
    for (IndexT i = 0; i < line.GetFragments().Size(); i++)
    {
        text += line.GetFragments()[i].GetText().Get();
    }
    return text;
}
} // namespace

// Each test opens its own view, sized in measured units rather than fixed screen sizes. SetUp
// measures the line height and the width of Word once, and OpenLines turns these into a label that
// holds a wanted number of lines. The tests then compare two sides: the view's buffer through
// GetLine, and what really reached the label through Shown.
class SimpleTextViewTest : public LayoutWidgetTest
{
protected:
    void SetUp() override
    {
        this->displayWidth = 1024;
        this->displayHeight = 768;
        LayoutWidgetTest::SetUp();
        // This view serves only for measuring. Its size doesn't matter to the tests, as they open
        // their own after it is closed.
        UI::SimpleTextView* probe = this->OpenView(0.3f, 0.5f);
        this->lineHeight = probe->GetLineHeight();
        probe->GetTextLabel()->SetText(Word);
        this->wordWidth = probe->GetTextLabel()->GetTextExtent(false, 0, -1).x;
        this->window->Close();
        // A fatal failure in SetUp keeps the test body from running. With a zero measure OpenLines
        // would ask for a label without any extent, and the line counts below would mean nothing.
        ASSERT_GT(this->lineHeight, 0.0f);
        ASSERT_GT(this->wordWidth, 0.0f);
    }

    /// a view whose label has a screen width and height
    UI::SimpleTextView* OpenView(float width, float height)
    {
        nTransformNode* root = this->NewUniqueResource("simpletextview");
        // The size is given as a width and height, but the rectangle wants two corners, so the top
        // left offset of 0.1 is added to both. The label gets the same area as the view, which
        // makes the height passed in the one that decides how many lines fit.
        const rectangle area(vector2(0.1f, 0.1f), vector2(0.1f + width, 0.1f + height));
        nTransformNode* node = this->Container(root->Find("canvas"), "view", "SimpleTextView", area);
        this->SliderNode(node, "SimpleTextViewSlider", rectangle(vector2(0.85f, 0.15f), vector2(0.88f, 0.45f)));
        // The alignments are deliberately not the ones the view needs, so that the creation test
        // can tell a forced layout from one merely taken over from the resource.
        this->TextLabelNode(node, "SimpleTextViewLabel", area, "label", "Center", "VCenter");
        this->OpenAndLog(root);
        UI::Element* view = this->Child("view");
        EXPECT_TRUE(view && view->IsA(UI::SimpleTextView::RTTI));
        return static_cast<UI::SimpleTextView*>(view);
    }

    /// a view showing a number of lines, wide enough for several words
    UI::SimpleTextView* OpenLines(int numLines)
    {
        // The spare half line keeps the count away from a rounding edge. For 10 lines the label is
        // 10.5 line heights high, so a small float error can't turn the result into 9 or 11.
        return this->OpenView(this->wordWidth * 6.0f, this->lineHeight * (numLines + 0.5f));
    }

    // Both ends are included: 1 to 30 appends 30 entries, named "line1" to "line30". The number in
    // the text lets a test see which entry stands at an index after older ones were dropped.
    static void AppendNumbered(UI::SimpleTextView* view, int first, int last)
    {
        for (int i = first; i <= last; i++)
        {
            view->AppendText(("line" + std::to_string(i)).c_str());
        }
    }

    /// the lines handed to the label, as text
    static std::vector<std::string> Shown(UI::SimpleTextView* view)
    {
        std::vector<std::string> shown;
        // The lines are read from the label's renderer and not from the view, so a scroll that
        // changes only the view's first line but never updates the label is noticed.
        const Util::Array<Util::TextLine>& lines = view->GetTextLabel()->GetTextRenderer().GetParsedTextLines();
        for (IndexT i = 0; i < lines.Size(); i++)
        {
            shown.push_back(Text(lines[i]));
        }
        return shown;
    }

    static constexpr const char* Word = "MMMMM";
    float lineHeight = 0.0f;
    float wordWidth = 0.0f;
};

TEST_F(SimpleTextViewTest, CreationForcesTheLabelsLayout)
{
    UI::SimpleTextView* view = this->OpenLines(10);
    Util::TextRenderer& renderer = view->GetTextLabel()->GetTextRenderer();
    EXPECT_EQ(renderer.GetHAlignment(), Util::TextUtil::Left);
    EXPECT_EQ(renderer.GetVAlignment(), Util::TextUtil::Top);
    EXPECT_FALSE(renderer.GetWordBreak());
    EXPECT_TRUE(renderer.GetMultiLine());
    EXPECT_EQ(view->GetNumVisibleLines(), 10);
    EXPECT_EQ(view->GetNumLines(), 0);
    EXPECT_FALSE(view->GetSlider()->IsVisible());
    EXPECT_TRUE(Shown(view).empty());

    // a label lower than one line still shows one
    UI::SimpleTextView* flat = this->OpenView(0.3f, this->lineHeight * 0.5f);
    EXPECT_EQ(flat->GetNumVisibleLines(), 1);
}

TEST_F(SimpleTextViewTest, KeepsTheNewest25LinesAndTheFirstShownLine)
{
    UI::SimpleTextView* view = this->OpenLines(10);
    AppendNumbered(view, 1, 30);
    // Of the 30 entries the oldest five are dropped, so index 0 now holds "line6" and index 24
    // holds "line30".
    ASSERT_EQ(view->GetNumLines(), 25);
    EXPECT_EQ(Text(view->GetLine(0)), "line6");
    EXPECT_EQ(Text(view->GetLine(24)), "line30");
    // Appending doesn't scroll to the end. The first line stays 0 while the entries move up under
    // it, so the label shows "line6" to "line15".
    EXPECT_EQ(view->GetFirstLine(), 0);
    std::vector<std::string> shown = Shown(view);
    // The count is asserted fatally because front() and back() must not be called on an empty
    // vector.
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown.front(), "line6");
    EXPECT_EQ(shown.back(), "line15");

    view->Clear();
    EXPECT_EQ(view->GetNumLines(), 0);
    EXPECT_TRUE(Shown(view).empty());
}

TEST_F(SimpleTextViewTest, ScrollingStaysWithinTheBuffer)
{
    UI::SimpleTextView* view = this->OpenLines(10);
    AppendNumbered(view, 1, 25);
    struct Step { const char* what; int n; int expected; };
    // Each step goes on from the result of the one before, so their order matters. With 25 lines
    // and 10 visible the greatest first line is 15: down 5 from 12 would be 17 and stops at 15, up
    // 20 from 15 would be -5 and stops at 0. The number is unused for "bottom" and "top".
    const Step steps[] = {
        { "bottom", 0, 15 }, { "up", 3, 12 }, { "down", 5, 15 }, { "up", 20, 0 }, { "down", 4, 4 }, { "top", 0, 0 },
    };
    for (const Step& s : steps)
    {
        const std::string what = s.what;
        if (what == "bottom") view->ScrollToBottom();
        else if (what == "top") view->ScrollToTop();
        else if (what == "up") view->ScrollUp(s.n);
        else view->ScrollDown(s.n);
        EXPECT_EQ(view->GetFirstLine(), s.expected) << what << " " << s.n;
        EXPECT_EQ(view->GetSlider()->GetPosition(), float(s.expected)) << what << " " << s.n;
        std::vector<std::string> shown = Shown(view);
        ASSERT_EQ(shown.size(), 10u);
        EXPECT_EQ(shown.front(), "line" + std::to_string(s.expected + 1)) << what << " " << s.n;
    }
    EXPECT_EQ(view->GetSlider()->GetStep(), 15.0f);

    // fewer lines than fit: the bottom is the top
    view->Clear();
    // Four lines in ten places would put the bottom at 4 - 10 = -6. It has to be held at 0, for
    // ScrollToBottom as well as for ScrollDown.
    AppendNumbered(view, 1, 4);
    view->ScrollToBottom();
    EXPECT_EQ(view->GetFirstLine(), 0);
    view->ScrollDown(2);
    EXPECT_EQ(view->GetFirstLine(), 0);
    EXPECT_EQ(Shown(view).size(), 4u);
}

TEST_F(SimpleTextViewTest, TheSliderShowsOnceTheLinesOverflow)
{
    UI::SimpleTextView* view = this->OpenLines(10);
    AppendNumbered(view, 1, 3);
    EXPECT_FALSE(view->GetSlider()->IsVisible());
    // Ten lines fill the label exactly and still need no slider; the eleventh is the first that
    // doesn't fit.
    AppendNumbered(view, 4, 10);
    EXPECT_FALSE(view->GetSlider()->IsVisible());
    AppendNumbered(view, 11, 11);
    EXPECT_TRUE(view->GetSlider()->IsVisible());
    // The slider is measured in lines: 10 of them visible out of a content of 11.
    EXPECT_EQ(view->GetSlider()->GetVisibleSize(), 10.0f);
    EXPECT_EQ(view->GetSlider()->GetContentSize(), 11.0f);
    view->Clear();
    EXPECT_FALSE(view->GetSlider()->IsVisible());
}

TEST_F(SimpleTextViewTest, AWrappingTextAddsOneEntryPerLine)
{
    // one word per line fits, two do not
    UI::SimpleTextView* view = this->OpenView(this->wordWidth * 1.5f, this->lineHeight * 10.5f);
    const std::string word = Word;
    view->AppendText((word + " " + word + " " + word).c_str());
    ASSERT_EQ(view->GetNumLines(), 3);
    for (int i = 0; i < 3; i++)
    {
        // Only the start of the line is compared, which leaves room for a space kept at the place
        // of the break.
        EXPECT_EQ(Text(view->GetLine(i)).find(word), 0u) << i;
    }
}

TEST_F(SimpleTextViewTest, TheKnobsDragWinsOverTheGamesScrolling)
{
    UI::SimpleTextView* view = this->OpenLines(10);
    AppendNumbered(view, 1, 25);
    // The view starts at the top, so that the downward drag has room to move it.
    view->ScrollToTop();
    UI::Element* knob = view->GetSlider()->GetKnob();
    // The centre is copied before any input, as the knob leaves this place during the drag.
    const vector2 start = knob->GetScreenCenter();
    const vector2 lower(start.x, start.y + 0.1f);
    this->ui->HandleInput(Event(Input2::InputEvent::MouseMove, start));
    this->ui->HandleInput(Event(Input2::InputEvent::ButtonDown, start));
    // the drag begins at the first move, the slider takes its start in a frame and follows the second move
    this->ui->HandleInput(Event(Input2::InputEvent::MouseMove, vector2(start.x, start.y + 0.07f)));
    view->OnFrame();
    this->ui->HandleInput(Event(Input2::InputEvent::MouseMove, lower));
    // the slider follows the knob in the frame's children, the view one frame later
    view->OnFrame();
    view->OnFrame();
    const int dragged = view->GetFirstLine();
    EXPECT_GT(dragged, 0);

    // The button is still held here. If these calls took effect, the first line would go to 15, 14
    // and back to 15 instead of staying where the drag put it.
    view->ScrollToBottom();
    view->ScrollUp(1);
    view->ScrollDown(1);
    EXPECT_EQ(view->GetFirstLine(), dragged);

    this->ui->HandleInput(Event(Input2::InputEvent::ButtonUp, lower));
    // A frame after the release shows that the ignored calls were dropped and not just put off
    // until the drag ended.
    view->OnFrame();
    EXPECT_EQ(view->GetFirstLine(), dragged);
    EXPECT_EQ(Shown(view).front(), "line" + std::to_string(dragged + 1));
}

TEST_F(SimpleTextViewTest, OnFrameTakesTheRoundedSliderPositionOver)
{
    UI::SimpleTextView* view = this->OpenLines(10);
    AppendNumbered(view, 1, 25);
    // 6.6 rounds to 7, where cutting off the fraction would give 6. The view only takes the stored
    // position over in OnFrame, and index 7 is "line8".
    view->GetSlider()->StorePosition(6.6f);
    view->OnFrame();
    EXPECT_EQ(view->GetFirstLine(), 7);
    EXPECT_EQ(Shown(view).front(), "line8");
    // the slider keeps its own position
    EXPECT_EQ(view->GetSlider()->GetPosition(), 6.6f);
}
