//------------------------------------------------------------------------------
//  tests/framework/util/textutiltest.cc
//
//  The text layout on the recording device: words, blanks and line breaks
//  become lines of fragments, wrapping at the rectangle's width; markup
//  tags switch fonts and colours; texts are measured on whole pixels, the
//  alignment and weight names parse, and rectangles snap to the display's
//  pixels.
//------------------------------------------------------------------------------
#include "gfx2/nfont2.h"
#include "gfx2/nfontdesc.h"
#include "support/printcapture.h"
#include "support/recordinggfx.h"
#include "util/textutil.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// Checks how Util::TextUtil splits text into lines of fragments, follows markup, measures text and
// snaps rectangles, all against a recording device of 640 x 480 pixels. Layout and Markup turn
// laid-out lines into short strings, so that whole results compare at once with tables of expected
// lines. Expected widths are measured with the same four fonts and not written as numbers.
// ParseMarkup and TextFormatStack, the pieces that tagged text relies on, are also tested
// directly, as are the name conversions. Positions and widths are fractions of the display.
class TextUtilTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->recording.Open(640, 480));
        nFontDesc desc;
        desc.SetHeight(14);
        // The order matters, since a style is chosen by its place in the array: 0 normal, 1 bold,
        // 2 italic, 3 both. The markup tables name fonts by these numbers.
        for (const char* name : { "normal", "bold", "italic", "bolditalic" })
        {
            this->fonts.Append(nRef<nFont2>(this->recording.Get()->NewFont(name, desc)));
        }
    }

    void TearDown() override
    {
        for (IndexT i = 0; i < this->fonts.Size(); i++)
        {
            // The fonts were created by this fixture, and the array of references does not release
            // them by itself.
            this->fonts[i]->Release();
        }
    }

    /// the width of a text in the normal font
    float Width(const char* text) const
    {
        return Util::TextUtil::GetFragmentExtent(Util::TextFragment(text, this->fonts[0].get(), this->white, 0.0f)).x;
    }

    /// the lines of a text in a rectangle as "[text/spaces ...]"
    std::vector<std::string> Layout(const char* text, float rectWidth, bool wrap,
                                    Util::Array<Util::TextLine>* lines = nullptr) const
    {
        // Only the width of the rectangle varies. The text starts in font 0, which plain text must
        // never leave.
        const Util::Array<Util::TextLine> laidOut = Util::TextUtil::LayoutText(
            text, rectangle(vector2(0.0f, 0.0f), vector2(rectWidth, 1.0f)), this->fonts, 0, this->white, wrap);
        std::vector<std::string> result;
        for (IndexT i = 0; i < laidOut.Size(); i++)
        {
            std::string line;
            const Util::Array<Util::TextFragment>& fragments = laidOut[i].GetFragments();
            for (IndexT j = 0; j < fragments.Size(); j++)
            {
                // The word "one" followed by two blanks reads "one/2"; fragments are separated by
                // a single blank.
                line += (j ? " " : "") + std::string(fragments[j].GetText().Get()) + "/" +
                        std::to_string(fragments[j].GetTrailingSpaces());
                EXPECT_EQ(fragments[j].GetFont(), this->fonts[0].get());
                // A fragment's width covers its text alone. Trailing blanks are counted in a field
                // of their own and are not part of it.
                EXPECT_FLOAT_EQ(fragments[j].GetWidth(), this->Width(fragments[j].GetText().Get()));
            }
            result.push_back(line);
        }
        if (lines)
        {
            *lines = laidOut;
        }
        return result;
    }

    /// the lines of a marked-up text as "[text/font/spaces ...]", font the index in the set
    std::vector<std::string> Markup(const char* text, float rectWidth = 1.0f, bool wrap = false,
                                    Util::Array<Util::TextLine>* lines = nullptr) const
    {
        // Grey is the default colour here, with an alpha other than 1, so that colour tags can be
        // told from the default in every component.
        const Util::Array<Util::TextLine> laidOut = Util::TextUtil::LayoutText(
            text, rectangle(vector2(0.0f, 0.0f), vector2(rectWidth, 1.0f)), this->fonts, 0, this->grey, wrap);
        std::vector<std::string> result;
        for (IndexT i = 0; i < laidOut.Size(); i++)
        {
            std::string line;
            const Util::Array<Util::TextFragment>& fragments = laidOut[i].GetFragments();
            for (IndexT j = 0; j < fragments.Size(); j++)
            {
                // The bold word "x" without blanks reads "x/1/0". An empty fragment starts with
                // the slash, as in "/1/0".
                line += (j ? " " : "") + std::string(fragments[j].GetText().Get()) + "/" +
                        std::to_string(this->FontIndex(fragments[j].GetFont())) + "/" +
                        std::to_string(fragments[j].GetTrailingSpaces());
                // The width has to be measured in the fragment's own font, which may be another
                // one than its neighbour's.
                EXPECT_FLOAT_EQ(fragments[j].GetWidth(),
                                Util::TextUtil::GetFragmentExtent(fragments[j]).x);
            }
            result.push_back(line);
        }
        if (lines)
        {
            *lines = laidOut;
        }
        return result;
    }

    /// the index of a font in the set, -1 when it is none of them
    int FontIndex(nFont2* font) const
    {
        for (IndexT i = 0; i < this->fonts.Size(); i++)
        {
            if (this->fonts[i].get() == font)
            {
                return i;
            }
        }
        return -1;
    }

    // Members are built in this order and destroyed in reverse: the recording device takes the
    // kernel's address, so the kernel must come first and go last.
    nKernelServer kernel;
    RecordingGfx recording{ &this->kernel };
    Util::Array<nRef<nFont2>> fonts;
    const vector4 white{ 1.0f, 1.0f, 1.0f, 1.0f };
    // The alpha of 0.25 shows that a colour tag replaces red, green and blue and keeps the
    // default's alpha.
    const vector4 grey{ 0.5f, 0.5f, 0.5f, 0.25f };
};

