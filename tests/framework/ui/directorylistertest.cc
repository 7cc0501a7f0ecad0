//------------------------------------------------------------------------------
//  tests/framework/ui/directorylistertest.cc
//
//  The directory lister and its rows: rows cloned from the template, laid
//  out one row height apart with rows below indented, opening and closing,
//  selecting by releases, scrolling and the sliders' content sizes.
//------------------------------------------------------------------------------
#include "eventlog.h"
#include "io/assignregistry.h"
#include "layoutfixture.h"
#include "scene/nshapenode.h"
#include "support/guinodes.h"
#include "ui/checkbutton.h"
#include "ui/directoryframe.h"
#include "ui/directorylister.h"
#include "ui/label.h"
#include "ui/slider.h"
#include "ui/textlabel.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace
{
/// the template row's place in view space; rows are 1 wide and 0.1 high
const vector2 TemplatePos(-1.0f, 1.0f);
/// a list narrower and lower than the rows: 0.2 by 0.15 in view space
const rectangle NarrowList(vector2(0.125f, 0.15f), vector2(0.175f, 0.2f));
/// a list around every row
const rectangle WideList(vector2(0.0f, 0.0f), vector2(0.8f, 1.0f));

// Only x and y are kept, since rows are placed in the plane and compared with RowAt.
vector2
Position(UI::Element* element)
{
    vector3 p = element->GetTransform().GetPosition();
    return vector2(p.x, p.y);
}
} // namespace

// OpenLister builds a lister with its sliders, labels and template row, and BuildTree fills it
// with five rows cloned from that template. Creating, opening or scrolling only marks or stores
// something; rows take their places and sliders their content sizes in the lister's OnFrame. Tests
// therefore run a frame before comparing positions or releasing the mouse on a row, and compare
// with the places RowAt computes.
class DirectoryListerTest : public LayoutWidgetTest
{
protected:
    UI::DirectoryLister* OpenLister(const rectangle& listArea)
    {
        nTransformNode* root = this->NewUniqueResource("lister");
        nTransformNode* node = this->Container(root->Find("canvas"), "lister", "DirectoryLister", listArea);
        // The children are created in a fixed order: two sliders, two labels, the template. These
        // five explain the first frame index of 5, and cloned rows come behind them.
        nTransformNode* hslider =
            this->SliderNode(node, "hslider", rectangle(vector2(0.1f, 0.9f), vector2(0.6f, 0.93f)));
        // SliderNode is used for both sliders; type and direction are set afterwards for this one.
        // The tests reach it as GetSlider(0) and the vertical one as GetSlider(1).
        hslider->SetStringAttr("olGuiType", "HSlider");
        hslider->SetBoolAttr("olGuiHorizontal", true);
        this->SliderNode(node, "vslider", rectangle(vector2(0.85f, 0.1f), vector2(0.88f, 0.7f)));
        this->Leaf(node, "HighlightLabel", "Label", rectangle(vector2(0.0f, 0.0f), vector2(0.1f, 0.1f)));
        this->Leaf(node, "ListRect", "Label", listArea);

        nTransformNode* row = this->GuiNode(node, "template", "DirectoryFrame", TemplatePos, vector2(0.5f, 0.05f));
        this->kernel->PushCwd(row);
        // The icon has to be the first node below the row, where ClonesCarryTheIndentAndTheIcon
        // looks for it with GetHead.
        static_cast<nShapeNode*>(this->kernel->New("nshapenode", "icon"))
            ->SetTexture(nShaderState::DiffMap0, "textures:system/white.dds");
        this->kernel->PopCwd();
        // The button must come before the label, because a row reads its label as child 1. The two
        // don't overlap: the button covers -0.5 to -0.4 of the row's width and the label -0.35 to
        // 0.45, so a release hits one or the other.
        nTransformNode* button =
            this->GuiNode(row, "OpenClose", "CheckButton", vector2(-0.45f, 0.0f), vector2(0.05f, 0.05f));
        button->SetStringAttr("olGuiEvent", "OpenClose");
        GuiNodes::AddQuad(this->kernel, button);
        nTransformNode* label = this->GuiNode(row, "label", "TextLabel", vector2(0.05f, 0.0f), vector2(0.4f, 0.05f));
        GuiNodes::AddQuad(this->kernel, label);
        GuiNodes::SetTextLabelAttrs(label, "row", "Left", "VCenter", false);

        this->OpenAndLog(root);
        UI::Element* lister = this->Child("lister");
        // Not fatal, as the function returns a value; a missing lister is returned as null.
        EXPECT_TRUE(lister && lister->IsA(UI::DirectoryLister::RTTI));
        return static_cast<UI::DirectoryLister*>(lister);
    }

