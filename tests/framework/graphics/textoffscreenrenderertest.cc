//------------------------------------------------------------------------------
//  tests/framework/graphics/textoffscreenrenderertest.cc
//
//  The text offscreen renderer on the recording device: where the
//  fragments of given widths land for every alignment in rows and one-row
//  mode, the clear, localised texts and what a render gives back; and on
//  the OpenGL device, the ink of a two-word label read back from its
//  pooled target.
//------------------------------------------------------------------------------
#include "foundation/calllog.h"
#include "gfx/device.h"
#include "gfx/surface.h"
#include "gfx/texture.h"
#include "gfx2/nd3d9texture.h"
#include "gfx2/nfont2.h"
#include "gfx2/nfontdesc.h"
#include "graphicsfixture.h"
#include "graphics/resourcemanager.h"
#include "graphics/textoffscreenrenderer.h"
#include "locale/localeserver.h"
#include "support/headlessglsystem.h"
#include "util/textutil.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
/// the display and the label's target
const int Width = 256;
const int Height = 64;
/// fragment widths on the pixel grid
const float W1 = 20.0f / Width;
// Positions and widths are fractions of the target: 30 of 256 pixels is 0.1171875, which a float
// holds exactly because Width is a power of two.
const float W2 = 30.0f / Width;
const float W3 = 10.0f / Width;
/// the layout rectangle
const float X0 = 0.25f, Y0 = 0.25f, X1 = 0.75f, Y1 = 0.75f;

class TextOffscreenRendererTest : public GraphicsTest
{
protected:
    // The display size has to be set before the base fixture opens the display. The renderer in
    // turn gets its size and fonts before Open, which is where it takes its render target.
    void SetUp() override
    {
        this->displayWidth = Width;
        this->displayHeight = Height;
        GraphicsTest::SetUp();
        nFontDesc desc;
        desc.SetHeight(12);
        this->fonts.Append(nRef<nFont2>(Graphics::ResourceManager::Instance()->CreateFont(desc)));
        desc.SetWeight(nFontDesc::Bold);
        this->fonts.Append(nRef<nFont2>(Graphics::ResourceManager::Instance()->CreateFont(desc)));
        desc.SetItalic(true);
        this->fonts.Append(nRef<nFont2>(Graphics::ResourceManager::Instance()->CreateFont(desc)));
        // Italic is still set, so this makes the plain italic font. The array then holds normal,
        // bold, bold italic and italic, in that order.
        desc.SetWeight(nFontDesc::Normal);
        this->fonts.Append(nRef<nFont2>(Graphics::ResourceManager::Instance()->CreateFont(desc)));
        this->renderer = Graphics::TextOffscreenRenderer::Create();
        this->renderer->SetWidth(Width);
        this->renderer->SetHeight(Height);
        this->renderer->SetFonts(this->fonts);
        this->renderer->Open();
        // The journal is switched on last, so it does not record the preparation.
        Foundation::CallLog::SetEnabled(true);
    }

    void TearDown() override
    {
        // The journal is shared by the whole process, so it must not stay on for later tests.
        Foundation::CallLog::SetEnabled(false);
        // The renderer is let go while the resource manager that lent it its target still exists.
        this->renderer = nullptr;
        GraphicsTest::TearDown();
    }

    /// a fragment of the normal font with a width and trailing spaces
    Util::TextFragment Fragment(const char* text, float width, int spaces) const
    {
        // The width is handed in, not measured, so the expected positions of the placement cases
        // do not depend on the glyphs of the words.
        Util::TextFragment fragment(text, this->fonts[0].get(), vector4(1.0f, 1.0f, 1.0f, 1.0f), width);
        fragment.SetTrailingSpaces(spaces);
        return fragment;
    }

    /// "one" (W1, two spaces) "two" (W2) on the first line, "three" (W3) on the second
    Util::Array<Util::TextLine> TwoLines() const
    {
        Util::Array<Util::TextLine> lines;
        Util::TextLine first;
        first.AppendFragment(this->Fragment("one", W1, 2));
        first.AppendFragment(this->Fragment("two", W2, 0));
        Util::TextLine second;
        second.AppendFragment(this->Fragment("three", W3, 0));
        lines.Append(first);
        lines.Append(second);
        return lines;
    }