// One row of the layout table: a text, whether it may wrap, and its lines in the form that Layout
// returns.
struct LayoutCase
{
    const char* text;
    bool wrap;
    std::vector<std::string> lines;
};

// Joins the fixture with a table row, so each row runs as a test with fonts and a device of its
// own.
class TextLayoutTest : public TextUtilTest, public testing::WithParamInterface<LayoutCase>
{
};

// Every row is laid out in a rectangle of the full display width, so the breaks in these results
// come from the text and not from lack of space.
const LayoutCase LayoutCases[] = {
    { "one  two three", false, { "one/2 two/1 three/0" } },
    // a newline character and the two-character sequences backslash-n and backslash-r break the line
    { "a\nb\\nc\\rd", false, { "a/0", "b/0", "c/0", "d/0" } },
    // an empty line survives as one empty fragment; a break at the very end adds no line
    { "a\n\nb\n", false, { "a/0", "/0", "b/0" } },
    // blanks at the start of a line are the trailing spaces of an empty first fragment
    { "  lead", false, { "/2 lead/0" } },
    // a backslash at the end, or before another letter, belongs to the word
    { "x\\y z\\", false, { "x\\y/1 z\\/0" } },
    // wide enough for everything: wrapping changes nothing
    { "one two", true, { "one/1 two/0" } },
};
} // namespace

TEST_P(TextLayoutTest, WordsAndBreaksBecomeLinesOfFragments)
{
    const LayoutCase& c = GetParam();
    EXPECT_EQ(this->Layout(c.text, 1.0f, c.wrap), c.lines) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, TextLayoutTest, testing::ValuesIn(LayoutCases));