    /// root rows r0, r1, r2; r0 holds c0 and c1, closed
    void BuildTree(UI::DirectoryLister* lister)
    {
        // A null parent makes a root row. A parent row has to exist before the rows below it, so
        // r0 is created first.
        this->r[0] = lister->CreateFrame("r0", nullptr);
        this->c[0] = lister->CreateFrame("c0", this->r[0]);
        this->c[1] = lister->CreateFrame("c1", this->r[0]);
        this->r[1] = lister->CreateFrame("r1", nullptr);
        this->r[2] = lister->CreateFrame("r2", nullptr);
    }

    /// a row's expected place for a line and a depth
    static vector2 RowAt(int line, int depth)
    {
        return vector2(TemplatePos.x + 0.05f * depth, TemplatePos.y - 0.1f * line);
    }

    static void ExpectAt(UI::Element* row, const vector2& expected)
    {
        vector2 p = Position(row);
        // The row's name is added to a failure, since the helper is called in loops and for many
        // rows.
        EXPECT_NEAR(p.x, expected.x, LayoutTolerance) << row->GetName().Get();
        EXPECT_NEAR(p.y, expected.y, LayoutTolerance) << row->GetName().Get();
    }

    void Release(const vector2& pos)
    {
        // Only the release is sent, without a press before it, and it takes the whole way through
        // the GUI server instead of calling a row directly.
        this->ui->HandleInput(Event(Input2::InputEvent::ButtonUp, pos));
    }

    // Filled by BuildTree and null in tests that don't call it.
    UI::DirectoryFrame* r[3] = {};
    UI::DirectoryFrame* c[2] = {};
};

TEST_F(DirectoryListerTest, AnEmptyListersFirstFrameSizesTheSlidersByTheTemplate)
{
    UI::DirectoryLister* lister = this->OpenLister(NarrowList);
    UI::DirectoryFrame* templ = lister->GetFrameTemplate();
    ASSERT_NE(templ, nullptr);
    EXPECT_FALSE(templ->IsVisible());
    // Sliders, highlight label, list rectangle and template take indices 0 to 4.
    EXPECT_EQ(lister->GetFirstFrameIndex(), 5);
    EXPECT_NEAR(templ->GetIndent(), 0.05f, LayoutTolerance);
    EXPECT_NEAR(templ->GetWidth(), 1.0f, LayoutTolerance);
    EXPECT_NEAR(templ->GetRowHeight(), 0.1f, LayoutTolerance);
    // The list is 0.05 by 0.05 of the screen, which spans 4 by 3 in view space: 0.05 * 3 = 0.15
    // high and 0.05 * 4 = 0.2 wide.
    EXPECT_NEAR(lister->GetSlider(1)->GetVisibleSize(), 0.15f, LayoutTolerance);
    EXPECT_NEAR(lister->GetSlider(0)->GetVisibleSize(), 0.2f, LayoutTolerance);
    // The step is counted in rows: 0.15 visible divided by a row height of 0.1.
    EXPECT_EQ(lister->GetSlider(1)->GetStep(), 1.5f);

    // Wrong sizes are stored on purpose, so the values checked below must come from the frame and
    // can't be left over from opening.
    lister->GetSlider(0)->StoreContentSize(5.0f);
    lister->GetSlider(1)->StoreContentSize(5.0f);
    lister->OnFrame();
    // no row: content 0, which the slider raises to its visible size
    EXPECT_NEAR(lister->GetSlider(1)->GetContentSize(), 0.15f, LayoutTolerance);
    // Sideways the template's width of 1.0 stands in when there is no row.
    EXPECT_NEAR(lister->GetSlider(0)->GetContentSize(), 1.0f, LayoutTolerance);
    EXPECT_FALSE(lister->GetHighlightLabel()->IsVisible());
    EXPECT_EQ(lister->GetFirstVisibleFrame(), nullptr);
}

TEST_F(DirectoryListerTest, RootRowsSitOneRowHeightApart)
{
    UI::DirectoryLister* lister = this->OpenLister(NarrowList);
    this->BuildTree(lister);
    // r0 starts closed, so its rows exist with a depth but aren't shown.
    EXPECT_FALSE(this->c[0]->IsVisible());
    EXPECT_EQ(this->c[0]->GetDepth(), 1);
    // The open/close button appears only on rows that have rows below them.
    EXPECT_TRUE(this->r[0]->GetOpenClose()->IsVisible());
    EXPECT_FALSE(this->r[1]->GetOpenClose()->IsVisible());
    EXPECT_EQ(lister->GetFirstVisibleFrame(), this->r[0]);
    lister->OnFrame();
    for (int i = 0; i < 3; i++)
    {
        ExpectAt(this->r[i], RowAt(i, 0));
        EXPECT_EQ(this->r[i]->GetRowIndex(), i);
        // Laying a row out clears its dirty flag.
        EXPECT_FALSE(this->r[i]->IsDirty());
    }
    // Three shown rows of 0.1 each; the two hidden ones don't count.
    EXPECT_NEAR(lister->GetSlider(1)->GetContentSize(), 0.3f, LayoutTolerance);
}

