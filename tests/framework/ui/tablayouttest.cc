//------------------------------------------------------------------------------
//  tests/framework/ui/tablayouttest.cc
//
//  Tab layouts built from resources: choosing tabs by their headers, the
//  event each choice raises, copying the choice and the parts a tab takes.
//------------------------------------------------------------------------------
#include "widgetfixture.h"
#include "ui/canvas.h"
#include "ui/tab.h"
#include "ui/tablayout.h"
#include "ui/textbutton.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// Tests build a resource with LayoutNode, open it with OpenLogged and then compare the current
// tab, the result of Shown and the logged events. These are checked together because a choice must
// change the page, the header and the log in step.
class TabLayoutTest : public WidgetTest
{
protected:
    /// a tab layout of a number of tabs; tab i's header sits at screen (0.25 + 0.25 i, 0.0833)
    nTransformNode* LayoutNode(nRoot* parent, const char* name, int numTabs)
    {
        nTransformNode* layout = this->GuiNode(parent, name, "TabLayout", vector2(0.0f, 0.0f), vector2(2.0f, 1.5f));
        for (int i = 0; i < numTabs; i++)
        {
            const std::string tabName = "tab" + std::to_string(i);
            nTransformNode* tab =
                this->GuiNode(layout, tabName.c_str(), "Tab", vector2(0.0f, 0.0f), vector2(2.0f, 1.5f));
            // Headers stand one unit apart. Tab 2 has x = 1, which is (1 + 2) / 4 = 0.75 on the
            // screen, and y = 1.25 gives (1.5 - 1.25) / 3 = 0.0833. Tests press at these places,
            // so a change here must be carried over to them.
            this->TextButtonNode(tab, "header", vector2(i - 1.0f, 1.25f), vector2(0.4f, 0.2f), "Header");
            // All pages lie on the same spot, and every tab uses the same child names. A search by
            // name must therefore keep to one tab to find the right element.
            this->GuiNode(tab, "page", "Frame", vector2(0.0f, -0.25f), vector2(1.8f, 1.0f));
        }
        return layout;
    }

    /// open a saved root with the event log attached before creation
    void OpenLogged(nTransformNode* root)
    {
        const std::string name = root->GetName();
        this->Save(root);
        this->log = EventLog::Create();
        this->window = UI::Window::Create();
        this->window->SetResource(nString("gui/") + name.c_str());
        // The first tab is already chosen while the window opens. A handler attached after Open
        // would miss that event, which HeadersChooseTheShownPage expects.
        this->window->SetEventHandler(this->log);
        this->window->Open();
    }

    UI::TabLayout* Layout(const char* name) const
    {
        // The type is passed to the lookup, which is what the cast relies on.
        return static_cast<UI::TabLayout*>(this->Child(name, UI::TabLayout::RTTI));
    }

    /// the index of the only visible page and of the only pressed header, -1 when not exactly one
    static std::pair<int, int> Shown(UI::TabLayout* layout)
    {
        // The index remembers the last hit and the counter tells whether it was the only one. With
        // pages 0 and 2 both visible the index is 2 but the count is 2 as well, so the result is
        // -1. Each tab needs a button and a frame, as both are used unchecked.
        int page = -1;
        int header = -1;
        int pages = 0;
        int headers = 0;
        for (int i = 0; i < layout->GetNumTabs(); i++)
        {
            if (layout->GetTab(i)->GetFrame()->IsVisible())
            {
                page = i;
                pages++;
            }
            if (layout->GetTab(i)->GetButton()->IsPressed())
            {
                header = i;
                headers++;
            }
        }
        return { (pages == 1) ? page : -1, (headers == 1) ? header : -1 };
    }

    // This goes through the canvas, the way input arrives in use. Tests that need the return value
    // call the layout's OnLeftButtonDown instead.
    void Press(const vector2& pos)
    {
        this->window->GetCanvas()->HandleInput(Event(Input2::InputEvent::ButtonDown, pos));
    }
};

// Compared with the whole log, so a second or a foreign event fails the test just as a missing one
// does.
const std::vector<std::string> OneSelection = { "UI_TAB_SEL" };
} // namespace

TEST_F(TabLayoutTest, HeadersChooseTheShownPage)
{
    nTransformNode* root = this->NewUniqueResource("tabs");
    this->LayoutNode(root->Find("canvas"), "tabs", 3);
    this->OpenLogged(root);
    UI::TabLayout* layout = this->Layout("tabs");
    ASSERT_EQ(layout->GetNumTabs(), 3);
    // Nothing was pressed yet: opening alone chooses tab 0, shows its page, presses its header and
    // raises one event.
    EXPECT_EQ(layout->GetCurrentTab(), 0);
    EXPECT_EQ(Shown(layout), std::make_pair(0, 0));
    EXPECT_EQ(this->log->names, OneSelection);
    EXPECT_TRUE(layout->GetTab(1)->GetButton()->IsToggle());

    this->log->names.clear();
    // The header of tab 2, at 0.25 + 0.25 * 2 = 0.75.
    this->Press(vector2(0.75f, 0.0833f));
    EXPECT_EQ(layout->GetCurrentTab(), 2);
    EXPECT_EQ(Shown(layout), std::make_pair(2, 2));
    EXPECT_EQ(this->log->names, OneSelection);

    // the current header again: the event again, nothing else changes
    this->log->names.clear();
    EXPECT_TRUE(layout->OnLeftButtonDown(vector2(0.75f, 0.0833f)));
    EXPECT_EQ(Shown(layout), std::make_pair(2, 2));
    EXPECT_EQ(this->log->names, OneSelection);

    this->log->names.clear();
    // This point lies on the page, well below the headers. The layout doesn't take the click, and
    // neither the choice nor the log changes.
    EXPECT_FALSE(layout->OnLeftButtonDown(vector2(0.5f, 0.6f)));
    EXPECT_EQ(layout->GetCurrentTab(), 2);
    EXPECT_TRUE(this->log->names.empty());

    // searches look among the tab's own children, not the page's
    EXPECT_EQ(layout->FindInTab("header", 1), layout->GetTab(1)->GetButton());
    EXPECT_EQ(layout->FindInCurrentTab("page"), layout->GetTab(2)->GetFrame());
    EXPECT_EQ(layout->FindInTab("nothing", 0), nullptr);
}