TEST_F(TextUtilTest, WrapClosesALineWhenTheNextWordPassesTheRightEdgeByMoreThanAPixel)
{
    const float pixel = 1.0f / 640.0f;
    const float space = this->Width(" ");
    // The width of both words and the blank between them, the least that needs no tolerance.
    const float fits = this->Width("aaa") + space + this->Width("bbb");
    Util::Array<Util::TextLine> lines;
    // exactly one pixel short still fits
    EXPECT_EQ(this->Layout("aaa bbb", fits - pixel, true), (std::vector<std::string>{ "aaa/1 bbb/0" }));
    // Two pixels short is more than the tolerated one, so the second word moves down. The first
    // fragment still reports its blank although the line no longer counts it.
    EXPECT_EQ(this->Layout("aaa bbb", fits - 2 * pixel, true, &lines),
              (std::vector<std::string>{ "aaa/1", "bbb/0" }));
    // a closed line loses its trailing blanks and gains a pixel; the last keeps them and gains nothing
    EXPECT_FLOAT_EQ(lines[0].GetWidth(), this->Width("aaa") + pixel);
    EXPECT_FLOAT_EQ(lines[1].GetWidth(), this->Width("bbb"));
    // With wrapping off the same narrow rectangle has no effect.
    EXPECT_EQ(this->Layout("aaa bbb", fits - 2 * pixel, false), (std::vector<std::string>{ "aaa/1 bbb/0" }));
    this->Layout("aaa bbb ", 1.0f, false, &lines);
    // The last line counts the blank between the words and the one after them, two in all.
    EXPECT_FLOAT_EQ(lines[0].GetWidth(), this->Width("aaa") + this->Width("bbb") + 2 * space);
}

TEST_F(TextUtilTest, AWordWiderThanTheRectangleStandsAloneWithoutAnEmptyLineBeforeIt)
{
    const float narrow = this->Width("a");
    // The first word is too wide already, but the current line is still empty, so nothing is
    // closed before it. An empty line would otherwise stand at the top.
    EXPECT_EQ(this->Layout("longword a", narrow, true), (std::vector<std::string>{ "longword/1", "a/0" }));
    // Here the line holds a word, so it is closed and the wide word starts the next one, still
    // sticking out of the rectangle.
    EXPECT_EQ(this->Layout("a longword", narrow, true), (std::vector<std::string>{ "a/1", "longword/0" }));
}

TEST_F(TextUtilTest, FragmentExtentUsesTheFragmentsFontAndGivesTheCurrentOneBack)
{
    nD3D9Server* gfx = this->recording.Get();
    nFontDesc large;
    large.SetHeight(40);
    nFont2* big = gfx->NewFont("big", large);
    // Measuring has to select the fragment's font on the server. The font in use before is
    // remembered here and must be the same afterwards.
    nFont2* current = gfx->GetFont();
    const vector2 small = Util::TextUtil::GetFragmentExtent(Util::TextFragment("Qg", this->fonts[0].get(), this->white, 0.0f));
    const vector2 tall = Util::TextUtil::GetFragmentExtent(Util::TextFragment("Qg", big, this->white, 0.0f));
    EXPECT_GT(tall.y, small.y);
    EXPECT_GT(tall.x, small.x);
    EXPECT_EQ(gfx->GetFont(), current);
    // An empty text has no height either, although its font is the large one; code that needs a
    // line height measures "Qg" instead.
    const vector2 empty = Util::TextUtil::GetFragmentExtent(Util::TextFragment("", big, this->white, 0.0f));
    EXPECT_EQ(empty.x, 0.0f);
    EXPECT_EQ(empty.y, 0.0f);
    // This font is not in the fixture's array, so TearDown would not release it.
    big->Release();
}

