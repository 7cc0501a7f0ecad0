//------------------------------------------------------------------------------
//  tests/framework/ui/listtest.cc
//
//  The list with a real slider: lazy layout of handed-over items, clipping,
//  scrolling by position and by the slider, and the selection rules.
//------------------------------------------------------------------------------
#include "eventlog.h"
#include "ui/canvas.h"
#include "ui/list.h"
#include "ui/slider.h"
#include "layoutfixture.h"

#include <gtest/gtest.h>
#include <string>

namespace UI
{
/// reaches the list's settings that have no setter
class ListTestAccess
{
public:
    // Writes both flags straight into the list, with no event and no second look at a selection
    // already made, so set the rules before the first click.
    static void SetSelectionRules(List* list, bool multiSelect, bool allowDeselect)
    {
        list->multiSelect = multiSelect;
        list->allowDeselect = allowDeselect;
    }
    static float ScrollPosition(const List* list)
    {
        return list->scrollPosition;
    }
};
} // namespace UI

namespace
{
/// the list area: x 0.2 .. 0.8, y 0.2 .. 0.6
const rectangle ListArea(vector2(0.2f, 0.2f), vector2(0.8f, 0.6f));

/// where the items are made before they are handed over
const rectangle ItemHome(vector2(0.3f, 0.85f), vector2(0.5f, 0.95f));
} // namespace

// Tests build up in a fixed order: OpenList makes the window, AddItems hands the items over,
// OnRender lays them out. Item positions are not meaningful before that OnRender.
class ListTest : public LayoutWidgetTest
{
protected:
    /// a window with the list "list" and items "item0".. on the canvas, not yet handed over
    UI::List* OpenList(int numItems, const char* direction = nullptr, bool horizontal = false)
    {
        nTransformNode* root = this->NewUniqueResource("list");
        nTransformNode* canvas = static_cast<nTransformNode*>(root->Find("canvas"));
        nTransformNode* node = this->Container(canvas, "list", "List", ListArea);
        // Without a direction both attributes stay unset and the list's defaults apply.
        if (direction)
        {
            node->SetStringAttr("olGuiDirection", direction);
            node->SetStringAttr("olGuiListAlignment", "Left/Bottom");
        }
        if (horizontal)
        {
            node->SetBoolAttr("olGuiHorizontal", true);
        }
        this->SliderNode(node, "slider", rectangle(vector2(0.8f, 0.25f), vector2(0.85f, 0.55f)));
        this->Leaf(node, "rect", "Label", ListArea);
        for (int i = 0; i < numItems; i++)
        {
            // The items all start at the same place as children of the canvas. Each is 0.2 wide
            // and 0.1 high, the sizes behind the expected positions in the tests.
            this->Leaf(canvas, ("item" + std::to_string(i)).c_str(), "Label", ItemHome);
        }
        this->OpenAndLog(root);
        UI::Element* list = this->Child("list");
        EXPECT_TRUE(list && list->IsA(UI::List::RTTI));
        return static_cast<UI::List*>(list);
    }

    /// hand the canvas's items over to the list
    void AddItems(UI::List* list, int numItems)
    {
        // Handing over in name order puts "item" plus i at list index i, which later checks by
        // index depend on. numItems must not exceed the number given to OpenList.
        for (int i = 0; i < numItems; i++)
        {
            list->AddItem(this->Child(("item" + std::to_string(i)).c_str()));
        }
    }

    UI::List* OpenFilledList(int numItems)
    {
        UI::List* list = this->OpenList(numItems);
        this->AddItems(list, numItems);
        list->OnRender();
        return list;
    }

    static float CenterY(UI::List* list, int index)
    {
        return list->GetItem(index)->GetScreenCenter().y;
    }

    // Sends a press without a release, so selection is expected as the button goes down. The item
    // must have been laid out first, or its centre is no useful target.
    void Click(UI::List* list, int index)
    {
        list->OnLeftButtonDown(list->GetItem(index)->GetScreenCenter());
    }
};

