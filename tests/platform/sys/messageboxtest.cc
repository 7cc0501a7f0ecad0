//------------------------------------------------------------------------------
//  tests/platform/sys/messageboxtest.cc
//
//  Message boxes: whether a display exists to show one, the text that
//  always goes to standard error, and the layout that keeps a box inside its
//  desktop. No test here may ever show a box.
//------------------------------------------------------------------------------
#include "sys/messagebox.h"
#include "sys/messageboxlayout.h"
#include "sys/nullmessageboxbackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{
/// sets or clears environment variables and restores them at the end of the scope
class Environment
{
public:
    // Entries go back newest first, so the value a name had before its first Set is written last
    // and wins. If DISPLAY is unset and then set to "a" and to "b", the saved entries are "unset"
    // and "a"; the loop writes "a" and then removes the variable.
    ~Environment()
    {
        for (auto it = this->saved.rbegin(); it != this->saved.rend(); ++it)
        {
            // The false keeps Set from appending to saved, which could invalidate the iterators
            // this loop runs on.
            Set(it->first.c_str(), it->second.first ? it->second.second.c_str() : nullptr, false);
        }
    }
    // A null value removes the variable, while an empty string sets it to empty; the table of the
    // first test needs both cases.
    void Set(const char* name, const char* value, bool remember = true)
    {
        if (remember)
        {
            const char* old = getenv(name);
            // The flag tells an unset variable from one set to an empty string. The old text is
            // copied, because the pointer from getenv need not survive the setenv or unsetenv
            // below.
            this->saved.push_back({ name, { old != nullptr, old ? old : "" } });
        }
        if (value)
        {
            setenv(name, value, 1);
        }
        else
        {
            unsetenv(name);
        }
    }

private:
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> saved;
};
} // namespace

TEST(MessageBoxTest, ABoxNeedsANamedDisplayAndNoHeadlessVideoDriver)
{
    // Null leaves a variable unset and "" sets it to empty, and neither counts as a display.
    // Either of the two display names is enough, and the driver has the last word: "offscreen" and
    // "dummy" give false even beside a named display, "x11" does not.
    const struct
    {
        const char* display;
        const char* wayland;
        const char* driver;
        bool box;
    } cases[] = {
        { nullptr, nullptr, nullptr, false },
        { "", "", nullptr, false },
        { ":0", nullptr, nullptr, true },
        { nullptr, "wayland-0", nullptr, true },
        { ":0", nullptr, "x11", true },
        { ":0", nullptr, "offscreen", false },
        { ":0", "wayland-0", "dummy", false },
    };
    for (const auto& c : cases)
    {
        // Made anew for each row, so its destructor restores the process's own values before the
        // next row runs.
        Environment env;
        env.Set("DISPLAY", c.display);
        env.Set("WAYLAND_DISPLAY", c.wayland);
        env.Set("SDL_VIDEODRIVER", c.driver);
        EXPECT_EQ(Sys::MessageBox::HasDisplay(), c.box)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " " << (c.driver ? c.driver : "-");
    }
}

TEST(MessageBoxTest, WithoutADisplayTheTextGoesToStandardErrorAndNothingWaits)
{
    Environment env;
    // The display is named on purpose: only the video driver then rules the box out, as in the
    // "offscreen" row of the table above.
    env.Set("DISPLAY", ":0");
    env.Set("SDL_VIDEODRIVER", "offscreen");
    testing::internal::CaptureStderr();
    Sys::MessageBox::Show("Caption", "Some text", Sys::MessageBox::Error);
    // Caption and text each get a line end of their own.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Caption\nSome text\n");
}

namespace
{
/// the text without its whitespace, to show that wrapping loses no character
std::string
Printable(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        // Only spaces and line breaks are dropped, the two characters that wrapping may exchange
        // or add. A text and its wrapped form thus compare equal even where a long word was split.
        if ((' ' != c) && ('\n' != c)) out += c;
    }
    return out;
}

/// the lines of a text
std::vector<std::string>
Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start))
    {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The rest after the last break is a line too, so n breaks give n + 1 lines: "a\n" gives "a"
    // and an empty line, and an empty text gives one empty line.
    lines.push_back(text.substr(start));
    return lines;
}

