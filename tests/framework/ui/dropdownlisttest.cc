//------------------------------------------------------------------------------
//  tests/framework/ui/dropdownlisttest.cc
//
//  The drop-down list: the shown copy of the chosen entry, opening and
//  choosing by mouse releases through the GUI's dispatch, the events of the
//  entries, the lazy layout from the reference plane and its enabling rules.
//------------------------------------------------------------------------------
#include "eventlog.h"
#include "layoutfixture.h"
#include "ui/canvas.h"
#include "ui/checkbutton.h"
#include "ui/dropdownlist.h"
#include "ui/label.h"
#include "util/textutil.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// The shared geometry: Plane is 0.2 wide and 0.05 high, and DropButton touches its right edge at x
// = 0.5. The expected rectangles further down are worked out from these numbers.
const rectangle Plane(vector2(0.3f, 0.2f), vector2(0.5f, 0.25f));
const rectangle DropButton(vector2(0.5f, 0.2f), vector2(0.55f, 0.25f));
// Laid-out positions are compared within this tolerance, well below the 0.01 spacing that the
// layout cases use.
const float DropDownTolerance = 1e-3f;

/// where an entry starts in the resource, away from the plane
rectangle
Parked(int i)
{
    // Entries are 0.2 by 0.05 like the plane, with a gap of 0.01 between them: entry 2 covers y
    // 0.72 to 0.77. An entry still found here has not been through a layout pass.
    return rectangle(vector2(0.6f, 0.6f + 0.06f * i), vector2(0.8f, 0.65f + 0.06f * i));
}
} // namespace

// Each test builds a list with OpenList, calls OnRender to run the pending layout, sends releases
// and reads back the event log. Until that OnRender the entries are not at the plane, so a
// position taken from an entry is of use only after it.
class DropDownListTest : public LayoutWidgetTest
{
protected:
    /// a list of entries named by their letters, plus spare labels "spare0".. and a check button "other" on the canvas
    UI::DropDownList* OpenList(const std::string& entries, const char* alignment = "Center",
                               const char* direction = "Down", bool horizontal = false)
    {
        nTransformNode* root = this->NewUniqueResource("dropdown");
        nTransformNode* canvas = static_cast<nTransformNode*>(root->Find("canvas"));
        nTransformNode* node = this->Container(canvas, "list", "DropDownList", Plane);
        node->SetBoolAttr("olGuiHorizontal", horizontal);
        node->SetStringAttr("olGuiDirection", direction);
        node->SetStringAttr("olGuiListAlignment", alignment);
        // The button and the plane are created ahead of the entries because the tests expect them
        // as child elements 0 and 1.
        this->Leaf(node, "button", "CheckButton", DropButton)->SetStringAttr("olGuiEvent", "Button");
        this->Leaf(node, "plane", "Label", Plane);
        for (size_t i = 0; i < entries.size(); i++)
        {
            // Each character of entries becomes one label, so "ABC" gives three labels named A, B
            // and C.
            this->Leaf(node, entries.substr(i, 1).c_str(), "Label", Parked(int(i)));
        }
        for (int i = 0; i < 3; i++)
        {
            // The spares share the parked rectangles of the entries but are children of the
            // canvas, so they are no entries until a test passes them to AddItem or SetItems.
            this->Leaf(canvas, ("spare" + std::to_string(i)).c_str(), "Label", Parked(int(i)));
        }
        this->Leaf(canvas, "other", "CheckButton", rectangle(vector2(0.1f, 0.8f), vector2(0.2f, 0.9f)))
            ->SetStringAttr("olGuiEvent", "Other");
        this->OpenAndLog(root);
        UI::Element* list = this->Child("list");
        // An ASSERT macro needs a function returning void, so this only records a failure and the
        // pointer is returned all the same.
        EXPECT_TRUE(list && list->IsA(UI::DropDownList::RTTI));
        return static_cast<UI::DropDownList*>(list);
    }

    /// the entries' names, the copy as '*' followed by the name of the chosen entry
    static std::string Names(UI::DropDownList* list)
    {
        std::string names;
        for (int i = 0; i < list->GetNumItems(); i++)
        {
            UI::Element* entry = list->GetItem(i);
            // The copy is recognised by position and identity: it is entry 0 while something is
            // chosen and is not the chosen element itself. For ABC with B chosen the result is "*B
            // A B C ", trailing space included. The starred name is read from the chosen entry,
            // not from the copy.
            bool isCopy = (0 == i) && list->GetSelectedItem() && (entry != list->GetSelectedItem());
            names += isCopy ? ("*" + std::string(list->GetSelectedItem()->GetName().Get())) : entry->GetName().Get();
            names += " ";
        }
        return names;
    }

