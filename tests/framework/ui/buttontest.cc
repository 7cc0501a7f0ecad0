//------------------------------------------------------------------------------
//  tests/framework/ui/buttontest.cc
//
//  The button on the recording device: a click needs press and release
//  inside, "BTN_MOUSEOVER" on entering from Normal, a button disabled while
//  held raises its event once, and the state nodes shown.
//------------------------------------------------------------------------------
#include "eventlog.h"
#include "guifixture.h"
#include "io/assignregistry.h"
#include "scene/nshapenode.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/checkbuttongroup.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ButtonTests
{
// Two builders, OpenButton and OpenGroup, write a GUI resource, save it and open it as a window
// whose events go to a log. Tests then call the input methods of the elements directly and compare
// return values, logged event names and active state nodes. The nodes follow the button's state
// only on OnFrame, so a frame comes before each look at them that follows an input.
class ButtonTest : public GuiTest
{
protected:
    /// a window holding a button with the state nodes given; a white shape in the normal node or in every one
    void OpenButton(bool withMouseOver, bool everyStateTextured = false)
    {
        // The counter outlives the single test, giving "buttons1", "buttons2" and so on, so two
        // tests in one process don't share a resource name.
        static int run = 0;
        run++;
        const std::string resource = "buttons" + std::to_string(run);
        nTransformNode* root = this->NewResource(resource.c_str());
        nTransformNode* node =
            this->GuiNode(root->Find("canvas"), "button", "Button", vector2(0.0f, 0.0f), vector2(0.5f, 0.5f));
        node->SetStringAttr("olGuiEvent", "Clicked");
        // New creates nodes below the kernel's current directory. Each push needs its pop, or
        // later nodes would end up under the wrong parent.
        this->kernel->PushCwd(node);
        this->kernel->New("ntransformnode", "normal");
        this->kernel->New("ntransformnode", "pressed");
        if (withMouseOver)
        {
            this->kernel->New("ntransformnode", "mouseover");
        }
        this->kernel->New("ntransformnode", "disabled");
        this->kernel->PopCwd();
        for (nRoot* state = node->GetHead(); state; state = state->GetSucc())
        {
            // By default only "normal" gets a shape and thus a texture; the other state nodes
            // exist but are empty, which StateTexturesAreThoseOfTheStateNodes relies on.
            if (everyStateTextured || (state == node->Find("normal")))
            {
                this->kernel->PushCwd(state);
                static_cast<nShapeNode*>(this->kernel->New("nshapenode", "shape"))
                    ->SetTexture(nShaderState::DiffMap0, "textures:system/white.dds");
                this->kernel->PopCwd();
            }
        }
        this->Save(root);
        // The button under test is built from the saved resource, so attributes and state nodes
        // must be complete before Save.
        this->window = this->OpenWindow(resource.c_str());
        this->log = EventLog::Create();
        this->window->SetEventHandler(this->log);
        this->button = static_cast<UI::Button*>(this->window->GetCanvas()->FindChildElement("button"));
        // A fatal check may only stand in a function returning void, and it leaves just this
        // helper. That is why the button is handed over in a member and not returned.
        ASSERT_NE(this->button, nullptr);
        ASSERT_TRUE(this->button->IsA(UI::Button::RTTI));
        // A first frame brings the state nodes in line with the Normal state, so Shown gives
        // "normal" right after opening.
        this->button->OnFrame();
    }

    void TearDown() override
    {
        // The window is still null if a test stopped before opening one.
        if (this->window.isvalid())
        {
            this->window->Close();
            this->window = nullptr;
        }
        this->log = nullptr;
        GuiTest::TearDown();
    }

    /// a window holding a group of three check buttons side by side
    UI::CheckButtonGroup* OpenGroup()
    {
        nTransformNode* root = this->NewResource("group");
        nTransformNode* group =
            this->GuiNode(root->Find("canvas"), "group", "CheckButtonGroup", vector2(0.0f, 0.0f), vector2(2.0f, 1.5f));
        const char* names[] = { "first", "second", "third" };
        for (int i = 0; i < 3; i++)
        {
            // i - 1 puts the buttons at -1, 0 and 1 in view space, which the tests reach at 0.25,
            // 0.5 and 0.75 across the screen.
            nTransformNode* node =
                this->GuiNode(group, names[i], "CheckButton", vector2(i - 1.0f, 0.0f), vector2(0.25f, 0.25f));
            // The event carries the button's own name, so the log tells which member raised it.
            node->SetStringAttr("olGuiEvent", names[i]);
            this->kernel->PushCwd(node);
            this->kernel->New("ntransformnode", "normal");
            this->kernel->New("ntransformnode", "pressed");
            // A second level is entered here to put the shape below "normal"; the two pops at the
            // end of the loop body undo both.
            this->kernel->PushCwd(node->Find("normal"));
            static_cast<nShapeNode*>(this->kernel->New("nshapenode", "shape"))
                ->SetTexture(nShaderState::DiffMap0, "textures:system/white.dds");
            this->kernel->PopCwd();
            this->kernel->PopCwd();
        }
        this->Save(root);
        this->window = this->OpenWindow("group");
        this->log = EventLog::Create();
        this->window->SetEventHandler(this->log);
        UI::Element* element = this->window->GetCanvas()->FindChildElement("group");
        // This function returns a value, so the check can't be fatal. A missing element is
        // returned as null, and callers stop at their own ASSERT_NE.
        EXPECT_TRUE(element && element->IsA(UI::CheckButtonGroup::RTTI));
        return static_cast<UI::CheckButtonGroup*>(element);
    }

    /// a second texture, "textures:other.dds"
    static const char* OtherTexture()
    {
        const std::filesystem::path textures =
            std::string(IO::AssignRegistry::Instance()->GetAssign("textures").AsCharPtr()).substr(8);
        // The copy has the same pixels under another name, which is enough to tell textures apart
        // by path. Overwriting lets several tests make the same copy; without it copy_file would
        // throw when the file exists.
        std::filesystem::copy_file(textures / "system/white.dds", textures / "other.dds",
                                   std::filesystem::copy_options::overwrite_existing);
        return "textures:other.dds";
    }

    /// press and release at a position
    static void Click(UI::Element* element, const vector2& pos)
    {
        element->OnLeftButtonDown(pos);
        element->OnLeftButtonUp(pos);
    }

    /// the state node shown, by its name
    std::string Shown() const
    {
        std::string shown;
        for (const char* name : { "normal", "pressed", "mouseover", "disabled" })
        {
            // A state node that is absent, such as "mouseover" after OpenButton(false), is
            // skipped.
            nTransformNode* node = static_cast<nTransformNode*>(this->button->GetGfxNode()->Find(name));
            if (node && node->IsActive())
            {
                // Names of several active nodes are joined, for example "normal+pressed".
                // Comparing with a single name therefore also proves that no other state node is
                // active.
                shown += (shown.empty() ? "" : "+") + std::string(name);
            }
        }
        return shown;
    }

    const vector2 inside{ 0.5f, 0.5f };
    const vector2 outside{ 0.02f, 0.02f };
    Ptr<UI::Window> window;
    Ptr<EventLog> log;
    // A plain pointer set by OpenButton; tests using OpenGroup leave it null.
    UI::Button* button = nullptr;
};
} // namespace ButtonTests