/// a box's backend for the scope of a test
class BackendScope
{
public:
    // The scope does not own the backend. Declare the backend before the scope, so that it is
    // destroyed after it.
    explicit BackendScope(Sys::MessageBoxBackend* backend) { Sys::MessageBox::SetBackend(backend); }
    // Takes the pointer out of MessageBox while the test's backend still exists; otherwise a later
    // Show could use a dead object.
    ~BackendScope() { Sys::MessageBox::SetBackend(nullptr); }
};

const Sys::MessageBoxLayout::Metrics TestMetrics{ 8, 16, 40, 80 };

// It has single spaces, no line break and no word above 32 characters. It can therefore be wrapped
// at 35 columns without splitting a word, which the comparison of the joined lines relies on.
const char* const LongWarning =
    "TarnholdApp::LoadSettings(): '/home/me/Tarnhold/settings.cfg' has 1073741824 bytes, read the "
    "whole lines of its first 65536 and ignored the rest, which the next saved setting drops";
} // namespace

TEST(MessageBoxTest, ALongTextIsWrappedAtWordsIntoABoxInsideTheDesktop)
{
    // The narrow rows come from the metrics: (400 - 40) / 8 = 45 and (320 - 40) / 8 = 35. A width
    // of 1280 would allow 155, so there the limit of 72 applies.
    const struct
    {
        int desktopWidth;
        int desktopHeight;
        size_t columns;
    } cases[] = {
        // 72 columns where the desktop has room; fewer where it has not
        { 1280, 1024, 72 },
        { 400, 600, 45 },
        { 320, 600, 35 },
    };
    for (const auto& c : cases)
    {
        Sys::NullMessageBoxBackend backend(c.desktopWidth, c.desktopHeight, TestMetrics);
        BackendScope scope(&backend);
        testing::internal::CaptureStderr();
        Sys::MessageBox::Show("Warning", LongWarning, Sys::MessageBox::Information);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("Warning\n") + LongWarning + "\n") << "stderr keeps the text whole";
        // Has to stop the test on failure, because the next line takes element 0.
        ASSERT_EQ(backend.GetShown().size(), 1u);
        const Sys::NullMessageBoxBackend::Shown& box = backend.GetShown()[0];
        const std::string what = std::to_string(c.desktopWidth) + " x " + std::to_string(c.desktopHeight);
        EXPECT_EQ(box.title, "Warning");
        EXPECT_GE(box.x, 0) << what;
        EXPECT_GE(box.y, 0) << what;
        EXPECT_LE(box.x + box.width, c.desktopWidth) << what;
        EXPECT_LE(box.y + box.height, c.desktopHeight) << what;
        EXPECT_EQ(Printable(box.text), Printable(LongWarning)) << what;
        const std::vector<std::string> lines = Lines(box.text);
        EXPECT_GT(lines.size(), 1u) << what;
        size_t longest = 0;
        std::string joined;
        for (const std::string& line : lines)
        {
            longest = std::max(longest, line.size());
            EXPECT_FALSE(line.empty()) << what;
            joined += (joined.empty() ? "" : " ") + line;
        }
        EXPECT_LE(longest, c.columns) << what;
        // Breaking at words leaves line ends unfilled, hence the slack of 12: the longest line
        // must exceed 60, 33 and 23 characters.
        EXPECT_GT(longest, c.columns - 12) << what << ": the lines use the width they have";
        // every break replaced a space: the lines joined by spaces are the text
        EXPECT_EQ(joined, LongWarning) << what;
    }
}