    /// the entries that are shown, as their indices
    static std::string ShownEntries(UI::DropDownList* list)
    {
        std::string shown;
        for (int i = 0; i < list->GetNumItems(); i++)
        {
            if (list->GetItem(i)->IsVisible())
            {
                // The indices are joined without a separator, so "0123" means four shown entries;
                // this is unambiguous only below ten entries.
                shown += std::to_string(i);
            }
        }
        return shown;
    }

    void Release(const vector2& pos, Input2::MouseButton::Code button = Input2::MouseButton::LeftButton)
    {
        // The event goes through the GUI's dispatch rather than straight to the list, so focus and
        // the order among elements take part. No press comes before it: the release alone must do
        // the work.
        this->ui->HandleInput(Event(Input2::InputEvent::ButtonUp, pos, button));
    }

    UI::Element* Spare(int i) const
    {
        return this->Child(("spare" + std::to_string(i)).c_str());
    }
};

TEST_F(DropDownListTest, CreationShowsACopyOfTheFirstEntry)
{
    UI::DropDownList* list = this->OpenList("ABC");
    EXPECT_EQ(Names(list), "*A A B C ");
    EXPECT_EQ(list->GetChildElementAt(0), list->GetDropButton());
    EXPECT_EQ(list->GetChildElementAt(1), list->GetReferencePlane());
    EXPECT_TRUE(list->GetShownItem()->IsA(UI::Label::RTTI));
    EXPECT_EQ(ShownEntries(list), "0");
    // The flag counts child elements, not entries: button and plane take 0 and 1, so entry 0 gives
    // 2. After a completed pass it reads -1.
    EXPECT_EQ(list->GetLayoutDirty(), 2);
    EXPECT_FALSE(list->IsDropped());
    EXPECT_FALSE(list->GetDropButton()->IsChecked());
    // The button starts disabled and is enabled by the first OnRender, so releases on it are sent
    // only after that call.
    EXPECT_FALSE(list->GetDropButton()->IsEnabled());

    list->OnRender();
    EXPECT_EQ(list->GetLayoutDirty(), -1);
    EXPECT_TRUE(list->GetDropButton()->IsEnabled());
    EXPECT_TRUE(list->GetReferencePlane()->IsEnabled());
    EXPECT_EQ(this->Events(), "UI_LUPDATE");
}

TEST_F(DropDownListTest, AReleaseOnAnEntryChoosesItAndCloses)
{
    UI::DropDownList* list = this->OpenList("ABC");
    list->OnRender();
    // The layout pass has logged UI_LUPDATE; clearing the log leaves only what the release causes.
    this->ClearEvents();
    this->Release(DropButton.Midpoint());
    EXPECT_TRUE(list->IsDropped());
    EXPECT_TRUE(list->HasFocus());
    EXPECT_TRUE(list->GetDropButton()->IsChecked());
    EXPECT_EQ(ShownEntries(list), "0123");
    EXPECT_EQ(this->Events(), "UI_DL_DROP");

    this->ClearEvents();
    // Entry indices count the copy, so 2 is B: 0 is the copy and 1 is A.
    this->Release(list->GetItem(2)->GetScreenCenter());
    // The order is part of the check: the selection is reported before the list closes.
    EXPECT_EQ(this->Events(), "UI_DLITEM_SEL UI_DL_CLOSE");
    EXPECT_EQ(Names(list), "*B A B C ");
    EXPECT_EQ(ShownEntries(list), "0");
    EXPECT_FALSE(list->IsDropped());
    EXPECT_FALSE(list->HasFocus());
    EXPECT_FALSE(list->GetDropButton()->IsChecked());
}

TEST_F(DropDownListTest, AReleaseOnTheShownOrChosenEntryOnlyCloses)
{
    UI::DropDownList* list = this->OpenList("ABC");
    list->OnRender();
    // closed, the copy opens the list; open, the copy and the chosen entry close it
    const int targets[] = { 0, 1 };
    for (int target : targets)
    {
        // Each round starts closed because the round before ended with a closing release, so this
        // one opens the list again.
        this->Release(list->GetShownItem()->GetScreenCenter());
        ASSERT_TRUE(list->IsDropped());
        this->ClearEvents();
        this->Release(list->GetItem(target)->GetScreenCenter());
        EXPECT_EQ(this->Events(), "UI_DL_CLOSE") << target;
        EXPECT_EQ(Names(list), "*A A B C ") << target;
    }
}