    /// the fragments drawn since the journal was cleared, "<text> <left> <top> <right> <bottom>" in pixels
    static std::vector<std::string> Drawn()
    {
        std::vector<std::string> drawn;
        const nString prefix = "Graphics::TextOffscreenRenderer::DrawFragment ";
        const Util::Array<nString>& calls = Foundation::CallLog::GetCalls();
        for (IndexT i = 0; i < calls.Size(); i++)
        {
            // Position 0 means that the entry begins with the prefix; other journal entries are
            // passed over.
            if (0 == calls[i].FindStringIndex(prefix, 0))
            {
                // Skips the prefix. A fragment "one", 20 pixels wide at the rectangle's left top
                // corner, is left as "one 64 16 84" followed by its bottom edge.
                drawn.push_back(calls[i].Get() + prefix.Length());
            }
        }
        return drawn;
    }

    Util::Array<nRef<nFont2>> fonts;
    Ptr<Graphics::TextOffscreenRenderer> renderer;
};

/// where a fragment of a width lands at a position one line tall, as Drawn reports it
std::string
Placed(const char* text, float x, float y, float width, float lineHeight)
{
    // The rectangle is snapped to pixels before it is turned into whole numbers, so the expected
    // text follows the pixel grid and small float differences vanish.
    rectangle r(vector2(x, y), vector2(x + width, y + lineHeight));
    Util::TextUtil::SnapRectToPixels(r);
    return std::string(text) + " " + std::to_string(std::lround(r.v0.x * Width)) + " " +
           std::to_string(std::lround(r.v0.y * Height)) + " " + std::to_string(std::lround(r.v1.x * Width)) + " " +
           std::to_string(std::lround(r.v1.y * Height));
}

// One alignment to try, with the fragments it should give. The expectation is a function because
// the line height and the space width depend on the font, which exists only once the fixture is
// set up.
struct PlacementCase
{
    const char* name;
    // Without Left or Right the text is centred across, and without Top or Bottom it is centred
    // down. WordBreak gives each line its own row.
    int flags;
    // Keeps the lines as rows even when WordBreak is not set.
    bool manualLineBreaks;
    /// the expected fragments in drawing order, from the line height h and the space width s
    std::function<std::vector<std::string>(float h, float s)> expected;
};

class TextPlacementTest : public TextOffscreenRendererTest, public testing::WithParamInterface<PlacementCase>
{
};

// The width of the first line is 20 + 30 = 50 pixels; the two spaces between its words are not
// part of it.
const float LA = W1 + W2;
const float LB = W3;
// The middle of the layout rectangle, pixel 128 across and 32 down.
const float XM = 0.5f * (X0 + X1);
const float YM = 0.5f * (Y0 + Y1);