using ButtonTests::ButtonTest;

TEST_F(ButtonTest, AClickNeedsPressAndReleaseInside)
{
    this->OpenButton(true);
    EXPECT_EQ(this->Shown(), "normal");
    // The move changes the button but isn't consumed, so it returns false, unlike press and
    // release inside.
    EXPECT_FALSE(this->button->OnMouseMove(this->inside));
    this->button->OnFrame();
    EXPECT_EQ(this->Shown(), "mouseover");
    EXPECT_TRUE(this->button->OnLeftButtonDown(this->inside));
    this->button->OnFrame();
    EXPECT_EQ(this->Shown(), "pressed");
    EXPECT_TRUE(this->button->OnLeftButtonUp(this->inside));
    this->button->OnFrame();
    // One full click gives exactly two events. The mouse-over event came from the frame after the
    // move, the other from the release.
    EXPECT_EQ(this->log->names, (std::vector<std::string>{ "BTN_MOUSEOVER", "Clicked" }));
    // back from pressed to mouse-over raises nothing; released outside raises nothing
    EXPECT_TRUE(this->button->OnLeftButtonDown(this->inside));
    // Leaving while held makes the coming release count for nothing: it returns false and the log
    // stays at two entries.
    this->button->OnMouseMove(this->outside);
    EXPECT_FALSE(this->button->OnLeftButtonUp(this->outside));
    this->button->OnFrame();
    EXPECT_EQ(this->Shown(), "normal");
    EXPECT_FALSE(this->button->IsPressed());
    EXPECT_EQ(this->log->names.size(), 2u);
}

