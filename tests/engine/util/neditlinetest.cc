//------------------------------------------------------------------------------
//  tests/engine/util/neditlinetest.cc
//------------------------------------------------------------------------------
#include "util/neditline.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
/// a line edited by a script: '<' left, '>' right, '^' home, '$' end,
/// '#' backspace, '~' delete, every other character typed
struct EditCase
{
    // GoogleTest appends this to the test's name through the lambda at the end of the case list,
    // so it must be unique and made of letters and digits only.
    const char* name;
    // Size of the buffer with its terminating zero: 48 holds 47 characters, 4 holds three.
    int maxLength;
    const char* content;
    int cursor;
    bool overwrite;
    bool fileNameMode;
    std::string script;
    std::string expected;
    int expectedCursor;
};

// Adds nothing to the base class; it gives TEST_P a suite of its own, in which each EditCase runs
// and is reported as a separate test.
class EditLineTest : public testing::TestWithParam<EditCase>
{
};

void
RunScript(nEditLine& line, const std::string& script)
{
    for (char c : script)
    {
        switch (c)
        {
        case '<': line.CursorLeft(); break;
        case '>': line.CursorRight(); break;
        case '^': line.CursorHome(); break;
        case '$': line.CursorEnd(); break;
        case '#': line.Backspace(); break;
        case '~': line.Delete(); break;
        // The six command characters above never get here, so a script can move or delete with
        // them but cannot type them as text.
        default: line.InsertChar(c); break;
        }
    }
}
} // namespace

TEST_P(EditLineTest, EditsTextAndCursor)
{
    const EditCase& c = GetParam();
    nEditLine line(c.maxLength);
    line.SetContent(c.content);
    // Must follow SetContent, which puts the cursor back to 0, and must not exceed the length of
    // the content, since a position past the text is fatal.
    line.SetCursorPos(c.cursor);
    line.SetOverwrite(c.overwrite);
    line.SetFileNameMode(c.fileNameMode);
    RunScript(line, c.script);
    EXPECT_EQ(std::string(line.GetContent()), c.expected);
    EXPECT_EQ(line.GetCursorPos(), c.expectedCursor);
    // The last valid position is one behind the last character, so it equals the text length:
    // "aXb" allows 0 to 3.
    EXPECT_EQ(line.GetMaxValidCursorPos(), (int)c.expected.size());
}

// HomeAndEnd traced: "ab" with the cursor at 1, '^' goes to 0, X gives "Xab" with the cursor at 1,
// '$' goes to 3, Y gives "XabY" with the cursor at 4.
INSTANTIATE_TEST_SUITE_P(Cases, EditLineTest, testing::Values(
    // 60 characters into a buffer of 48: the first 47 stay
    EditCase{ "FullBufferDropsTypedAtEnd", 48, "", 0, false, false, std::string(47, 'a') + std::string(13, 'z'),
              std::string(47, 'a'), 47 },
    EditCase{ "FullBufferPushesLastOutWhenTypingInside", 4, "abc", 1, false, false, "X", "aXb", 2 },
    EditCase{ "FileNameModeRefusesDot", 16, "", 0, false, true, "a.b", "ab", 2 },
    EditCase{ "FileNameModeRefusesAllListed", 16, "", 0, false, true, "x\"*./:<>?\\|", "x", 1 },
    EditCase{ "FileNameModeRefusesLeadingBlank", 16, "", 0, false, true, " a b", "a b", 3 },
    EditCase{ "PlainModeTakesLeadingBlankAndDot", 16, "", 0, false, false, " .", " .", 2 },
    EditCase{ "ControlCodesRefused", 16, "", 0, false, false, "\x01\x1f\ta\x7f", "a\x7f", 2 },
    EditCase{ "HighCodesAccepted", 16, "", 0, false, false, "\x80\xe9\xff", "\x80\xe9\xff", 3 },
    EditCase{ "OverwriteReplaces", 16, "abc", 1, true, false, "X", "aXc", 2 },
    EditCase{ "InsertShiftsRight", 16, "abc", 1, false, false, "X", "aXbc", 2 },
    EditCase{ "OverwriteAtEndExtends", 16, "ab", 2, true, false, "cd", "abcd", 4 },
    EditCase{ "BackspaceAtStartDoesNothing", 16, "abcd", 0, false, false, "#", "abcd", 0 },
    EditCase{ "BackspaceRemovesBeforeCursor", 16, "abcd", 3, false, false, "#", "abd", 2 },
    EditCase{ "DeleteAtEndDoesNothing", 16, "abcd", 4, false, false, "~", "abcd", 4 },
    EditCase{ "DeleteRemovesAtCursor", 16, "abcd", 1, false, false, "~", "acd", 1 },
    EditCase{ "CursorStaysInsideText", 16, "ab", 0, false, false, "<<>>>>", "ab", 2 },
    EditCase{ "HomeAndEnd", 16, "ab", 1, false, false, "^X$Y", "XabY", 4 }),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(EditLine, SetContentCutsToBufferAndResetsCursor)
{
    nEditLine line(4);
    line.SetContent("abc");
    // Moves the cursor off 0 first; otherwise the check for 0 below would hold even if SetContent
    // left the cursor alone.
    line.CursorEnd();
    line.SetContent("abcdef");
    EXPECT_EQ(std::string(line.GetContent()), "abc");
    EXPECT_EQ(line.GetCursorPos(), 0);
}

TEST(EditLineDeathTest, CursorPastTextFails)
{
    nEditLine line(8);
    line.SetContent("ab");
    // Two characters allow the positions 0, 1 and 2, so 3 is the first one refused.
    EXPECT_DEATH(line.SetCursorPos(3), "pos <= this->GetMaxValidCursorPos");
}