const PlacementCase PlacementCases[] = {
    { "RowsLeftTop", nFont2::WordBreak | nFont2::Left | nFont2::Top, false,
      [](float h, float s) {
          // the second fragment starts after the first and its two spaces
          return std::vector<std::string>{ Placed("one", X0, Y0, W1, h), Placed("two", X0 + W1 + 2 * s, Y0, W2, h),
                                           Placed("three", X0, Y0 + h, W3, h) };
      } },
    { "RowsLeftBottom", nFont2::WordBreak | nFont2::Left | nFont2::Bottom, false,
      [](float h, float s) {
          // the second row's bottom lies at y1
          return std::vector<std::string>{ Placed("one", X0, Y1 - 2 * h, W1, h),
                                           Placed("two", X0 + W1 + 2 * s, Y1 - 2 * h, W2, h),
                                           Placed("three", X0, Y1 - h, W3, h) };
      } },
    { "RowsCentred", nFont2::WordBreak, false,
      [](float h, float s) {
          // The two rows together are centred, so the first ends and the second begins at the
          // middle. Across, half of the 50 pixels is taken off 128, so "one" starts at 103; the
          // two spaces push "two" to the right without entering into the centring.
          return std::vector<std::string>{ Placed("one", XM - LA / 2, YM - h, W1, h),
                                           Placed("two", XM - LA / 2 + W1 + 2 * s, YM - h, W2, h),
                                           Placed("three", XM - LB / 2, YM, W3, h) };
      } },
    { "RowsRightTop", nFont2::WordBreak | nFont2::Right | nFont2::Top, false,
      [](float h, float) {
          // drawn from the last fragment back, each ending where the previous began
          return std::vector<std::string>{ Placed("two", X1 - W2, Y0, W2, h), Placed("one", X1 - W2 - W1, Y0, W1, h),
                                           Placed("three", X1 - W3, Y0 + h, W3, h) };
      } },
    { "ManualLineBreaksAreRows", nFont2::Left | nFont2::Top, true,
      [](float h, float s) {
          // The same places as in the first case, though WordBreak is not set.
          return std::vector<std::string>{ Placed("one", X0, Y0, W1, h), Placed("two", X0 + W1 + 2 * s, Y0, W2, h),
                                           Placed("three", X0, Y0 + h, W3, h) };
      } },
    { "OneRowLeftTop", nFont2::Left | nFont2::Top, false,
      [](float h, float s) {
          // the second line continues where the first line's width ends
          return std::vector<std::string>{ Placed("one", X0, Y0, W1, h), Placed("two", X0 + W1 + 2 * s, Y0, W2, h),
                                           Placed("three", X0 + LA, Y0, W3, h) };
      } },
    { "OneRowCentred", 0, false,
      [](float h, float s) {
          // In one row both lines are centred as a whole, with one space added: 50 + 10 pixels
          // plus s. The row therefore starts at pixel 98 less half a space.
          const float x = XM - (LA + LB + s) / 2;
          return std::vector<std::string>{ Placed("one", x, YM - h / 2, W1, h),
                                           Placed("two", x + W1 + 2 * s, YM - h / 2, W2, h),
                                           Placed("three", x + LA, YM - h / 2, W3, h) };
      } },
    { "OneRowRightBottom", nFont2::Right | nFont2::Bottom, false,
      [](float h, float s) {
          // The last line is drawn first, against the right edge. The line before it ends 10
          // pixels and one space further left, at pixel 182 less a space, and one more space
          // separates its two words.
          const float lineStart = X1 - LB - s;
          return std::vector<std::string>{ Placed("three", X1 - W3, Y1 - h, W3, h),
                                           Placed("two", lineStart - W2, Y1 - h, W2, h),
                                           Placed("one", lineStart - W2 - s - W1, Y1 - h, W1, h) };
      } },
};
} // namespace

TEST_P(TextPlacementTest, FragmentsLandWhereTheFlagsPutThem)
{
    const PlacementCase& c = GetParam();
    this->renderer->SetRect(rectangle(vector2(X0, Y0), vector2(X1, Y1)));
    this->renderer->SetRenderFlags(c.flags);
    this->renderer->manualLineBreaks = c.manualLineBreaks;
    // Ready lines are handed in, so no text is parsed and the widths and spaces are exactly those
    // of TwoLines.
    this->renderer->SetParsedTextLines(this->TwoLines());
    // Drawn reads the whole journal, so anything logged earlier has to go before the render.
    Foundation::CallLog::Clear();
    this->renderer->Render();
    const Util::TextFragment normal = this->Fragment("", 0.0f, 0);
    Util::TextFragment probe = normal;
    // A capital and a letter with a descender, to measure the height of a full line.
    probe.SetText("Qg");
    const float h = Util::TextUtil::GetFragmentExtent(probe).y;
    probe.SetText(" ");
    const float s = Util::TextUtil::GetFragmentExtent(probe).x;
    // With a zero height or space width several cases would expect the same places and no longer
    // tell the alignments apart.
    ASSERT_GT(h, 0.0f);
    ASSERT_GT(s, 0.0f);
    // The order is compared too, which shows whether a line was drawn from its front or from its
    // end.
    EXPECT_EQ(Drawn(), c.expected(h, s));
}