TEST_F(TextUtilTest, SnapMovesCoordinatesTowardsZeroOntoThePixelGrid)
{
    // 640 × 480: pixels are 1/640 wide and 1/480 high
    const struct
    {
        rectangle in;
        rectangle out;
    } cases[] = {
        // on the grid's lines nothing moves: a remainder by a rounded 1/640 used to cost the right and bottom edges a pixel
        { rectangle(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f)), rectangle(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f)) },
        { rectangle(vector2(0.1f, 0.3f), vector2(0.7f, 0.9f)), rectangle(vector2(0.1f, 0.3f), vector2(0.7f, 0.9f)) },
        { rectangle(vector2(-10.5f / 640, -0.5f / 480), vector2(0.0f, 0.0f)),
          rectangle(vector2(-10.0f / 640, 0.0f), vector2(0.0f, 0.0f)) },
        { rectangle(vector2(10.5f / 640, 3.9f / 480), vector2(20.99f / 640, 7.25f / 480)),
          rectangle(vector2(10.0f / 640, 3.0f / 480), vector2(20.0f / 640, 7.0f / 480)) },
    };
    // Snapping cuts off the fraction of a pixel: 20.99 becomes 20, and -10.5 becomes -10, where
    // rounding down would give -11.
    for (const auto& c : cases)
    {
        // The rectangle is changed in place, so the constant table row is copied first.
        rectangle r = c.in;
        Util::TextUtil::SnapRectToPixels(r);
        // Comparing in pixels gives the tolerance a plain meaning, a thousandth of a pixel, for
        // both axes.
        EXPECT_NEAR(r.v0.x * 640, c.out.v0.x * 640, 1e-3);
        EXPECT_NEAR(r.v0.y * 480, c.out.v0.y * 480, 1e-3);
        EXPECT_NEAR(r.v1.x * 640, c.out.v1.x * 640, 1e-3);
        EXPECT_NEAR(r.v1.y * 480, c.out.v1.y * 480, 1e-3);
    }
}

TEST_F(TextUtilTest, LayoutNeedsFourFontsAndAText)
{
    // The threadsafe style runs the test anew in the child process up to the death statement,
    // instead of continuing a forked copy.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const rectangle all(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f));
    // Erasing from a copy keeps all four fonts in the fixture's array, where TearDown still has to
    // release them.
    Util::Array<nRef<nFont2>> three = this->fonts;
    three.EraseIndex(3);
    EXPECT_DEATH(Util::TextUtil::LayoutText("a", all, three, 0, this->white, false), "4 <= fonts.Size\\(\\)");
    EXPECT_DEATH(Util::TextUtil::LayoutText("", all, this->fonts, 0, this->white, false), "!text.IsEmpty\\(\\)");
    // Zero trailing blanks is the lowest count allowed.
    EXPECT_DEATH(Util::TextFragment().SetTrailingSpaces(-1), "i >= 0");
}

namespace
{
// One row of the markup table: a text with tags, and its lines in the form that Markup returns.
struct MarkupCase
{
    const char* text;
    std::vector<std::string> lines;
};

// Shares the fonts and the Markup helper of the base fixture and takes its text and expected lines
// from a table row.
class TextMarkupTest : public TextUtilTest, public testing::WithParamInterface<MarkupCase>
{
};

// In the first row the opening tag selects font 1 and leaves an empty fragment, the word follows
// in font 1, and the closing tag's fragment is still in font 1. The blank after it belongs to
// another empty fragment, back in font 0. Bold and italic nested in either order give font 3. A
// text that ends with a closing tag has a last empty fragment for the nothing that follows.
const MarkupCase MarkupCases[] = {
    // tags become empty fragments; the closing tag is drawn in the font it closes
    { "<b>x</b> ", { "/1/0 x/1/0 /1/0 /0/1" } },
    { "<b><i>z</i></b>", { "/1/0 /3/0 z/3/0 /3/0 /1/0 /0/0" } },
    { "<i><b>z</b></i>", { "/2/0 /3/0 z/3/0 /3/0 /2/0 /0/0" } },
    // a non-breaking blank keeps a and b in one word
    { "a<nbsp>b", { "a/0/0  /0/0 b/0/0" } },
    // the font carries over words and lines
    { "<i>a b\nc</i>", { "/2/0 a/2/1 b/2/0", "c/2/0 /2/0 /0/0" } },
    // unknown tags, tags cut short and colour names stay visible text
    { "<u>x</u>", { "<u>x</u>/0/0" } },
    { "<color=red>x", { "<color=red>x/0/0" } },
    { "<b", { "<b/0/0" } },
};
} // namespace

TEST_P(TextMarkupTest, TagsSwitchFontsAndBecomeEmptyFragments)
{
    const MarkupCase& c = GetParam();
    EXPECT_EQ(this->Markup(c.text), c.lines) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, TextMarkupTest, testing::ValuesIn(MarkupCases));