// Two items of 0.1 fill 0.2 of the 0.4 high area, so nothing needs scrolling. The first centre is
// the top edge plus half an item, 0.2 + 0.05; the second is 0.1 lower.
TEST_F(ListTest, TwoItemsFillFromTheTopAndHideTheSlider)
{
    UI::List* list = this->OpenFilledList(2);
    ASSERT_EQ(list->GetNumItems(), 2);
    EXPECT_NEAR(CenterY(list, 0), 0.25f, LayoutTolerance);
    EXPECT_NEAR(CenterY(list, 1), 0.35f, LayoutTolerance);
    EXPECT_NEAR(list->GetItem(0)->GetScreenCenter().x, 0.5f, LayoutTolerance);
    EXPECT_NEAR(list->GetContentSize(), 0.2f, LayoutTolerance);
    EXPECT_NEAR(list->GetVisibleSize(), 0.4f, LayoutTolerance);
    EXPECT_FALSE(list->GetSlider()->IsVisible());
    // Two AddItem calls and one OnRender leave a single update event, not one per item.
    EXPECT_EQ(this->Events(), "UI_LUPDATE");
}

TEST_F(ListTest, ScrollPositionIsLimitedAndMovesAndClipsItems)
{
    UI::List* list = this->OpenFilledList(6);
    EXPECT_NEAR(list->GetContentSize(), 0.6f, LayoutTolerance);
    EXPECT_TRUE(list->GetSlider()->IsVisible());
    EXPECT_TRUE(list->GetItem(2)->IsVisible());
    // Unscrolled, item 5 is centred at 0.25 + 5 * 0.1 = 0.75, below the area's bottom at 0.6.
    EXPECT_FALSE(list->GetItem(5)->IsVisible());

    // The furthest position is content minus visible size, 0.6 - 0.4 = 0.2, so 1.0 is cut to that.
    // The items move at once, without another OnRender: item 0 goes from 0.25 to 0.05, above the
    // area, and item 5 to 0.55, inside it.
    list->SetScrollPosition(1.0f);
    EXPECT_NEAR(list->GetScrollPosition(), 0.2f, LayoutTolerance);
    for (int i = 0; i < 6; i++)
    {
        EXPECT_NEAR(CenterY(list, i), 0.05f + 0.1f * i, LayoutTolerance) << "item " << i;
    }
    EXPECT_FALSE(list->GetItem(0)->IsVisible());
    EXPECT_TRUE(list->GetItem(2)->IsVisible());
    EXPECT_TRUE(list->GetItem(5)->IsVisible());
}

TEST_F(ListTest, FollowsSliderMovesAboveTheThreshold)
{
    UI::List* list = this->OpenFilledList(6);
    list->GetSlider()->SetPosition(0.0005f);
    list->OnFrame();
    // Compared exactly, because a move below the threshold must leave the field untouched, not
    // merely close to its old value.
    EXPECT_EQ(UI::ListTestAccess::ScrollPosition(list), 0.0f);
    EXPECT_NEAR(CenterY(list, 0), 0.25f, LayoutTolerance);

    list->GetSlider()->SetPosition(0.002f);
    list->OnFrame();
    EXPECT_NEAR(UI::ListTestAccess::ScrollPosition(list), 0.002f, 1e-6f);
    EXPECT_NEAR(CenterY(list, 0), 0.248f, LayoutTolerance);
}

// Relies on the list's default rules. A second click on the selected item raises the select event
// again instead of staying silent, and a click on another item replaces the selection.
TEST_F(ListTest, SingleSelectionWithoutDeselectSelectsAgain)
{
    UI::List* list = this->OpenFilledList(2);
    this->ClearEvents();
    this->Click(list, 1);
    this->Click(list, 1);
    EXPECT_EQ(this->Events(), "UI_LITEM_SEL UI_LITEM_SEL");
    this->Click(list, 0);
    ASSERT_EQ(list->GetSelectedItems().Size(), 1);
    EXPECT_EQ(list->GetSelectedItems()[0], list->GetItem(0));
}