// The case names become part of the test names, where GoogleTest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TextPlacementTest, testing::ValuesIn(PlacementCases),
                         [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST_F(TextOffscreenRendererTest, ARenderClearsToTransparentAndGivesTheDeviceBack)
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    nFont2* fontBefore = gfx->GetFont();
    // A view the renderer would hardly choose itself; its z offset of 3 is looked for again after
    // the render.
    gfx->SetTransform(nGfxServer2::View, At(vector3(1.0f, 2.0f, 3.0f)));
    this->renderer->SetText("two words");
    Gfx::CallLog& log = this->engine->Recording().GetLog();
    log.Clear();
    this->renderer->Render();
    EXPECT_EQ(log.Count("Clear(0x7, 0x00000000, 1, 0)"), 1) << log.ToString();
    // The text is split at the blank, so each word is a fragment of its own.
    EXPECT_EQ(Drawn().size(), 2u);
    EXPECT_EQ(gfx->GetFont(), fontBefore);
    // Null, so the label's texture is no longer the target of later drawing.
    EXPECT_EQ(gfx->GetRenderTarget(), nullptr);
    EXPECT_EQ(gfx->GetTransform(nGfxServer2::View).m[3][2], 3.0f);
    EXPECT_FALSE(this->renderer->NeedsRefresh());
    // A text that is not localised keeps its layout after the render. A localised one behaves
    // differently, as the test of the repeated localised render shows.
    ASSERT_EQ(this->renderer->GetParsedTextLines().Size(), 1) << "laid out once and kept";
}

TEST_F(TextOffscreenRendererTest, EmptyOrOneBlankTextRendersOnlyTheClear)
{
    for (const char* text : { "", " " })
    {
        this->renderer->SetText(text);
        Gfx::CallLog& log = this->engine->Recording().GetLog();
        log.Clear();
        // Two separate logs are in play: one has the device calls, the other the journal that
        // Drawn reads.
        Foundation::CallLog::Clear();
        this->renderer->Render();
        // The clear has to happen even when there is nothing to draw, as it wipes what the target
        // held before.
        EXPECT_EQ(log.Count("Clear(*"), 1) << "'" << text << "'";
        EXPECT_EQ(log.Count("DrawIndexedPrimitiveUP(*"), 0) << "'" << text << "'";
        EXPECT_TRUE(Drawn().empty()) << "'" << text << "'";
        // Having nothing to draw still counts as a finished refresh, so the label does not ask
        // again.
        EXPECT_FALSE(this->renderer->NeedsRefresh());
    }
}

TEST_F(TextOffscreenRendererTest, LocalisedTextGoesThroughTheLocaleServer)
{
    // The locale server has to be there before the render, where the text is looked up.
    Ptr<Locale::LocaleServer> locale = Locale::LocaleServer::Create();
    locale->Open();
    this->renderer->SetLocalize(true);
    this->renderer->SetRenderFlags(nFont2::Left | nFont2::Top);
    this->renderer->SetText("Title");
    this->renderer->Render();
    const std::vector<std::string> drawn = Drawn();
    // The server knows no "Title" and answers with a marked text, which is split at its blank into
    // two fragments.
    ASSERT_EQ(drawn.size(), 2u);
    // The ten characters are the nine of the fragment and the blank that Drawn puts before the
    // left edge.
    EXPECT_EQ(drawn[0].substr(0, 10), "LOCALIZE: ");
    EXPECT_EQ(drawn[1].substr(0, 8), "'Title' ");
    // The server also notes the id it could not translate.
    ASSERT_EQ(locale->GetUnlocalizedIds().Size(), 1);
    EXPECT_STREQ(locale->GetUnlocalizedIds()[0].Get(), "Title");
    locale->Close();
}

TEST_F(TextOffscreenRendererTest, ALocalisedRenderWithoutNewTextDies)
{
    // In this style the child process starts the test program anew and runs up to the death check,
    // instead of carrying on from a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Ptr<Locale::LocaleServer> locale = Locale::LocaleServer::Create();
    locale->Open();
    this->renderer->SetLocalize(true);
    this->renderer->SetText("Title");
    this->renderer->Render();
    // The lines of the first render are still there, and a localised render insists on an empty
    // list. A caller therefore has to set the text again before each localised render.
    EXPECT_DEATH(this->renderer->Render(), "this->parsedTextLines.IsEmpty\\(\\)");
    locale->Close();
}

