//------------------------------------------------------------------------------
//  tests/framework/ui/textentrytest.cc
//
//  The text entry fed characters and keys: restrictions, password and
//  mapping modes, the events, the frame editing began, leaving when hidden
//  and the panning of a long text.
//------------------------------------------------------------------------------
#include "eventlog.h"
#include "locale/localeserver.h"
#include "ui/textentry.h"
#include "ui/textlabel.h"
#include "util/neditline.h"
#include "layoutfixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace
{
// The frame, the entry and its text label all cover this rectangle, so a click on its midpoint
// (0.4, 0.425) hits the entry and one at (0.9, 0.9) misses all three.
const rectangle EntryArea(vector2(0.2f, 0.4f), vector2(0.6f, 0.45f));

/// how an entry is set up in its resource
struct EntrySetup
{
    // The defaults describe a plain entry; a test changes just the field it is about. The text
    // ends up in the label node and serves as the default text the entry can return to.
    const char* restriction = "";
    bool password = false;
    bool panning = false;
    bool mapping = false;
    const char* text = "";
};
} // namespace

// OpenEntry builds a frame holding the entry with its label, cursor and "active" node, and opens
// it with an event log. The tests then call the entry's handlers directly, so frames pass only
// where a test calls OnFrame.
class TextEntryTest : public LayoutWidgetTest
{
protected:
    void SetUp() override
    {
        LayoutWidgetTest::SetUp();
        this->locale = Locale::LocaleServer::Create();
        this->locale->Open();
    }

    // The reverse of SetUp: the base goes down first, while the locale server is still open, and
    // the server is closed and released last.
    void TearDown() override
    {
        LayoutWidgetTest::TearDown();
        this->locale->Close();
        this->locale = nullptr;
    }

    UI::TextEntry* OpenEntry(const EntrySetup& setup)
    {
        nTransformNode* root = this->NewUniqueResource("entry");
        nTransformNode* canvas = static_cast<nTransformNode*>(root->Find("canvas"));
        nTransformNode* frame = this->Container(canvas, "frame", "Frame", EntryArea);
        nTransformNode* node = this->Container(frame, "entry", "TextEntry", EntryArea);
        node->SetStringAttr("olGuiCharRestrictionSet", setup.restriction);
        node->SetBoolAttr("olGuiPasswordMode", setup.password);
        node->SetBoolAttr("olGuiTextPanning", setup.panning);
        node->SetBoolAttr("olGuiMapping", setup.mapping);
        this->TextLabelNode(node, "text", EntryArea, setup.text);
        // The cursor is a label of its own, 0.002 wide, at the left edge of the entry.
        this->Leaf(node, "cursor", "Label", rectangle(vector2(0.2f, 0.41f), vector2(0.202f, 0.44f)));
        // The entry switches this node on while it is being edited, which the click test checks.
        this->kernel->PushCwd(node);
        this->kernel->New("ntransformnode", "active");
        this->kernel->PopCwd();
        this->OpenAndLog(root);
        UI::Element* entry = this->Child("frame")->FindChildElement("entry");
        // The ASSERT macros of gtest need a function returning void, so this one uses EXPECT.
        EXPECT_TRUE(entry && entry->IsA(UI::TextEntry::RTTI));
        return static_cast<UI::TextEntry*>(entry);
    }

    static void Type(UI::TextEntry* entry, const std::string& text)
    {
        for (char c : text)
        {
            entry->OnChar(c);
        }
    }

    // What the label displays, which differs from GetText in password mode and when a long text is
    // panned.
    static std::string Shown(UI::TextEntry* entry)
    {
        return entry->GetTextLabel()->GetText().Get();
    }

    // Counts exact matches in the log since it was opened or last cleared.
    int Count(const char* name) const
    {
        return (int)std::count(this->log->names.begin(), this->log->names.end(), name);
    }

    Ptr<Locale::LocaleServer> locale;
};