TEST_F(ButtonTest, DisabledWhileHeldRaisesTheEventOnce)
{
    this->OpenButton(true);
    this->button->OnMouseMove(this->inside);
    EXPECT_TRUE(this->button->OnLeftButtonDown(this->inside));
    // No release has happened, yet disabling a held button ends the press and raises its event.
    this->button->SetEnabled(false);
    this->button->OnFrame();
    // The second frame shows that the event isn't raised again. "BTN_MOUSEOVER" is missing from
    // the log because no frame ran between move and press.
    this->button->OnFrame();
    EXPECT_EQ(this->log->names, (std::vector<std::string>{ "Clicked" }));
    EXPECT_EQ(this->Shown(), "disabled");
    EXPECT_FALSE(this->button->IsPressed());
}

TEST_F(ButtonTest, WithoutAMouseOverNodeNoMouseOverEvent)
{
    this->OpenButton(false);
    this->button->OnMouseMove(this->inside);
    this->button->OnFrame();
    // With no node to show for mouse-over the button stays at "normal", and the event is left out
    // along with the state.
    EXPECT_EQ(this->Shown(), "normal");
    EXPECT_TRUE(this->log->names.empty());
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Valid states are 0 to 3, one for each name in Shown, so 4 is the first value refused.
    EXPECT_DEATH(this->button->SetVisualState(4), "state < NumVisualStates");
}

TEST_F(ButtonTest, StateTexturesAreThoseOfTheStateNodes)
{
    this->OpenButton(false);
    EXPECT_STREQ(this->button->GetStateTexture(UI::Button::Normal).Get(), "textures:system/white.dds");
    // every existing state: the missing mouse-over node is passed over
    this->button->SetStateTexture(UI::Button::NumVisualStates, OtherTexture());
    EXPECT_STREQ(this->button->GetStateTexture(UI::Button::Normal).Get(), "textures:other.dds");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Two different failures: the mouse-over state has no node at all, while "pressed" has a node
    // without a shape. The second still fails after the call above, so setting a texture doesn't
    // create a shape.
    EXPECT_DEATH(this->button->GetStateTexture(UI::Button::MouseOver),
                 "GetStateTexture called on invalid visual \"MouseOver\" of Button \"button\"");
    EXPECT_DEATH(this->button->GetStateTexture(UI::Button::Pressed), "Texture of Button not found!");
}

TEST_F(ButtonTest, AGroupChecksItsFirstMemberAndNeverUnchecksThroughClicks)
{
    UI::CheckButtonGroup* group = this->OpenGroup();
    ASSERT_NE(group, nullptr);
    const Util::Array<Ptr<UI::CheckButton>>& members = group->GetCheckButtons();
    ASSERT_EQ(members.Size(), 3);
    // Nothing was clicked yet; the group has checked its first member by itself.
    EXPECT_EQ(group->GetCheckedIndex(), 0);
    const vector2 first(0.25f, 0.5f);
    const vector2 second(0.5f, 0.5f);
    // a press is passed on, the release over the button consumed with its event
    EXPECT_FALSE(members[0]->OnLeftButtonDown(first));
    EXPECT_TRUE(members[0]->OnLeftButtonUp(first));
    // Clicking the member already checked raises its event but doesn't uncheck it, so the group
    // keeps a choice.
    EXPECT_TRUE(members[0]->IsChecked());
    Click(members[1], second);
    EXPECT_EQ(group->GetCheckedIndex(), 1);
    EXPECT_FALSE(members[0]->IsChecked());
    // Both members need a frame, as checking one changes the look of the other. A checked button
    // shows "pressed", an unchecked one "normal".
    members[1]->OnFrame();
    members[0]->OnFrame();
    EXPECT_TRUE(static_cast<nTransformNode*>(members[1]->GetGfxNode()->Find("pressed"))->IsActive());
    EXPECT_TRUE(static_cast<nTransformNode*>(members[0]->GetGfxNode()->Find("normal"))->IsActive());
    // a release over a button raises its event whether or not the press started there
    members[2]->OnLeftButtonUp(vector2(0.75f, 0.5f));
    EXPECT_EQ(this->log->names, (std::vector<std::string>{ "first", "second", "third" }));
    // The third button raised its event, but without a press on it the check stays with index 1.
    EXPECT_EQ(group->GetCheckedIndex(), 1);
}