TEST_F(ListTest, SelectionRulesByMode)
{
    struct Case
    {
        bool multiSelect;
        bool allowDeselect;
        const char* events;
        int selected;
    };
    // Each case clicks item 0 twice and differs in what the second click does: deselect where that
    // is allowed, nothing in a multi-selection without it. The fourth combination is the test
    // above.
    const Case cases[] = {
        { true, true, "UI_LITEM_SEL UI_LITEM_DSEL", 0 },
        { true, false, "UI_LITEM_SEL", 1 },
        { false, true, "UI_LITEM_SEL UI_LITEM_DSEL", 0 },
    };
    for (const Case& c : cases)
    {
        UI::List* list = this->OpenFilledList(2);
        UI::ListTestAccess::SetSelectionRules(list, c.multiSelect, c.allowDeselect);
        this->ClearEvents();
        this->Click(list, 0);
        this->Click(list, 0);
        EXPECT_EQ(this->Events(), c.events) << c.multiSelect << c.allowDeselect;
        EXPECT_EQ(list->GetSelectedItems().Size(), c.selected) << c.multiSelect << c.allowDeselect;
        // Each round opens its own window, so the old one is closed and forgotten first; the
        // round's list pointer must not be used after this.
        this->window->Close();
        this->window = nullptr;
    }
}

TEST_F(ListTest, RemovingByAnUnknownNameChangesNothing)
{
    UI::List* list = this->OpenFilledList(3);
    list->RemoveItem("nothing");
    EXPECT_EQ(list->GetNumItems(), 3);
    list->RemoveItem("item1");
    ASSERT_EQ(list->GetNumItems(), 2);
    EXPECT_EQ(list->GetItem(1)->GetName(), "item2");
    // Removal shifts the indices at once, but the positions are only checked after a new layout:
    // item2 moves up from 0.45 to 0.35.
    list->OnRender();
    EXPECT_NEAR(CenterY(list, 1), 0.35f, LayoutTolerance);
}

TEST_F(ListTest, RemovingTheSelectedLastItemEmptiesTheSelection)
{
    UI::List* list = this->OpenFilledList(3);
    list->SelectItem(2);
    ASSERT_EQ(list->GetSelectedItems().Size(), 1);
    // Index 2 no longer exists after this, so the selection has to let go of the item together
    // with the list.
    list->RemoveItemAt(2);
    EXPECT_EQ(list->GetSelectedItems().Size(), 0);
}

// Along x the items are 0.2 wide: centres at 0.2 + 0.1 and 0.2 + 0.3, content 0.4. The bottom
// alignment gives y 0.6 - 0.05 = 0.55.
TEST_F(ListTest, HorizontalListWithDirectionOneFillsFromTheLeft)
{
    UI::List* list = this->OpenList(2, "Up", true);
    this->AddItems(list, 2);
    list->OnRender();
    EXPECT_EQ(list->GetDirection(), 1);
    EXPECT_NEAR(list->GetItem(0)->GetScreenCenter().x, 0.3f, LayoutTolerance);
    EXPECT_NEAR(list->GetItem(1)->GetScreenCenter().x, 0.5f, LayoutTolerance);
    // "Left/Bottom" puts the items at the bottom of the area
    EXPECT_NEAR(CenterY(list, 0), 0.55f, LayoutTolerance);
    EXPECT_NEAR(list->GetContentSize(), 0.4f, LayoutTolerance);
}

TEST_F(ListTest, SetItemsAddsEveryElement)
{
    UI::List* list = this->OpenList(3);
    Util::Array<UI::Element*> elements;
    for (const char* name : { "item0", "item1", "item2" })
    {
        elements.Append(this->Child(name));
    }
    list->SetItems(elements);
    EXPECT_EQ(list->GetNumItems(), 3);
    EXPECT_EQ(list->GetItem(0)->GetName(), "item0");
}

TEST_F(ListTest, RemoveAllItemsOnAnEmptyListHidesTheSlider)
{
    UI::List* list = this->OpenFilledList(6);
    list->RemoveAllItems();
    // The second call runs on a list that is already empty and must be harmless.
    list->RemoveAllItems();
    list->OnRender();
    EXPECT_EQ(list->GetNumItems(), 0);
    EXPECT_EQ(list->GetContentSize(), 0.0f);
    EXPECT_FALSE(list->GetSlider()->IsVisible());
}

TEST_F(ListTest, AListWithoutSliderDies)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    nTransformNode* root = this->NewUniqueResource("noslider");
    nTransformNode* node = this->Container(root->Find("canvas"), "list", "List", ListArea);
    this->Leaf(node, "rect", "Label", ListArea);
    std::string name = root->GetName();
    this->Save(root);
    // Opening the window is the step that dies, so it alone stands inside the macro. The
    // threadsafe style runs the test again from its start in a child process, which repeats the
    // setup above.
    EXPECT_DEATH(this->OpenWindow(name.c_str()), "Slider of List not found!");
}