TEST_F(TextOffscreenRendererTest, TheTargetComesFromThePoolAndGoesBackAtClose)
{
    nTexture2* target = this->renderer->GetRenderTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetWidth(), Width);
    EXPECT_EQ(target->GetHeight(), Height);
    this->renderer->Close();
    EXPECT_EQ(this->renderer->GetRenderTarget(), nullptr);
    // A request of the same size and format gets the very same texture back, which shows that
    // Close had returned it to the pool.
    EXPECT_EQ(Graphics::ResourceManager::Instance()->CreateRenderTarget(Width, Height, nTexture2::A8R8G8B8), target);
    Graphics::ResourceManager::Instance()->ReleaseRenderTarget(target);
}

TEST(TextOffscreenRendererDeathTest, FewerThanFourFontsDie)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Util::Array<nRef<nFont2>> three;
    // Empty references are enough, because the number of fonts is what is checked; no display or
    // font is needed.
    three.Append(nRef<nFont2>());
    three.Append(nRef<nFont2>());
    three.Append(nRef<nFont2>());
    EXPECT_DEATH(Graphics::TextOffscreenRenderer::Create()->SetFonts(three), "f.Size\\(\\) >= 4");
}

namespace
{
class TextOffscreenPixelTest : public TextOffscreenRendererTest
{
protected:
    void SetUp() override
    {
        // The device system has to be chosen before the base fixture opens the display with it.
        this->deviceSystem = &this->glSystem;
        TextOffscreenRendererTest::SetUp();
        // Stops the test with the reason from the GL system when there is no device to read back
        // from.
        ASSERT_NE(this->engine->Gfx()->GetD3D9Device(), nullptr) << this->glSystem.GetLastError();
    }

    /// the label's pixels, B, G, R, A, top row first
    std::vector<uint8_t> ReadTarget()
    {
        // Stays empty when a step of the readback fails, so callers have to check the size before
        // they index into it.
        std::vector<uint8_t> pixels;
        Gfx::Device* device = this->engine->Gfx()->GetD3D9Device();
        Gfx::Surface* level = nullptr;
        Gfx::Surface* plain = nullptr;
        Gfx::LockedRect locked;
        nD3D9Texture* target = static_cast<nD3D9Texture*>(this->renderer->GetRenderTarget());
        // The target is copied into a surface in system memory, which can be locked and read. The
        // chain stops at the first failure; a surface that was not created stays null and is
        // skipped by the releases below.
        if ((Gfx::Ok == target->GetTexture2D()->GetSurfaceLevel(0, 0, &level)) &&
            (Gfx::Ok == device->CreateOffscreenPlainSurface(Width, Height, Gfx::FmtA8R8G8B8, Gfx::PoolSystemMem, &plain)) &&
            (Gfx::Ok == device->GetRenderTargetData(level, plain)) && (Gfx::Ok == plain->LockRect(&locked, 0)))
        {
            for (int y = 0; y < Height; y++)
            {
                // Rows are copied one at a time, because the pitch may be larger than the 1024
                // bytes of a row's pixels.
                const uint8_t* row = static_cast<const uint8_t*>(locked.bits) + y * locked.pitch;
                pixels.insert(pixels.end(), row, row + Width * 4);
            }
            plain->UnlockRect();
        }
        if (plain)
        {
            plain->Release();
        }
        if (level)
        {
            level->Release();
        }
        return pixels;
    }

    /// true when a pixel holds anything but transparent black
    static bool Inked(const std::vector<uint8_t>& pixels, int x, int y)
    {
        // Four bytes for each pixel: the pixel at x 3, y 2 starts at (2 * 256 + 3) * 4 = 2060. The
        // caller keeps x and y within the target.
        const size_t at = ((size_t)y * Width + x) * 4;
        return pixels[at] || pixels[at + 1] || pixels[at + 2] || pixels[at + 3];
    }

    // Owned by the fixture object, so it is still alive while the base TearDown shuts down the
    // device that uses it.
    HeadlessGLSystem glSystem;
};

/// a pixel rectangle, right and bottom exclusive
struct PixelRect
{
    int left, top, right, bottom;