TEST_F(TextUtilTest, ColourTagsPushColoursOnTheDefaultAlpha)
{
    const struct
    {
        const char* text;
        const char* coloured;
        // The expected alpha is the default's 0.25 throughout. Pairs of hexadecimal digits are
        // divided by 255: 80 gives 128 / 255. A pair that is no number counts as 0, as do pairs
        // the tag does not contain, so F0 alone is red 240 / 255 without green or blue.
        vector4 color;
    } cases[] = {
        { "<color=#FF8000>hot</color>", "hot", vector4(1.0f, 128.0f / 255.0f, 0.0f, 0.25f) },
        { "<color=#zz00ff>x", "x", vector4(0.0f, 0.0f, 1.0f, 0.25f) },
        // the digits are read only inside the tag
        { "<color=#F0>x", "x", vector4(240.0f / 255.0f, 0.0f, 0.0f, 0.25f) },
        { "<color=#1>x", "x", vector4(1.0f / 255.0f, 0.0f, 0.0f, 0.25f) },
    };
    for (const auto& c : cases)
    {
        Util::Array<Util::TextLine> lines;
        this->Markup(c.text, 1.0f, false, &lines);
        // The loop below reads the first line only, so there must be exactly one.
        ASSERT_EQ(lines.Size(), 1) << c.text;
        const Util::Array<Util::TextFragment>& fragments = lines[0].GetFragments();
        // Counting the matches keeps the test from passing when no fragment carries the expected
        // text and no colour was compared.
        int found = 0;
        for (IndexT i = 0; i < fragments.Size(); i++)
        {
            if (fragments[i].GetText() == c.coloured)
            {
                found++;
                const vector4& got = fragments[i].GetColor();
                EXPECT_NEAR(got.x, c.color.x, 1e-6) << c.text;
                EXPECT_NEAR(got.y, c.color.y, 1e-6) << c.text;
                EXPECT_NEAR(got.z, c.color.z, 1e-6) << c.text;
                EXPECT_NEAR(got.w, c.color.w, 1e-6) << c.text;
            }
        }
        EXPECT_EQ(found, 1) << c.text;
    }
    // after the closing tag the default colour is back
    Util::Array<Util::TextLine> lines;
    EXPECT_EQ(this->Markup("<color=#FF0000>a</color> b", 1.0f, false, &lines),
              (std::vector<std::string>{ "/0/0 a/0/0 /0/0 /0/1 b/0/0" }));
    // the closing tag's fragment keeps the colour it was built with
    EXPECT_EQ(lines[0].GetFragments()[2].GetColor().x, 1.0f);
    // Fragment 2 belongs to the closing tag, 3 holds the blank after it and 4 the word "b". The
    // colour is popped once fragment 2 is built, so the default returns from 3 on.
    EXPECT_EQ(lines[0].GetFragments()[3].GetColor().x, this->grey.x);
    EXPECT_EQ(lines[0].GetFragments()[4].GetColor().x, this->grey.x);
}

TEST_F(TextUtilTest, StrayClosingTagsWarnAndStayVisible)
{
    const struct
    {
        const char* text;
        std::vector<std::string> lines;
        const char* warning;
    } cases[] = {
        { "</b>x", { "</b>/0/0 x/0/0" }, "WARNING: Invalid TextToken: </b> \n Check your text syntax!" },
        { "</i>x", { "</i>/0/0 x/0/0" }, "Invalid TextToken: </i> \n Check your text syntax!" },
        { "</color>x", { "</color>/0/0 x/0/0" }, "WARNING: Invalid TextToken: </color> \n Check your text syntax!" },
        // an italic closed by "</b>" warns and still pops
        { "<i>a</b>b", { "/2/0 a/2/0 </b>/2/0 b/0/0" }, "WARNING: Invalid TextToken: </b>" },
    };
    for (const auto& c : cases)
    {
        // A capture for each row keeps a warning of an earlier row from satisfying a later one. It
        // must exist before the text is laid out.
        PrintCapture capture;
        // In the last row the wrong closing tag is shown in font 2, which is still on the stack,
        // and the "b" after it is in font 0, since the style was popped all the same.
        EXPECT_EQ(this->Markup(c.text), c.lines) << c.text;
        EXPECT_TRUE(capture.Contains(c.warning)) << c.text << ": " << capture.Text();
    }
}