TEST_F(ButtonTest, AClonedButtonTakesTheEventAndTheStateTextures)
{
    // Every state gets a texture here, because SetStateTexture needs one in "pressed" to replace.
    this->OpenButton(true, true);
    this->button->SetEventName("Renamed");
    this->button->SetStateTexture(UI::Button::Pressed, OtherTexture());
    UI::Element* element = this->button->Clone("copy", nullptr);
    ASSERT_TRUE(element->IsA(UI::Button::RTTI));
    UI::Button* copy = static_cast<UI::Button*>(element);
    // The clone carries the values set at run time, "Renamed" and the new texture, and not those
    // of the saved resource. Normal keeps the white texture since only Pressed was changed.
    EXPECT_STREQ(copy->GetEventName().Get(), "Renamed");
    EXPECT_STREQ(copy->GetStateTexture(UI::Button::Pressed).Get(), "textures:other.dds");
    EXPECT_STREQ(copy->GetStateTexture(UI::Button::Normal).Get(), "textures:system/white.dds");
}

TEST_F(ButtonTest, ACopiedCheckButtonJoinsTheGroupUnchecked)
{
    UI::CheckButtonGroup* group = this->OpenGroup();
    ASSERT_NE(group, nullptr);
    UI::CheckButton* first = group->GetCheckButtons()[0];
    ASSERT_TRUE(first->IsChecked());
    // Although the parent passed is null, the copy ends up below the group and is appended to its
    // members at index 3.
    UI::Element* element = first->Clone("copy", nullptr);
    ASSERT_TRUE(element->IsA(UI::CheckButton::RTTI));
    UI::CheckButton* copy = static_cast<UI::CheckButton*>(element);
    ASSERT_EQ(group->GetCheckButtons().Size(), 4);
    EXPECT_EQ(group->GetCheckButtons()[3].get(), copy);
    EXPECT_EQ(copy->GetParent(), group);
    // joining a group unchecks: the group's choice stays
    EXPECT_FALSE(copy->IsChecked());
    EXPECT_EQ(group->GetCheckedIndex(), 0);
}

TEST_F(ButtonTest, MembersLeaveByNameAndDetachedOnesAreDestroyed)
{
    UI::CheckButtonGroup* group = this->OpenGroup();
    ASSERT_NE(group, nullptr);
    // Both references are taken up front: leaving shortens the array and shifts later indices, and
    // the third must still be there to be asked IsValid after it was detached.
    Ptr<UI::CheckButton> second = group->GetCheckButtons()[1];
    Ptr<UI::CheckButton> third = group->GetCheckButtons()[2];
    group->LeaveGroupByName("second");
    // An unknown name is ignored, so the two calls together take the count from 3 to 2.
    group->LeaveGroupByName("nobody");
    EXPECT_EQ(group->GetCheckButtons().Size(), 2);
    EXPECT_FALSE(group->IsPartOfGroup(second));
    EXPECT_FALSE(second->HasGroup());
    // leaving keeps the element in place
    EXPECT_EQ(group->FindChildElement("second"), second.get());
    // Detaching goes further than leaving: the element is also taken out of the tree and becomes
    // invalid.
    group->DetachCheckButton(third);
    EXPECT_EQ(group->GetCheckButtons().Size(), 1);
    EXPECT_EQ(group->FindChildElement("third"), nullptr);
    EXPECT_FALSE(third->IsValid());
    // a button outside the group is left alone
    group->DetachCheckButton(second);
    EXPECT_EQ(group->FindChildElement("second"), second.get());
    EXPECT_TRUE(second->IsValid());
}
