//------------------------------------------------------------------------------
//  tests/framework/util/textutiltest.cc
//
//  The plain-text layout on the recording device: words, blanks and line
//  breaks become lines of fragments measured in the normal font, wrapping
//  at the rectangle's width; fragments are measured in their own font and
//  rectangles snap to the display's pixels.
//------------------------------------------------------------------------------
#include "gfx2/nfont2.h"
#include "gfx2/nfontdesc.h"
#include "support/recordinggfx.h"
#include "util/textutil.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
class TextUtilTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->recording.Open(640, 480));
        nFontDesc desc;
        desc.SetHeight(14);
        for (const char* name : { "normal", "bold", "italic", "bolditalic" })
        {
            this->fonts.Append(nRef<nFont2>(this->recording.Get()->NewFont(name, desc)));
        }
    }

    void TearDown() override
    {
        for (IndexT i = 0; i < this->fonts.Size(); i++)
        {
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
        const Util::Array<Util::TextLine> laidOut = Util::TextUtil::LayoutText(
            text, rectangle(vector2(0.0f, 0.0f), vector2(rectWidth, 1.0f)), this->fonts, 0, this->white, wrap);
        std::vector<std::string> result;
        for (IndexT i = 0; i < laidOut.Size(); i++)
        {
            std::string line;
            const Util::Array<Util::TextFragment>& fragments = laidOut[i].GetFragments();
            for (IndexT j = 0; j < fragments.Size(); j++)
            {
                line += (j ? " " : "") + std::string(fragments[j].GetText().Get()) + "/" +
                        std::to_string(fragments[j].GetTrailingSpaces());
                EXPECT_EQ(fragments[j].GetFont(), this->fonts[0].get());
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

    nKernelServer kernel;
    RecordingGfx recording{ &this->kernel };
    Util::Array<nRef<nFont2>> fonts;
    const vector4 white{ 1.0f, 1.0f, 1.0f, 1.0f };
};

struct LayoutCase
{
    const char* text;
    bool wrap;
    std::vector<std::string> lines;
};

class TextLayoutTest : public TextUtilTest, public testing::WithParamInterface<LayoutCase>
{
};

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
    const float fits = this->Width("aaa") + space + this->Width("bbb");
    Util::Array<Util::TextLine> lines;
    // exactly one pixel short still fits
    EXPECT_EQ(this->Layout("aaa bbb", fits - pixel, true), (std::vector<std::string>{ "aaa/1 bbb/0" }));
    EXPECT_EQ(this->Layout("aaa bbb", fits - 2 * pixel, true, &lines),
              (std::vector<std::string>{ "aaa/1", "bbb/0" }));
    // a closed line loses its trailing blanks and gains a pixel; the last keeps them and gains nothing
    EXPECT_FLOAT_EQ(lines[0].GetWidth(), this->Width("aaa") + pixel);
    EXPECT_FLOAT_EQ(lines[1].GetWidth(), this->Width("bbb"));
    EXPECT_EQ(this->Layout("aaa bbb", fits - 2 * pixel, false), (std::vector<std::string>{ "aaa/1 bbb/0" }));
    this->Layout("aaa bbb ", 1.0f, false, &lines);
    EXPECT_FLOAT_EQ(lines[0].GetWidth(), this->Width("aaa") + this->Width("bbb") + 2 * space);
}

TEST_F(TextUtilTest, AWordWiderThanTheRectangleStandsAloneWithoutAnEmptyLineBeforeIt)
{
    const float narrow = this->Width("a");
    EXPECT_EQ(this->Layout("longword a", narrow, true), (std::vector<std::string>{ "longword/1", "a/0" }));
    EXPECT_EQ(this->Layout("a longword", narrow, true), (std::vector<std::string>{ "a/1", "longword/0" }));
}

TEST_F(TextUtilTest, FragmentExtentUsesTheFragmentsFontAndGivesTheCurrentOneBack)
{
    nD3D9Server* gfx = this->recording.Get();
    nFontDesc large;
    large.SetHeight(40);
    nFont2* big = gfx->NewFont("big", large);
    nFont2* current = gfx->GetFont();
    const vector2 small = Util::TextUtil::GetFragmentExtent(Util::TextFragment("Qg", this->fonts[0].get(), this->white, 0.0f));
    const vector2 tall = Util::TextUtil::GetFragmentExtent(Util::TextFragment("Qg", big, this->white, 0.0f));
    EXPECT_GT(tall.y, small.y);
    EXPECT_GT(tall.x, small.x);
    EXPECT_EQ(gfx->GetFont(), current);
    const vector2 empty = Util::TextUtil::GetFragmentExtent(Util::TextFragment("", big, this->white, 0.0f));
    EXPECT_EQ(empty.x, 0.0f);
    EXPECT_EQ(empty.y, 0.0f);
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
    for (const auto& c : cases)
    {
        rectangle r = c.in;
        Util::TextUtil::SnapRectToPixels(r);
        EXPECT_NEAR(r.v0.x * 640, c.out.v0.x * 640, 1e-3);
        EXPECT_NEAR(r.v0.y * 480, c.out.v0.y * 480, 1e-3);
        EXPECT_NEAR(r.v1.x * 640, c.out.v1.x * 640, 1e-3);
        EXPECT_NEAR(r.v1.y * 480, c.out.v1.y * 480, 1e-3);
    }
}

TEST_F(TextUtilTest, LayoutNeedsFourFontsAndAText)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const rectangle all(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f));
    Util::Array<nRef<nFont2>> three = this->fonts;
    three.EraseIndex(3);
    EXPECT_DEATH(Util::TextUtil::LayoutText("a", all, three, 0, this->white, false), "4 <= fonts.Size\\(\\)");
    EXPECT_DEATH(Util::TextUtil::LayoutText("", all, this->fonts, 0, this->white, false), "!text.IsEmpty\\(\\)");
    EXPECT_DEATH(Util::TextFragment().SetTrailingSpaces(-1), "i >= 0");
}