TEST_F(TextUtilTest, ParseMarkupTakesOnlyWholeTagsAndAlwaysEndsWithTheRemainder)
{
    const struct
    {
        const char* text;
        // The second number is a count of characters, not an end position: 2 and 3 on a text of
        // five cover the last three.
        int from;
        int num;
        std::vector<std::string> tokens;
    } cases[] = {
        { "a<b>c", 0, 5, { "a", "<b>", "c" } },
        { "<nbsp><color=#00ff00></color></i>", 0, 33, { "<nbsp>", "<color=#00ff00>", "</color>", "</i>", "" } },
        // a tag cut by the range's end stays plain text
        { "a<b>c", 0, 3, { "a<b" } },
        { "xx<i>", 2, 3, { "<i>", "" } },
        { "abc", 1, 0, { "" } },
        { "<color=#12>", 0, 11, { "<color=#12>" } },
        // a '<' as the last or last but one character is plain text
        { "<", 0, 1, { "<" } },
        { "a<", 0, 2, { "a<" } },
        { "<b", 0, 2, { "<b" } },
    };
    for (const auto& c : cases)
    {
        // A tag that ends the range is followed by an empty token for the remainder. The second
        // row is 6 + 15 + 8 + 4 = 33 characters long and gives four tags and that empty string; an
        // empty range gives the empty string alone.
        const Util::Array<nString> tokens = Util::TextUtil::ParseMarkup(c.text, c.from, c.num);
        std::vector<std::string> got;
        for (IndexT i = 0; i < tokens.Size(); i++)
        {
            got.push_back(tokens[i].Get());
        }
        EXPECT_EQ(got, c.tokens) << c.text;
    }
}

TEST_F(TextUtilTest, MeasureTextRoundsDownToThePixelAndAddsOne)
{
    const float pixel = 1.0f / 640.0f;
    const float line = Util::TextUtil::GetFragmentExtent(Util::TextFragment("Qg", this->fonts[0].get(), this->white, 0.0f)).y;
    const float space = this->Width(" ");
    const rectangle all(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f));
    // Mirrors the rounding under test: down to a whole pixel, then one more. A width of 10.4
    // pixels becomes 11. The small addend keeps a value that float error puts just below a pixel
    // line from losing that pixel.
    const auto snapped = [](float v, float pixels) { return std::floor(v * pixels + 1e-3f) / pixels + 1.0f / pixels; };
    const vector2 one = Util::TextUtil::MeasureText("ab\ncd", all, this->fonts, 0, this->white, 0, -1, false);
    // Without wrapping the widths of both lines are added up, with the pixel a closed line gains
    // and one blank between them, and the height stays that of a single line.
    EXPECT_NEAR(one.x, snapped(this->Width("ab") + pixel + this->Width("cd") + space, 640.0f), 1e-6);
    EXPECT_NEAR(one.y, snapped(line, 480.0f), 1e-6);
    const vector2 wrapped = Util::TextUtil::MeasureText("ab\ncd", all, this->fonts, 0, this->white, 0, -1, true);
    // With wrapping the wider of the two lines decides the width, and the heights add up to two
    // lines.
    EXPECT_NEAR(wrapped.x, snapped(std::max(this->Width("ab") + pixel, this->Width("cd")), 640.0f), 1e-6);
    EXPECT_NEAR(wrapped.y, snapped(2 * line, 480.0f), 1e-6);
    // an empty range measures one character
    const vector2 empty = Util::TextUtil::MeasureText("wide", all, this->fonts, 0, this->white, 1, 1, false);
    // Start and end are both 1, so the character at position 1 of the text is measured, the "i".
    EXPECT_NEAR(empty.x, snapped(this->Width("i"), 640.0f), 1e-6);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Position 2 is the length of the text and so the first invalid start. The end of -1 means up
    // to the end of the text.
    EXPECT_DEATH(Util::TextUtil::MeasureText("ab", all, this->fonts, 0, this->white, 2, -1, false),
                 "startPos >= 0 && startPos < t.Length\\(\\)");
    // An end equal to the length, 2, would pass; 3 lies beyond it.
    EXPECT_DEATH(Util::TextUtil::MeasureText("ab", all, this->fonts, 0, this->white, 1, 3, false),
                 "endPos <= t.Length\\(\\) && endPos >= startPos");
}

