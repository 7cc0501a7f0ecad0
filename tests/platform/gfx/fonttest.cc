//------------------------------------------------------------------------------
//  tests/platform/gfx/fonttest.cc
//
//  Measuring text on the recording device, drawing it on GL targets.
//------------------------------------------------------------------------------
#include "platform/gfx/glfixture.h"
#include "gfx/font/font.h"
#include "gfx/linedrawer.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx/sprite.h"

#include <algorithm>
#include <memory>

namespace
{
using Layout = Gfx::TextLayout;

/// a font on a recording device
class FontMeasureTest : public testing::Test
{
protected:
    // Both fixtures create a 16-high Arial font and check it in different ways. FontMeasureTest
    // has DrawText compute rectangles on a recording device, without a sprite, and compares widths
    // and heights. FontPixelTest draws red text through a sprite into a 64 × 32 GL target, and its
    // Draw returns the rectangle around the coloured pixels, the ink. Expected sizes are mostly
    // built from other measurements, such as the width of one letter or GetLineHeight, so they do
    // not depend on the exact metrics of the face.
    void SetUp() override
    {
        this->params.backBufferWidth = 64;
        this->params.backBufferHeight = 64;
        this->params.backBufferFormat = Gfx::FmtX8R8G8B8;
        Gfx::Device* d = nullptr;
        ASSERT_EQ(this->system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &this->params, &d), Gfx::Ok);
        this->device.reset(d);
        Gfx::Font* f = nullptr;
        ASSERT_EQ(Gfx::Font::Create(this->device.get(), this->registry, Gfx::Font::Desc{16, 700, false, true, "Arial"}, &f), Gfx::Ok);
        this->font.reset(f);
    }

    /// the CALCRECT rectangle's size of a text in a rectangle of a width
    std::pair<int32_t, int32_t> Measure(const char* text, uint32_t format = 0, int32_t width = 0)
    {
        // The zero height and the corner at 5, 7 show that DrawText sets right and bottom itself
        // and leaves left and top where they were.
        Gfx::Rect rect{5, 7, 5 + width, 7};
        int32_t height = this->font->DrawText(nullptr, text, -1, &rect, format | Layout::FormatCalcRect | Layout::FormatNoClip, 0);
        EXPECT_EQ(height, rect.bottom - rect.top) << text;
        EXPECT_EQ(rect.left, 5);
        EXPECT_EQ(rect.top, 7);
        return {rect.right - rect.left, rect.bottom - rect.top};
    }

    // Members are destroyed in reverse order, so the font goes before the device and registry it
    // was created with, and the device before the system that made it.
    Gfx::RecordingSystem system;
    Gfx::PresentParameters params{};
    Gfx::FaceRegistry registry;
    std::unique_ptr<Gfx::Device> device;
    std::unique_ptr<Gfx::Font> font;
};