    /// true when the pixel lies within the rectangle grown by a margin
    bool Holds(int x, int y, int margin) const
    {
        // With a margin of 1, a rectangle from 10 to 20 accepts the columns 9 to 20.
        return (x >= this->left - margin) && (x < this->right + margin) && (y >= this->top - margin) &&
               (y < this->bottom + margin);
    }
};
} // namespace

TEST_F(TextOffscreenPixelTest, InkStaysInsideTheFragmentsAndFollowsTheAlignment)
{
    this->renderer->SetColor(vector4(1.0f, 1.0f, 1.0f, 1.0f));
    this->renderer->SetRenderFlags(nFont2::Left | nFont2::Top);
    this->renderer->SetText("Hm Wo");
    this->renderer->Render();
    std::vector<uint8_t> pixels = this->ReadTarget();
    // 65536 bytes; this also catches a failed readback, which gives none.
    ASSERT_EQ(pixels.size(), (size_t)Width * Height * 4);

    // the two fragments from the left edge: a word, a blank, a word, each one line tall
    Util::TextFragment probe = this->Fragment("Hm", 0.0f, 0);
    // The extents are fractions of the display, so they are multiplied by Width or Height below to
    // get pixels.
    const float h = Util::TextUtil::GetFragmentExtent(this->Fragment("Qg", 0.0f, 0)).y;
    const float s = Util::TextUtil::GetFragmentExtent(this->Fragment(" ", 0.0f, 0)).x;
    const float w1 = Util::TextUtil::GetFragmentExtent(probe).x;
    const float w2 = Util::TextUtil::GetFragmentExtent(this->Fragment("Wo", 0.0f, 0)).x;
    const int lineBottom = (int)(h * Height);
    // The casts round down, so the second word's right edge gets one pixel more to cover its last,
    // partly filled column.
    const PixelRect words[2] = { { 0, 0, (int)(w1 * Width), lineBottom },
                                 { (int)((w1 + s) * Width), 0, (int)((w1 + s + w2) * Width) + 1, lineBottom } };
    int inked[2] = { 0, 0 };
    // Starting values beyond both ends, so the first inked pixel replaces them both.
    int minInkX = Width, maxInkX = -1;
    for (int y = 0; y < Height; y++)
    {
        for (int x = 0; x < Width; x++)
        {
            if (!Inked(pixels, x, y))
            {
                continue;
            }
            minInkX = std::min(minInkX, x);
            maxInkX = std::max(maxInkX, x);
            // One pixel of margin allows for rounding at the edges. Where the grown rectangles
            // meet, a pixel counts for both words.
            const bool inFirst = words[0].Holds(x, y, 1);
            const bool inSecond = words[1].Holds(x, y, 1);
            EXPECT_TRUE(inFirst || inSecond) << "ink outside the fragments at " << x << ", " << y;
            inked[0] += inFirst ? 1 : 0;
            inked[1] += inSecond ? 1 : 0;
        }
    }
    EXPECT_GT(inked[0], 0);
    EXPECT_GT(inked[1], 0);
    // The ink has to begin within the first 32 pixels.
    EXPECT_LT(minInkX, Width / 8);

    this->renderer->SetRenderFlags(nFont2::Right | nFont2::Top);
    this->renderer->SetText("Hm Wo");
    this->renderer->Render();
    pixels = this->ReadTarget();
    int rightMin = Width, rightMax = -1;
    for (int y = 0; y < Height; y++)
    {
        for (int x = 0; x < Width; x++)
        {
            if (Inked(pixels, x, y))
            {
                rightMin = std::min(rightMin, x);
                rightMax = std::max(rightMax, x);
            }
        }
    }
    // The last inked column has to lie beyond 255 - 32 = 223.
    EXPECT_GT(rightMax, Width - 1 - Width / 8) << "the ink moved to the right edge";
    // Ink left over from the first render would lie in the left half, so this also shows that the
    // target was cleared in between.
    EXPECT_GT(rightMin, Width / 2);
    // The two extents may differ by up to 2 pixels, as the words can be snapped differently in the
    // new place.
    EXPECT_NEAR(rightMax - rightMin, maxInkX - minInkX, 2) << "the same label, moved";
}