TEST_F(TextEntryTest, RestrictionKeepsOnlyTheAllowedCharacters)
{
    EntrySetup setup;
    setup.restriction = "0123456789.";
    UI::TextEntry* entry = this->OpenEntry(setup);
    entry->SetEditMode(true);
    EXPECT_TRUE(entry->OnChar('1'));
    // A character outside the set is still consumed, so the handler returns true, but it neither
    // enters the text nor raises an input event.
    EXPECT_TRUE(entry->OnChar('a'));
    EXPECT_TRUE(entry->OnChar('2'));
    EXPECT_EQ(std::string(entry->GetText().Get()), "12");
    EXPECT_EQ(this->Count("UI_TE_INPUT"), 2);
}

TEST_F(TextEntryTest, PasswordShowsAsterisks)
{
    EntrySetup setup;
    setup.password = true;
    UI::TextEntry* entry = this->OpenEntry(setup);
    entry->SetEditMode(true);
    Type(entry, "abcd");
    EXPECT_EQ(Shown(entry), "****");
    EXPECT_EQ(std::string(entry->GetText().Get()), "abcd");
}

// By default 47 characters fit, so 13 of the 60 are dropped and the events count just the 47
// taken. A maximum of 99 keeps the present text and allows 98 characters: 51 of the second 60 go
// in, as 47 + 51 = 98.
TEST_F(TextEntryTest, FullEntryDropsCharactersWithoutInputEvents)
{
    UI::TextEntry* entry = this->OpenEntry(EntrySetup());
    entry->SetEditMode(true);
    Type(entry, std::string(60, 'x'));
    EXPECT_EQ(entry->GetText().Length(), 47);
    EXPECT_EQ(entry->GetLineEditor()->GetCursorPos(), 47);
    EXPECT_EQ(this->Count("UI_TE_INPUT"), 47);

    entry->SetMaxLength(99);
    EXPECT_EQ(entry->GetText().Length(), 47);
    entry->GetLineEditor()->CursorEnd();
    Type(entry, std::string(60, 'y'));
    EXPECT_EQ(entry->GetText().Length(), 98);
}

TEST_F(TextEntryTest, BackspaceRaisesBackOnlyWhenItRemoves)
{
    UI::TextEntry* entry = this->OpenEntry(EntrySetup());
    entry->SetEditMode(true);
    Type(entry, "abcd");
    // The cursor moves from 4 to 3, so Back removes the 'c' before it and leaves "abd" with the
    // cursor at 2.
    EXPECT_TRUE(entry->OnKeyDown(Input2::Key::Left));
    EXPECT_TRUE(entry->OnKeyDown(Input2::Key::Back));
    EXPECT_EQ(std::string(entry->GetText().Get()), "abd");
    EXPECT_EQ(entry->GetLineEditor()->GetCursorPos(), 2);
    EXPECT_EQ(Shown(entry), "abd");
    EXPECT_EQ(this->Count("UI_TE_BACK"), 1);
    // At the start there is nothing to remove, so the key raises no second event.
    entry->OnKeyDown(Input2::Key::Home);
    entry->OnKeyDown(Input2::Key::Back);
    EXPECT_EQ(this->Count("UI_TE_BACK"), 1);
    // Letters arrive through OnChar; as a key they are left unconsumed.
    EXPECT_FALSE(entry->OnKeyDown(Input2::Key::A_Key));
}

TEST_F(TextEntryTest, ReturnInTheFrameEditingBeganIsIgnored)
{
    UI::TextEntry* entry = this->OpenEntry(EntrySetup());
    entry->SetEditMode(true);
    EXPECT_EQ(this->Events(), "UI_TE_EDIT");
    EXPECT_FALSE(entry->OnKeyDown(Input2::Key::Return));
    EXPECT_TRUE(entry->IsEditing());
    // Only after a frame has passed does Return end the editing. Before that it is refused without
    // an event, so the Return that started the editing cannot also end it.
    entry->OnFrame();
    EXPECT_TRUE(entry->OnKeyDown(Input2::Key::Return));
    EXPECT_FALSE(entry->IsEditing());
    EXPECT_EQ(this->Events(), "UI_TE_EDIT UI_TE_RETURN");
}