TEST_F(DirectoryListerTest, OpeningARowPushesTheLaterRowsDown)
{
    UI::DirectoryLister* lister = this->OpenLister(WideList);
    this->BuildTree(lister);
    // The rows need their places before the button's screen centre can be used as a target.
    lister->OnFrame();
    this->Release(this->r[0]->GetOpenClose()->GetScreenCenter());
    EXPECT_TRUE(this->r[0]->IsOpen());
    EXPECT_TRUE(this->c[1]->IsVisible());
    // a release on the button selects nothing
    EXPECT_EQ(lister->GetSelectedFrame(), nullptr);
    EXPECT_TRUE(this->log->names.empty());

    lister->OnFrame();
    ExpectAt(this->r[0], RowAt(0, 0));
    ExpectAt(this->c[0], RowAt(1, 1));
    ExpectAt(this->c[1], RowAt(2, 1));
    ExpectAt(this->r[1], RowAt(3, 0));
    ExpectAt(this->r[2], RowAt(4, 0));
    // The search goes upwards from the element given: a label yields its own row, a row the one
    // above it, and a root row null.
    EXPECT_EQ(lister->GetVisibleParentFrame(this->c[1]->GetTextLabel()), this->c[1]);
    EXPECT_EQ(lister->GetVisibleParentFrame(this->c[1]), this->r[0]);
    EXPECT_EQ(lister->GetVisibleParentFrame(this->r[0]), nullptr);

    this->r[0]->SetExpanded(false);
    lister->OnFrame();
    ExpectAt(this->r[1], RowAt(1, 0));
    // the rows below a closed row hit nothing
    EXPECT_EQ(lister->FindFrameAt(this->r[1]->GetScreenCenter(), true), this->r[1]);
}

TEST_F(DirectoryListerTest, ReleasesOnALabelSelectAndMayToggle)
{
    UI::DirectoryLister* lister = this->OpenLister(WideList);
    this->BuildTree(lister);
    lister->OnFrame();
    this->Release(this->r[0]->GetTextLabel()->GetScreenCenter());
    EXPECT_EQ(lister->GetSelectedFrame(), this->r[0]);
    // By default a release on the label also opens a row that has rows below.
    EXPECT_TRUE(this->r[0]->IsOpen());
    EXPECT_EQ(this->Events(), "UI_DLITEM_SEL");

    // without toggleOnLabel the row stays closed
    lister->OnFrame();
    // r1 gets a row below it, so that staying closed is due to the flag and not to a lack of rows.
    lister->CreateFrame("c2", this->r[1]);
    this->r[1]->SetToggleOnLabel(false);
    lister->OnFrame();
    // Emptied so that the next comparison sees only what the coming release raises.
    this->ClearEvents();
    this->Release(this->r[1]->GetTextLabel()->GetScreenCenter());
    EXPECT_EQ(lister->GetSelectedFrame(), this->r[1]);
    EXPECT_FALSE(this->r[1]->IsOpen());
    EXPECT_EQ(this->Events(), "UI_DLITEM_SEL");

    // the selected row again: nothing
    this->ClearEvents();
    lister->Select(this->r[1]);
    EXPECT_TRUE(this->log->names.empty());
}

TEST_F(DirectoryListerTest, RowsWithRowsBelowCanBeMadeUnselectable)
{
    UI::DirectoryLister* lister = this->OpenLister(WideList);
    this->BuildTree(lister);
    lister->SetParentsSelectable(false);
    EXPECT_FALSE(lister->GetParentsSelectable());
    // r0 has rows below and is refused, leaving the selection null; r1 has none and is accepted.
    lister->Select(this->r[0]);
    EXPECT_EQ(lister->GetSelectedFrame(), nullptr);
    lister->Select(this->r[1]);
    EXPECT_EQ(lister->GetSelectedFrame(), this->r[1]);
    this->ClearEvents();
    // Clearing an existing selection is a change too and raises the same event as selecting.
    lister->Select(nullptr);
    EXPECT_EQ(lister->GetSelectedFrame(), nullptr);
    EXPECT_EQ(this->Events(), "UI_DLITEM_SEL");
}