TEST_F(FontMeasureTest, BoldArialIsTheBundledBoldFaceAtItsCellHeight)
{
    EXPECT_EQ(this->font->GetFace().file, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    EXPECT_NEAR(this->font->GetLineHeight(), 16, 1);
    Gfx::Font* f = nullptr;
    // Zero and one step beyond the limit in either direction. A refused Create must leave f null.
    for (int32_t height : {0, Gfx::Font::MaxHeight + 1, -Gfx::Font::MaxHeight - 1})
    {
        EXPECT_EQ(Gfx::Font::Create(this->device.get(), this->registry, Gfx::Font::Desc{height, 400, false, true, "Arial"}, &f), Gfx::InvalidCall) << height;
        EXPECT_EQ(f, nullptr);
    }
}

TEST_F(FontMeasureTest, CalcRectMeasuresBlanksTabsAndLines)
{
    const int32_t line = this->font->GetLineHeight();
    auto blank = this->Measure(" "), dot = this->Measure("."), a = this->Measure("a"), b = this->Measure("b"), x = this->Measure("x");
    // the engine measures an empty text as a blank; its height must be one line
    EXPECT_EQ(blank.second, line);
    EXPECT_EQ(dot.second, line);
    EXPECT_GT(blank.first, 0);
    EXPECT_GT(dot.first, 0);
    EXPECT_EQ(this->Measure("a b a").first, 2 * a.first + b.first + 2 * blank.first) << "advances add up, blanks included";
    EXPECT_EQ(this->Measure("").second, 0);
    // The empty line in the middle counts for the height: three lines, as wide as the widest,
    // which is ab.
    EXPECT_EQ(this->Measure("ab\n\nb"), std::make_pair(a.first + b.first, 3 * line));
    // The leading tab moves to a tab stop 8 widths of x from the start, and the x itself makes 9.
    EXPECT_EQ(this->Measure("\tx", Layout::FormatExpandTabs).first, 9 * x.first);
    EXPECT_EQ(this->Measure("x\tx").first, 2 * x.first + blank.first) << "without ExpandTabs a tab is a blank";
}

TEST_F(FontMeasureTest, FontsSpritesAndLinesLetTheDeviceReset)
{
    Gfx::Sprite* s = nullptr;
    Gfx::LineDrawer* l = nullptr;
    ASSERT_EQ(Gfx::Sprite::Create(this->device.get(), &s), Gfx::Ok);
    ASSERT_EQ(Gfx::LineDrawer::Create(this->device.get(), &l), Gfx::Ok);
    std::unique_ptr<Gfx::Sprite> sprite(s);
    std::unique_ptr<Gfx::LineDrawer> lines(l);
    ASSERT_EQ(this->device->BeginScene(), Gfx::Ok);
    ASSERT_EQ(sprite->Begin(Gfx::Sprite::AlphaBlend, 64, 64), Gfx::Ok);
    Gfx::Rect rect{0, 0, 64, 64};
    EXPECT_GT(this->font->DrawText(sprite.get(), "glyphs", -1, &rect, 0, 0xFFFFFFFF), 0);
    EXPECT_GT(sprite->GetNumQueued(), 0u);
    sprite->OnLostDevice();
    EXPECT_EQ(sprite->GetNumQueued(), 0u) << "a lost device drops the queue";
    ASSERT_EQ(sprite->End(), Gfx::Ok);
    this->device->EndScene();
    // The font, the sprite and the line drawer are still alive here; freed earlier, they would
    // prove nothing about Reset.
    EXPECT_EQ(this->device->Reset(this->params), Gfx::Ok) << "the glyph pages, programs and declarations hold no default-pool object";
}

TEST_F(FontMeasureTest, WordBreakWrapsBetweenWordsAtTheWidth)
{
    const int32_t line = this->font->GetLineHeight();
    const int32_t word = this->Measure("word").first, both = this->Measure("word word").first;
    // A text that fits exactly stays on one line, and one pixel less breaks it. Blanks at the
    // break do not count for the width, and a word wider than the rectangle is kept whole and
    // sticks out, so wordword measures its full width.
    struct { const char* text; int32_t width; int32_t lines; int32_t widest; } cases[] = {
        {"word word", both, 1, both},
        {"word word", both - 1, 2, word},
        {"word   word", word, 2, word},
        {"wordword word", word, 2, this->Measure("wordword").first},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(this->Measure(c.text, Layout::FormatWordBreak, c.width), std::make_pair(c.widest, c.lines * line)) << c.text << " in " << c.width;
    }
}

/// a font and a sprite drawing into a 64 × 32 GL target cleared black
class FontPixelTest : public GLFixture
{
protected:
    /// the smallest rectangle around the pixels with red, right and bottom exclusive; empty when none
    struct Ink
    {
        // Starts inside out, so the first red pixel sets all four sides through min and max. With
        // no red at all, left stays 64 and right 0.
        int32_t left = 64, top = 32, right = 0, bottom = 0;
    };

    void SetUp() override
    {
        GLFixture::SetUp();
        ASSERT_NE(this->device, nullptr);
        this->target = this->MakeTarget(64, 32, Gfx::FmtA8R8G8B8);
        Gfx::Sprite* s = nullptr;
        ASSERT_EQ(Gfx::Sprite::Create(this->device, &s), Gfx::Ok);
        this->sprite.reset(s);
        Gfx::Font* f = nullptr;
        ASSERT_EQ(Gfx::Font::Create(this->device, this->registry, Gfx::Font::Desc{16, 400, false, true, "Arial"}, &f), Gfx::Ok);
        this->font.reset(f);
    }

    void TearDown() override
    {
        // Members are destroyed after TearDown, which would be too late for objects made on the
        // fixture's device, so font and sprite go here, before GLFixture::TearDown.
        this->font.reset();
        this->sprite.reset();
        this->Release(this->target);
        GLFixture::TearDown();
    }

    /// draw a text in red on black and return its ink; partial counts the pixels only partly red
    Ink Draw(const char* text, Gfx::Rect rect, uint32_t format, int* partial = nullptr)
    {
        this->device->Clear(Gfx::ClearTarget, 0xFF000000, 1.0f, 0);
        EXPECT_EQ(this->sprite->Begin(Gfx::Sprite::AlphaBlend | Gfx::Sprite::SortTexture, 64, 32), Gfx::Ok);
        EXPECT_GT(this->font->DrawText(this->sprite.get(), text, -1, &rect, format, 0xFFFF0000), 0);
        EXPECT_EQ(this->sprite->End(), Gfx::Ok);
        std::vector<uint8_t> image = this->Read(this->target, 4);
        Ink ink;
        for (int32_t y = 0; y < 32; y++)
        {
            for (int32_t x = 0; x < 64; x++)
            {
                // Bytes lie as B, G, R, A, so p[2] is red, and p[0] | p[1] is zero when blue and
                // green both are.
                const uint8_t* p = &image[(y * 64 + x) * 4];
                EXPECT_EQ(p[0] | p[1], 0) << "only red ink at " << x << ", " << y;
                // Neither black nor full red: the soft edge of a smoothed glyph. The count is
                // added to, so the caller starts it at 0.
                if (partial && (p[2] > 0) && (p[2] < 255))
                {
                    (*partial)++;
                }
                if (p[2] > 0)
                {
                    ink.left = std::min(ink.left, x), ink.top = std::min(ink.top, y);
                    ink.right = std::max(ink.right, x + 1), ink.bottom = std::max(ink.bottom, y + 1);
                }
            }
        }
        return ink;
    }

    Target target;
    Gfx::FaceRegistry registry;
    std::unique_ptr<Gfx::Sprite> sprite;
    std::unique_ptr<Gfx::Font> font;
};

TEST_F(FontPixelTest, InkStaysInsideTheRectangleUnlessNoClip)
{
    // 32 × 8 pixels: too narrow for six W and too low for a 16-high font, so the ink is cut at the
    // right and at the bottom.
    const Gfx::Rect rect{8, 6, 40, 14};
    Ink clipped = this->Draw("WWWWWW", rect, 0);
    EXPECT_GE(clipped.left, rect.left);
    EXPECT_GE(clipped.top, rect.top);
    EXPECT_EQ(clipped.right, rect.right) << "the text is wider than the rectangle and is cut at its edge";
    EXPECT_EQ(clipped.bottom, rect.bottom);

    Ink free = this->Draw("WWWWWW", rect, Layout::FormatNoClip);
    EXPECT_GT(free.right, rect.right);
    EXPECT_GT(free.bottom, rect.bottom);
}

TEST_F(FontPixelTest, CenterAndVCenterPlaceTheTextInTheMiddle)
{
    const Gfx::Rect rect{0, 0, 64, 32};
    // The rectangle starts at 0, 0, so after the measurement right and bottom are the width and
    // height of the text.
    Gfx::Rect size = rect;
    this->font->DrawText(nullptr, "Hm", -1, &size, Layout::FormatCalcRect, 0);
    Ink topLeft = this->Draw("Hm", rect, 0);
    Ink middle = this->Draw("Hm", rect, Layout::FormatCenter | Layout::FormatVCenter);
    // Half the free space may end in half a pixel: a text 21 wide gives (64 - 21) / 2 = 21.5,
    // hence the tolerance. Right and bottom alignment move by whole pixels and are compared
    // exactly.
    EXPECT_NEAR(middle.left - topLeft.left, (64 - size.right) / 2.0, 1.0);
    EXPECT_NEAR(middle.top - topLeft.top, (32 - size.bottom) / 2.0, 1.0);
    EXPECT_EQ(middle.right - middle.left, topLeft.right - topLeft.left);

    Ink bottomRight = this->Draw("Hm", rect, Layout::FormatRight | Layout::FormatBottom);
    EXPECT_EQ(bottomRight.left - topLeft.left, 64 - size.right);
    EXPECT_EQ(bottomRight.top - topLeft.top, 32 - size.bottom);
}

TEST_F(FontPixelTest, AliasedGlyphsCoverWholePixelsWhereSmoothOnesDo)
{
    const Gfx::Rect rect{2, 2, 64, 32};
    int smoothPartial = 0, sharpPartial = 0;
    Ink smooth = this->Draw("Ag", rect, 0, &smoothPartial);
    Gfx::Font* f = nullptr;
    // The fourth field of Desc is what differs from the font of SetUp: false gives glyphs without
    // smoothing.
    ASSERT_EQ(Gfx::Font::Create(this->device, this->registry, Gfx::Font::Desc{16, 400, false, false, "Arial"}, &f), Gfx::Ok);
    this->font.reset(f);
    Ink sharp = this->Draw("Ag", rect, 0, &sharpPartial);
    EXPECT_GT(smoothPartial, 0);
    EXPECT_EQ(sharpPartial, 0);
    EXPECT_NEAR(sharp.left, smooth.left, 1);
    EXPECT_NEAR(sharp.top, smooth.top, 1);
    EXPECT_NEAR(sharp.right, smooth.right, 1);
    EXPECT_NEAR(sharp.bottom, smooth.bottom, 1);
}

TEST_F(FontPixelTest, WordBreakWrapsOntoASecondLine)
{
    const int32_t line = this->font->GetLineHeight();
    Gfx::Rect size{0, 0, 0, 0};
    this->font->DrawText(nullptr, "HH", -1, &size, Layout::FormatCalcRect, 0);
    // Four pixels wider than HH: room for the first word but not for a blank and a second one, so
    // the break must fall between them.
    const Gfx::Rect rect{0, 0, size.right + 4, 32};
    Ink one = this->Draw("HH HH", rect, 0);
    EXPECT_LT(one.bottom, line);
    Ink two = this->Draw("HH HH", rect, Layout::FormatWordBreak);
    EXPECT_EQ(two.top, one.top);
    // H has no part below the baseline and both lines hold the same letters, so the ink grows by
    // exactly one line height.
    EXPECT_EQ(two.bottom, one.bottom + line) << "the second word moves one line down";
    EXPECT_LE(two.right, rect.right);
}
} // namespace