TEST_F(TextEntryTest, EscapePutsTheDefaultTextBackIntoAnEmptyEntry)
{
    EntrySetup setup;
    setup.text = "Player";
    UI::TextEntry* entry = this->OpenEntry(setup);
    entry->SetEditMode(true);
    entry->OnFrame();
    // Six times for the six letters of "Player"; the text has to be empty for Escape to bring the
    // default back.
    for (int i = 0; i < 6; i++)
    {
        entry->OnKeyDown(Input2::Key::Back);
    }
    EXPECT_EQ(entry->GetText().Length(), 0);
    EXPECT_TRUE(entry->OnKeyDown(Input2::Key::Escape));
    EXPECT_EQ(std::string(entry->GetText().Get()), "Player");
    EXPECT_EQ(Shown(entry), "Player");
    EXPECT_EQ(this->Count("UI_TE_ESC"), 1);
}

TEST_F(TextEntryTest, ClickOutsideEndsEditingWithoutConsumingTheClick)
{
    UI::TextEntry* entry = this->OpenEntry(EntrySetup());
    // The click inside starts editing and yet returns false, as does the click outside that ends
    // it, so both can go on to other elements.
    EXPECT_FALSE(entry->OnLeftButtonDown(EntryArea.Midpoint()));
    EXPECT_TRUE(entry->IsEditing());
    // The cursor and the "active" node are checked after a frame has passed.
    entry->OnFrame();
    EXPECT_TRUE(entry->GetTextCursor()->IsVisible());
    EXPECT_TRUE(static_cast<nTransformNode*>(entry->GetGfxNode()->Find("active"))->IsActive());
    EXPECT_FALSE(entry->OnLeftButtonDown(vector2(0.9f, 0.9f)));
    EXPECT_FALSE(entry->IsEditing());
    EXPECT_FALSE(entry->GetTextCursor()->IsVisible());
    EXPECT_EQ(this->Events(), "UI_TE_EDIT UI_TE_ENDEDIT");
}

TEST_F(TextEntryTest, MappingEntryTakesAnAllowedKeyAndEscapeLeavesIt)
{
    EntrySetup setup;
    setup.mapping = true;
    UI::TextEntry* entry = this->OpenEntry(setup);
    Util::Array<Input2::Key::Code> allowed;
    allowed.Append(Input2::Key::Space);
    entry->SetAllowedKeys(allowed);
    entry->SetEditMode(true);
    // A mapping entry takes keys, not characters, so typing is refused. One allowed key is stored,
    // shows its localized name and ends the editing at once.
    EXPECT_FALSE(entry->OnChar('x'));
    EXPECT_TRUE(entry->OnKeyDown(Input2::Key::Space));
    const std::string spaceName = this->locale->GetLocaleText("Space").Get();
    EXPECT_EQ(Shown(entry), spaceName);
    EXPECT_EQ(entry->GetMappedKey(), 15);
    EXPECT_FALSE(entry->IsEditing());

    entry->SetEditMode(true);
    // Clearing after editing began again keeps the edit event out of the comparison below.
    this->ClearEvents();
    // A key that is not in the list is consumed and reported but does not end the editing; Escape
    // does, and the earlier mapping and its name stay.
    EXPECT_TRUE(entry->OnKeyDown(Input2::Key::A_Key));
    EXPECT_TRUE(entry->OnKeyDown(Input2::Key::Escape));
    EXPECT_EQ(this->Events(), "UI_TE_INVALIDKEY UI_TE_ENDEDIT");
    EXPECT_EQ(entry->GetMappedKey(), 15);
    EXPECT_EQ(Shown(entry), spaceName);
}