TEST_F(DirectoryListerTest, ScrollingMovesTheRowsAndTheHighlight)
{
    UI::DirectoryLister* lister = this->OpenLister(WideList);
    this->BuildTree(lister);
    lister->Select(this->r[1]);
    lister->OnFrame();
    EXPECT_TRUE(lister->GetHighlightLabel()->IsVisible());
    ExpectAt(lister->GetHighlightLabel(), RowAt(1, 0));

    // Positions are stored in view units: 0.2 down the list shifts the rows up by 0.2, and 0.1
    // sideways shifts them left by 0.1. r0 goes from (-1, 1) to (-1.1, 1.2).
    lister->GetSlider(1)->StorePosition(0.2f);
    lister->GetSlider(0)->StorePosition(0.1f);
    lister->OnFrame();
    for (int i = 0; i < 3; i++)
    {
        vector2 expected = RowAt(i, 0);
        ExpectAt(this->r[i], vector2(expected.x - 0.1f, expected.y + 0.2f));
    }
    ExpectAt(lister->GetHighlightLabel(), Position(this->r[1]));

    // a selected row that is hidden hides the highlight
    lister->Select(this->c[0]);
    lister->OnFrame();
    EXPECT_FALSE(lister->GetHighlightLabel()->IsVisible());
}

TEST_F(DirectoryListerTest, TheSidewaysRangeCountsEveryShownRow)
{
    UI::DirectoryLister* lister = this->OpenLister(NarrowList);
    this->BuildTree(lister);
    UI::DirectoryFrame* grandChild = lister->CreateFrame("g", this->c[0]);
    EXPECT_EQ(grandChild->GetDepth(), 2);
    // Both ancestors must be open for the row at depth 2 to be shown.
    this->r[0]->SetExpanded(true);
    this->c[0]->SetExpanded(true);
    lister->OnFrame();
    // The deepest shown row sets the range: two indents of 0.05 plus the row width of 1.0.
    EXPECT_NEAR(lister->GetSlider(0)->GetContentSize(), 1.1f, LayoutTolerance);
    // only a shallow row is laid out again: the deep row is still shown
    this->r[2]->SetTreeDirty();
    lister->OnFrame();
    EXPECT_NEAR(lister->GetSlider(0)->GetContentSize(), 1.1f, LayoutTolerance);
}

TEST_F(DirectoryListerTest, RemovingRows)
{
    UI::DirectoryLister* lister = this->OpenLister(WideList);
    this->BuildTree(lister);
    // The overload without a name adds a row below the one given, making three with c0 and c1.
    lister->CreateFrame(this->r[0]);
    EXPECT_EQ(this->r[0]->GetChildFrames().Size(), 3);
    this->r[0]->RemoveAllChildFrames();
    EXPECT_FALSE(this->r[0]->HasChildFrames());
    EXPECT_FALSE(this->r[0]->GetOpenClose()->IsVisible());
    // With nothing left below it, a row loses its button and counts as closed.
    EXPECT_FALSE(this->r[0]->IsOpen());

    lister->Select(this->r[2]);
    this->ClearEvents();
    lister->RemoveAllFrames();
    // Only the five fixed children remain, the template among them, so new rows could still be
    // cloned.
    EXPECT_EQ(lister->GetNumChildElements(), lister->GetFirstFrameIndex());
    EXPECT_EQ(lister->GetSelectedFrame(), nullptr);
    // Removing the selected row clears the selection and reports it like any other change.
    EXPECT_EQ(this->Events(), "UI_DLITEM_SEL");
}

TEST_F(DirectoryListerTest, ClonesCarryTheIndentAndTheIcon)
{
    UI::DirectoryLister* lister = this->OpenLister(WideList);
    UI::DirectoryFrame* templ = lister->GetFrameTemplate();
    // a second texture file under the textures assign
    const std::filesystem::path textures =
        std::string(IO::AssignRegistry::Instance()->GetAssign("textures").AsCharPtr()).substr(8);
    std::filesystem::copy_file(textures / "system/white.dds", textures / "icon.dds",
                               std::filesystem::copy_options::overwrite_existing);
    // The template is changed before the row is created, since the row takes its icon from the
    // template at cloning.
    templ->SetIconTexture("textures:icon.dds");
    UI::DirectoryFrame* row = lister->CreateFrame("row", nullptr);
    EXPECT_EQ(row->GetIconTexture(), "textures:icon.dds");
    nShapeNode* icon = static_cast<nShapeNode*>(row->GetGfxNode()->GetHead());
    // The scene node is checked as well as the getter, so the texture has reached what is drawn.
    EXPECT_STREQ(icon->GetTexture(nShaderState::DiffMap0), "textures:icon.dds");
    EXPECT_NEAR(row->GetIndent(), 0.05f, LayoutTolerance);
    // The template itself is hidden, so a clone must be made visible and can't simply take over
    // that state.
    EXPECT_TRUE(row->IsVisible());
    // the clone reads its label as child 1 like the template
    EXPECT_TRUE(row->GetTextLabel()->IsA(UI::TextLabel::RTTI));
}