TEST_F(TabLayoutTest, ALayoutWithoutTabsHasNoCurrentTab)
{
    nTransformNode* root = this->NewUniqueResource("notabs");
    this->LayoutNode(root->Find("canvas"), "tabs", 0);
    this->OpenLogged(root);
    UI::TabLayout* layout = this->Layout("tabs");
    EXPECT_EQ(layout->GetCurrentTab(), -1);
    // The place where the header of tab 0 would be. Without tabs there is nothing to hit, and
    // opening raised no event either.
    EXPECT_FALSE(layout->OnLeftButtonDown(vector2(0.25f, 0.0833f)));
    EXPECT_TRUE(this->log->names.empty());
}

TEST_F(TabLayoutTest, CopyingPassesTheCurrentTabOn)
{
    nTransformNode* root = this->NewUniqueResource("copytabs");
    this->LayoutNode(root->Find("canvas"), "source", 3);
    this->LayoutNode(root->Find("canvas"), "target", 3);
    this->LayoutNode(root->Find("canvas"), "empty", 0);
    this->LayoutNode(root->Find("canvas"), "emptyTarget", 0);
    this->OpenLogged(root);
    UI::TabLayout* source = this->Layout("source");
    UI::TabLayout* target = this->Layout("target");
    source->SelectTab(2);
    // SelectTab raises an event on the source. It is cleared so that the log holds just the one
    // that copying causes on the target.
    this->log->names.clear();
    source->CopyTo(target);
    EXPECT_EQ(target->GetCurrentTab(), 2);
    EXPECT_EQ(Shown(target), std::make_pair(2, 2));
    EXPECT_EQ(this->log->names, OneSelection);

    // a layout without a current tab chooses nothing on the target
    this->log->names.clear();
    UI::TabLayout* emptyTarget = this->Layout("emptyTarget");
    // The source's current tab is -1, which SelectTab's range check would refuse. Copying
    // therefore has to leave the choice out in this case.
    this->Layout("empty")->CopyTo(emptyTarget);
    EXPECT_EQ(emptyTarget->GetCurrentTab(), -1);
    EXPECT_TRUE(this->log->names.empty());
}

TEST_F(TabLayoutTest, ATabTakesItsFirstButtonAndFirstFrame)
{
    nTransformNode* root = this->NewUniqueResource("tabparts");
    nTransformNode* layout = this->GuiNode(root->Find("canvas"), "tabs", "TabLayout", vector2(0.0f, 0.0f),
                                           vector2(2.0f, 1.5f));
    nTransformNode* tab = this->GuiNode(layout, "tab", "Tab", vector2(0.0f, 0.0f), vector2(2.0f, 1.5f));
    // The order in which the nodes are added decides: a tab takes the first of several buttons and
    // the first of several frames.
    this->TextButtonNode(tab, "first", vector2(-1.0f, 1.25f), vector2(0.4f, 0.2f), "First");
    this->TextButtonNode(tab, "second", vector2(0.0f, 1.25f), vector2(0.4f, 0.2f), "Second");
    this->GuiNode(tab, "page", "Frame", vector2(0.0f, -0.25f), vector2(1.8f, 1.0f));
    this->GuiNode(tab, "other", "Frame", vector2(0.0f, -0.25f), vector2(1.8f, 1.0f));
    this->OpenLogged(root);
    UI::Tab* only = this->Layout("tabs")->GetTab(0);
    EXPECT_EQ(only->GetButton()->GetName(), nString("first"));
    EXPECT_EQ(only->GetFrame()->GetName(), nString("page"));
    // Only the button taken as header is turned into a toggle; the second one stays an ordinary
    // button inside the tab.
    EXPECT_FALSE(static_cast<UI::TextButton*>(only->FindChildElement("second"))->IsToggle());
}

TEST_F(TabLayoutTest, IndicesOutsideTheTabsDie)
{
    nTransformNode* root = this->NewUniqueResource("badtabs");
    this->LayoutNode(root->Find("canvas"), "tabs", 2);
    this->OpenLogged(root);
    UI::TabLayout* layout = this->Layout("tabs");
    // In this style the child process runs the test again from its start instead of going on from
    // a fork, which is dependable when other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With two tabs the valid indices are 0 and 1, so 2 is the first one too high. The pattern is
    // a regular expression matched against the error output, which is why the parentheses are
    // escaped. The statement dies in a child process, so the layout here stays usable for the next
    // checks.
    EXPECT_DEATH(layout->SelectTab(2), "i >= 0 && i < this->tabs.Size\\(\\)");
    EXPECT_DEATH(layout->GetTab(-1), "i >= 0 && i < this->tabs.Size\\(\\)");
    EXPECT_DEATH(layout->FindInTab("", 0), "!name.IsEmpty\\(\\) && i >= 0");
    EXPECT_DEATH(layout->FindInCurrentTab(""), "!name.IsEmpty\\(\\)");
}