TEST_F(TextEntryTest, HiddenEntryStopsEditingOnItsNextFrame)
{
    UI::TextEntry* entry = this->OpenEntry(EntrySetup());
    entry->SetEditMode(true);
    entry->SetVisible(false);
    // The parent is still visible, so it is the entry's own visibility that ends the editing.
    ASSERT_TRUE(entry->GetParent()->IsVisible());
    entry->OnFrame();
    EXPECT_FALSE(entry->IsEditing());
}

TEST_F(TextEntryTest, PanningShowsThePartAroundTheCursor)
{
    EntrySetup setup;
    setup.panning = true;
    UI::TextEntry* entry = this->OpenEntry(setup);
    entry->SetEditMode(true);
    const std::string text = "abcdefghijklmnopqrstuvwxyz";
    Type(entry, text);
    std::string shown = Shown(entry);
    ASSERT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), text.size());
    // After typing the cursor is at the end, so the part shown must be a tail of the text, and
    // after Home a head of it. How many letters fit is left open, as long as it is fewer than 26.
    EXPECT_EQ(shown.back(), 'z');
    EXPECT_EQ(text.substr(text.size() - shown.size()), shown);

    entry->OnKeyDown(Input2::Key::Home);
    shown = Shown(entry);
    ASSERT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), text.size());
    EXPECT_EQ(text.substr(0, shown.size()), shown);
}

// erasing every character of a panning entry shows an empty part
TEST_F(TextEntryTest, ErasingAPanningEntryShowsEmptyText)
{
    EntrySetup setup;
    setup.panning = true;
    UI::TextEntry* entry = this->OpenEntry(setup);
    entry->SetEditMode(true);
    Type(entry, "abcdefghijklmnopqrstuvwxyz");
    // One Back for each of the 26 letters, from the end where typing left the cursor.
    for (int i = 0; i < 26; i++)
    {
        entry->OnKeyDown(Input2::Key::Back);
    }
    EXPECT_EQ(entry->GetText().Length(), 0);
    EXPECT_EQ(Shown(entry), "");
}

// the focus went only after the label was dropped, and losing it showed the default text
TEST_F(TextEntryTest, ClosingWhileEditingAnEmptyEntryPutsTheDefaultBack)
{
    EntrySetup setup;
    setup.text = "Player";
    UI::TextEntry* entry = this->OpenEntry(setup);
    // This reference keeps the entry alive after the window has gone, so its state can still be
    // read below.
    Ptr<UI::TextEntry> keep = entry;
    // The text is emptied before editing starts, so "Player" can only come back through the
    // closing.
    entry->SetText("");
    entry->SetEditMode(true);
    this->window->Close();
    this->window = nullptr;
    EXPECT_FALSE(entry->IsEditing());
    EXPECT_EQ(std::string(entry->GetText().Get()), "Player");
}

TEST_F(TextEntryTest, InvalidInitialCursorPosDies)
{
    // In this style gtest runs the test again from its start in a new process for the part that
    // dies.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    UI::TextEntry* entry = this->OpenEntry(EntrySetup());
    // Setting the position is accepted; the value is checked only when editing starts, so the
    // dying statement is SetEditMode.
    entry->SetInitialCursorPos(4);
    EXPECT_DEATH(entry->SetEditMode(true), "Invalid initialCursorPos: 4");
}

TEST_F(TextEntryTest, InitialCursorPositions)
{
    UI::TextEntry* entry = this->OpenEntry(EntrySetup());
    entry->SetText("abcde");
    // Position 1 is the start, 2 the end and 3 the middle, where 5 / 2 is rounded down to 2.
    const int expected[] = { 0, 5, 2 };
    for (int pos = 1; pos <= 3; pos++)
    {
        entry->SetInitialCursorPos(pos);
        entry->SetEditMode(true);
        EXPECT_EQ(entry->GetLineEditor()->GetCursorPos(), expected[pos - 1]) << pos;
        // Editing has to end before the next pass, so that it begins anew with the next position.
        entry->SetEditMode(false);
    }
}