TEST(MessageBoxTest, ATextTallerThanTheDesktopWidensItsLinesThenSaysWhatStandardErrorHolds)
{
    std::string text;
    for (int i = 0; i < 40; i++) text += "line " + std::to_string(i) + " of a list\n";
    text += "end";
    // 40 short lines need 41 rows of 16 pixels, the desktop has 25: the box ends with a count of the rest
    Sys::NullMessageBoxBackend backend(800, 480, TestMetrics);
    BackendScope scope(&backend);
    testing::internal::CaptureStderr();
    Sys::MessageBox::Show("List", text.c_str(), Sys::MessageBox::Error);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "List\n" + text + "\n");
    ASSERT_EQ(backend.GetShown().size(), 1u);
    const Sys::NullMessageBoxBackend::Shown& box = backend.GetShown()[0];
    const std::vector<std::string> lines = Lines(box.text);
    // Wider lines cannot help here, since every row comes from a line break of the text itself. 25
    // rows fit, and the last of them is given up for the notice.
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[0], "line 0 of a list");
    EXPECT_EQ(lines[23], "line 23 of a list");
    // The text has 40 list lines and "end", 41 in all; 24 are shown, so 41 - 24 = 17 remain.
    EXPECT_EQ(lines[24], "(17 more lines on standard error)");
    EXPECT_LE(box.y + box.height, 480);
    EXPECT_EQ(box.icon, Sys::MessageBox::Error);

    // long paragraphs that fit in fewer rows at the desktop's full width take it
    const std::string words = Printable(std::string(LongWarning)) + " " + LongWarning + " " + LongWarning;
    // (800 - 40) / 8 = 95 columns.
    const int widest = (800 - TestMetrics.frameWidth) / TestMetrics.glyphWidth;
    const int rows = (int)Lines(Sys::MessageBoxLayout::Wrap(words, widest)).size();
    // A precondition of the checks below: if the preferred width needed no more rows than the full
    // width, the layout would have no reason to widen.
    ASSERT_GT(Lines(Sys::MessageBoxLayout::Wrap(words, Sys::MessageBoxLayout::PreferredColumns)).size(), (size_t)rows);
    // Just high enough for the rows at full width, so the preferred width does not fit.
    const int height = TestMetrics.frameHeight + rows * TestMetrics.lineHeight;
    Sys::MessageBoxLayout narrow(words, TestMetrics, 800, height);
    // Nothing was cut off for a notice.
    EXPECT_EQ(Printable(narrow.GetText()), Printable(words));
    EXPECT_LE(narrow.GetY() + narrow.GetHeight(), height);
    // The preferred width would make the box 72 * 8 + 40 = 616 wide; it has to be wider than that.
    EXPECT_GT(narrow.GetWidth(), 72 * TestMetrics.glyphWidth + TestMetrics.frameWidth);
    EXPECT_LE(narrow.GetWidth(), 800);
}

TEST(MessageBoxTest, WrappingKeepsLineBreaksAndSplitsOnlyWordsLongerThanALine)
{
    // A word moves down when it would pass the limit: at 9 columns "one two three" has 13
    // characters and "three four" has 10, so both break. A word longer than a line first fills
    // what is left of the current one: at 8 columns "ab " takes five characters of the path, then
    // come 8, 8 and the last one, which shares its line with "end". Double spaces inside a line
    // and empty lines stay.
    const struct
    {
        const char* text;
        int columns;
        const char* wrapped;
    } cases[] = {
        { "short", 10, "short" },
        { "one two three four", 9, "one two\nthree\nfour" },
        { "kept\nbreaks and more", 9, "kept\nbreaks\nand more" },
        { "a  b", 10, "a  b" },
        { "ab /a/very/long/path/name end", 8, "ab /a/ve\nry/long/\npath/nam\ne end" },
        { "/a/very/long/path", 5, "/a/ve\nry/lo\nng/pa\nth" },
        { "", 5, "" },
        { "\n\n", 5, "\n\n" },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Sys::MessageBoxLayout::Wrap(c.text, c.columns), c.wrapped) << c.text;
    }
}

TEST(MessageBoxTest, WithoutAKnownDesktopABoxTakesItsPreferredWidth)
{
    // A desktop of 0 x 0 stands for an unknown size and must not be taken as a limit, which would
    // leave no columns at all.
    Sys::NullMessageBoxBackend backend(0, 0, TestMetrics);
    BackendScope scope(&backend);
    testing::internal::CaptureStderr();
    Sys::MessageBox::Show("Warning", LongWarning, Sys::MessageBox::Information);
    // The text is not compared here, but the capture must be ended: gtest allows only one at a
    // time.
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(backend.GetShown().size(), 1u);
    EXPECT_EQ(backend.GetShown()[0].text, Sys::MessageBoxLayout::Wrap(LongWarning, Sys::MessageBoxLayout::PreferredColumns));
    EXPECT_EQ(backend.GetShown()[0].x, 0);
}