TEST_F(DropDownListTest, ReleasesAwayFromTheList)
{
    UI::DropDownList* list = this->OpenList("ABC");
    list->OnRender();
    // The middle of the check button "other", outside both the list and its drop button.
    const vector2 other(0.15f, 0.85f);
    // open: a left release elsewhere closes the list and still reaches the element there
    this->Release(DropButton.Midpoint());
    this->ClearEvents();
    this->Release(other);
    EXPECT_FALSE(list->IsDropped());
    EXPECT_EQ(this->Events(), "UI_DL_CLOSE Other");

    // closed: a right release anywhere reaches the list through the window and opens it
    this->ClearEvents();
    this->Release(other, Input2::MouseButton::RightButton);
    EXPECT_TRUE(list->IsDropped());
    EXPECT_EQ(this->Events(), "UI_DL_DROP");

    // a window closed over the open list closes the list first
    Ptr<UI::DropDownList> keep = list;
    // keep holds its own reference to the list, so its state can still be read once the window is
    // closed and the fixture's pointer cleared.
    this->window->Close();
    this->window = nullptr;
    EXPECT_FALSE(keep->IsDropped());
}

TEST_F(DropDownListTest, PressesOverOverlappingEntries)
{
    UI::DropDownList* list = this->OpenList("ABC", "Left");
    // With entries 0.05 high, a spacing of -0.025 gives a step of 0.025, so neighbours overlap by
    // half their height.
    list->SetItemSpacing(-0.025f);
    list->OnRender();
    this->Release(DropButton.Midpoint());
    // entry k covers 0.2 + 0.025 k .. 0.25 + 0.025 k
    const vector2 overTwo(0.4f, 0.26f);
    // At y = 0.26 the point lies in entry 1 (0.225 to 0.275) and entry 2 (0.25 to 0.3). The lookup
    // gives the lower index.
    ASSERT_EQ(list->GetItemIndexAt(overTwo), 1);
    this->ClearEvents();
    EXPECT_FALSE(list->OnLeftButtonDown(overTwo));
    EXPECT_EQ(this->Events(), "UI_LITEM_LMBD");
    this->ClearEvents();
    EXPECT_FALSE(list->OnRightButtonDown(overTwo));
    // The left press is logged for one entry, the right press for both entries under the point.
    // Neither press closes the list.
    EXPECT_EQ(this->Events(), "UI_LITEM_RMBD UI_LITEM_RMBD");
    EXPECT_TRUE(list->IsDropped());
}

namespace
{
// One layout setting with the expected screen rectangles of entries 0 and 1, that is, of the copy
// and of the first real entry.
struct DropLayoutCase
{
    const char* alignment;
    const char* direction;
    bool horizontal;
    rectangle first;
    rectangle second;
};
} // namespace

// The fixture already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would add a second testing::Test base.
class DropDownLayoutTest : public DropDownListTest, public testing::WithParamInterface<DropLayoutCase>
{
};

TEST_P(DropDownLayoutTest, EntriesRunFromThePlanesEdge)
{
    const DropLayoutCase& c = GetParam();
    UI::DropDownList* list = this->OpenList("AB", c.alignment, c.direction, c.horizontal);
    list->SetItemSpacing(0.01f);
    list->OnRender();
    const rectangle expected[] = { c.first, c.second };
    for (int i = 0; i < 2; i++)
    {
        const rectangle& r = list->GetItem(i)->GetScreenRect();
        EXPECT_NEAR(r.v0.x, expected[i].v0.x, DropDownTolerance) << c.alignment << " entry " << i;
        EXPECT_NEAR(r.v0.y, expected[i].v0.y, DropDownTolerance) << c.alignment << " entry " << i;
        EXPECT_NEAR(r.v1.x, expected[i].v1.x, DropDownTolerance) << c.alignment << " entry " << i;
        EXPECT_NEAR(r.v1.y, expected[i].v1.y, DropDownTolerance) << c.alignment << " entry " << i;
    }
}

// entries are as large as the plane: 0.2 by 0.05
INSTANTIATE_TEST_SUITE_P(Cases, DropDownLayoutTest, testing::Values(
    DropLayoutCase{ "Left/Bottom", "Down", false, Plane, rectangle(vector2(0.3f, 0.26f), vector2(0.5f, 0.31f)) },
    DropLayoutCase{ "Right/Up", "Up", false, Plane, rectangle(vector2(0.3f, 0.14f), vector2(0.5f, 0.19f)) },
    DropLayoutCase{ "Center", "Right", true, Plane, rectangle(vector2(0.51f, 0.2f), vector2(0.71f, 0.25f)) },
    DropLayoutCase{ "Center", "Down", true, Plane, rectangle(vector2(0.09f, 0.2f), vector2(0.29f, 0.25f)) }));