TEST(TextUtilNames, AlignmentsAndWeightsParseByTheirNames)
{
    // The names stand in the order of the enumeration, so the loop counter is also the value
    // expected for each.
    const char* alignments[] = { "Invalid", "Left", "Right", "Center", "Bottom", "Top", "VCenter" };
    for (int i = 0; i < 7; i++)
    {
        EXPECT_EQ(Util::TextUtil::StringToAlignment(alignments[i]), i);
        EXPECT_EQ(Util::TextUtil::AlignmentToString(Util::TextUtil::Alignment(i)), nString(alignments[i]));
    }
    // The weights rise with their numbers, which lets the renderer make a bolder style by adding
    // one.
    const char* weights[] = { "Thin", "Light", "Normal", "Bold", "ExtraBold" };
    for (int i = 0; i < 5; i++)
    {
        EXPECT_EQ(Util::TextUtil::StringToWeight(weights[i]), i);
        EXPECT_EQ(Util::TextUtil::WeightToString(i), nString(weights[i]));
    }
    // The empty string and an unknown name both fall back to 2, the normal weight. Names are case
    // sensitive, so "bold" in small letters counts as unknown.
    EXPECT_EQ(Util::TextUtil::StringToWeight(""), 2);
    EXPECT_EQ(Util::TextUtil::StringToWeight("bold"), 2);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // An unknown alignment name is fatal, unlike an unknown weight, which falls back.
    EXPECT_DEATH(Util::TextUtil::StringToAlignment("left"), "TextUtil: The AlignmentString .* is unknown!");
    EXPECT_DEATH(Util::TextUtil::AlignmentToString(Util::TextUtil::Alignment(7)), "TextUtil: Unknown Alignment found");
    EXPECT_DEATH(Util::TextUtil::WeightToString(5), "w <= ExtraBold");
    // A lone blank does not count as the empty string and fails an assertion instead of giving the
    // default.
    EXPECT_DEATH(Util::TextUtil::StringToWeight(" "), "stringWeight.IsEmpty\\(\\)");
}

TEST(TextFormatStack, StacksGuardTheirIndices)
{
    Util::TextFormatStack stack;
    stack.PushFont(1);
    stack.PushFont(2);
    // Index 0 is the bottom of the stack. Removing it leaves the font pushed last on top, and one
    // pop then empties the stack.
    stack.RemoveFont(0);
    EXPECT_EQ(stack.TopFont(), 2);
    stack.PopFont();
    EXPECT_TRUE(stack.GetFontStack().IsEmpty());
    stack.PushColor(vector4(1.0f, 0.0f, 0.0f, 1.0f));
    stack.PushColor(vector4(0.0f, 1.0f, 0.0f, 1.0f));
    stack.PopColor();
    // The green colour pushed last is gone, so the red one below it is on top again.
    EXPECT_EQ(stack.TopColor().x, 1.0f);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The font stack is empty at this point, and reading its top is refused.
    EXPECT_DEATH(stack.TopFont(), "this->fontStack.Size\\(\\) > 0");
    EXPECT_DEATH(stack.PushFont(-1), "index >= 0");
    // One colour is left, so 0 is the only valid index and 1 is the first beyond it.
    EXPECT_DEATH(stack.RemoveColor(1), "index >= 0 && index < this->colorStack.Size\\(\\)");
}