TEST_F(DropDownListTest, LaterEntriesLandBelowTheLastOne)
{
    UI::DropDownList* list = this->OpenList("AB", "Left");
    list->OnRender();
    const float bottom = list->GetItem(2)->GetScreenRect().v1.y;
    // flagged from a later entry only, the pass still lays the list out from entry 0
    list->AddItem(this->Spare(0));
    // The new entry has index 3, after the copy, A and B; with button and plane in front that
    // makes 5.
    EXPECT_EQ(list->GetLayoutDirty(), 5);
    list->OnRender();
    EXPECT_NEAR(list->GetItem(0)->GetScreenRect().v0.y, Plane.v0.y, DropDownTolerance);
    // The new entry starts where the last one ended, so the default spacing adds no visible gap.
    // The list is closed, so the entry is placed but stays hidden.
    EXPECT_NEAR(list->GetItem(3)->GetScreenRect().v0.y, bottom, DropDownTolerance);
    EXPECT_FALSE(list->GetItem(3)->IsVisible());
}

TEST_F(DropDownListTest, SetItemsAddsEveryElement)
{
    UI::DropDownList* list = this->OpenList("AB");
    Util::Array<UI::Element*> elements;
    for (int i = 0; i < 3; i++)
    {
        elements.Append(this->Spare(i));
    }
    list->SetItems(elements);
    // The old entries A and B are gone, and the copy now stands for the first new element.
    EXPECT_EQ(Names(list), "*spare0 spare0 spare1 spare2 ");
    EXPECT_EQ(ShownEntries(list), "0");
    // The elements move into the list: the canvas no longer has them as children.
    EXPECT_EQ(this->window->GetCanvas()->FindChildElement("spare1"), nullptr);
}

TEST_F(DropDownListTest, EnablingFollowsTheNumberOfEntries)
{
    UI::DropDownList* list = this->OpenList("AB");
    list->OnRender();
    // beyond the real entries: nothing chosen, only the layout flagged
    list->SelectItem(2);
    // SelectItem counts without the copy, unlike GetItem: A is 0 and B is 1, so 2 is the first
    // index out of range.
    EXPECT_EQ(Names(list), "*A A B ");
    EXPECT_EQ(list->GetLayoutDirty(), 2);

    list->RemoveAllItems();
    EXPECT_EQ(list->GetSelectedItem(), nullptr);
    list->OnRender();
    EXPECT_FALSE(list->GetDropButton()->IsEnabled());
    EXPECT_FALSE(list->GetReferencePlane()->IsEnabled());

    // the first entry added brings its copy along
    list->AddItem(this->Spare(0));
    EXPECT_EQ(Names(list), "*spare0 spare0 ");
    list->RemoveItem(1);
    list->OnRender();
    EXPECT_FALSE(list->GetDropButton()->IsEnabled());
    // Enabled by hand, the button must survive another layout pass even though the only real entry
    // has been removed.
    list->GetDropButton()->SetEnabled(true);
    list->SetLayoutDirty(0);
    list->OnRender();
    EXPECT_TRUE(list->GetDropButton()->IsEnabled());

    // a hidden list keeps its flag
    list->SetVisible(false);
    list->SetLayoutDirty(0);
    list->OnRender();
    // A pass would have left -1, so 2 shows that the hidden list skipped it.
    EXPECT_EQ(list->GetLayoutDirty(), 2);
}

TEST_F(DropDownListTest, SwappingAndRemovingEntries)
{
    UI::DropDownList* list = this->OpenList("ABC");
    // The indices include the copy: 1 is A and 3 is C. Index 9 in the calls below is out of range
    // and must change nothing.
    list->SwapItems(1, 3);
    EXPECT_EQ(Names(list), "*A C B A ");
    list->SwapItems(0, 9);
    list->RemoveItem(9);
    EXPECT_EQ(Names(list), "*A C B A ");
    list->RemoveItemByName("B");
    EXPECT_EQ(Names(list), "*A C A ");
    // The choice follows the element rather than its position: A was chosen at index 1 and remains
    // so at index 2.
    EXPECT_EQ(list->GetItemIndex(list->GetSelectedItem()), 2);
}

using DropDownListDeathTest = DropDownListTest;

TEST_F(DropDownListDeathTest, AlignmentsBeyondCenterAreRefused)
{
    UI::DropDownList* list = this->OpenList("AB");
    // The pattern is matched against the text of the failed assertion, so rewording that
    // condition, even its parameter name, breaks this test.
    EXPECT_DEATH(list->SetListAlignment(4), "a <= Util::TextUtil::Center");
}
