//------------------------------------------------------------------------------
//  tests/engine/gfx2/nd3d9servertexttest.cc
//
//  The server's text on the recording device: the default font, queued and
//  immediate text, the queue across a device loss, measuring and colours.
//  Each glyph is one sprite rectangle, two triangles of the sprite's draw.
//------------------------------------------------------------------------------
#include "gfx/font/font.h"
#include "gfx2/nd3d9font.h"
#include "gfx2/ntexture2.h"
#include "support/recordinggfx.h"

#include <gtest/gtest.h>

namespace
{
// Gives each test an open 640x480 display inside a begun scene, with the log emptied last so that
// no setup call is counted. The kernel is declared before the recording, which takes its address,
// so it is also destroyed after it.
class D3D9ServerTextTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(this->recording.Open(640, 480));
        this->gfx = this->recording.Get();
        ASSERT_EQ(this->recording.Device()->BeginScene(), Gfx::Ok);
        this->recording.Log().Clear();
    }

    /// triangles the sprite drew since the log was cleared
    int Triangles()
    {
        int triangles = 0;
        for (const std::string& line : this->recording.Log().GetLines())
        {
            unsigned vertices = 0, count = 0;
            // Only a line that yields both numbers adds to the sum, and the second number is the
            // triangle count. Other log lines return fewer than 2 and are passed over.
            if (2 == sscanf(line.c_str(), "DrawIndexedPrimitiveUP(4, 0, %u, %u, 101, 20)", &vertices, &count))
            {
                triangles += (int)count;
            }
        }
        return triangles;
    }

    nKernelServer kernel;
    RecordingGfx recording{ &this->kernel };
    nD3D9Server* gfx = nullptr;
    const rectangle screen{ vector2(0.0f, 0.0f), vector2(1.0f, 1.0f) };
    const vector4 white{ 1.0f, 1.0f, 1.0f, 1.0f };
};
} // namespace

TEST_F(D3D9ServerTextTest, OpeningMakesTheDefaultFontCurrent)
{
    nFont2* font = this->gfx->GetFont();
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(font->GetName(), "Default");
    EXPECT_EQ(font->GetState(), nResource::Valid);
    const nFontDesc& desc = font->GetFontDesc();
    EXPECT_EQ(desc.GetHeight(), 16);
    EXPECT_EQ(desc.GetWeight(), nFontDesc::Bold);
    EXPECT_STREQ(desc.GetTypeFace().Get(), "Arial");
    // The descriptor keeps the requested name Arial, while the face behind it comes from the
    // DejaVu bold file. A change to the font lookup shows here and not in the checks above.
    EXPECT_EQ(static_cast<nD3D9Font*>(font)->GetD3DFont()->GetFace().file, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
}

TEST_F(D3D9ServerTextTest, QueuedTextIsDrawnByTheBufferOnceAndEmptyTextIsSkipped)
{
    this->gfx->DrawText("ab", this->white, this->screen, 0, false);
    this->gfx->DrawText("", this->white, this->screen, 0, false);
    this->gfx->DrawText("cde", this->white, this->screen, 0, false);
    EXPECT_EQ(this->Triangles(), 0) << "queued text waits for the buffer";
    this->gfx->DrawTextBuffer();
    // "ab" and "cde" make 2 + 3 = 5 glyphs, and 5 glyphs of two triangles make 10. The empty text
    // between them adds nothing.
    EXPECT_EQ(this->Triangles(), 10) << this->recording.Log().ToString();
    EXPECT_EQ(this->recording.Log().Count("DrawIndexedPrimitiveUP(*"), 1) << "one texture, one draw";
    this->recording.Log().Clear();
    this->gfx->DrawTextBuffer();
    EXPECT_EQ(this->Triangles(), 0) << "the buffer empties the queue";
}

TEST_F(D3D9ServerTextTest, ImmediateTextIsDrawnAtOnceAndLoadsItsFontOnFirstUse)
{
    nFont2* defaultFont = this->gfx->GetFont();
    // A new font is only described here. Its state stays Unloaded until the first immediate text
    // that has something to draw.
    nFont2* font = this->gfx->NewFont("lazy", nFontDesc());
    this->gfx->SetFont(font);
    this->gfx->DrawText("", this->white, this->screen, 0, true);
    EXPECT_EQ(font->GetState(), nResource::Unloaded) << "empty text returns before the font is loaded";
    this->gfx->DrawText("xyz", this->white, this->screen, 0, true);
    EXPECT_EQ(font->GetState(), nResource::Valid);
    EXPECT_EQ(this->Triangles(), 6);
    this->gfx->DrawTextBuffer();
    // The log was not cleared after "xyz", so the 3 x 2 = 6 triangles still stand and any further
    // draw would raise the sum.
    EXPECT_EQ(this->Triangles(), 6) << "nothing was queued";
    // The default font is made current again before the other one is unloaded, so the server is
    // not left with an unloaded font.
    this->gfx->SetFont(defaultFont);
    font->Unload();
    font->Release();
}

TEST_F(D3D9ServerTextTest, WithoutACurrentFontTextDoesNothing)
{
    nFont2* font = this->gfx->GetFont();
    // This extra count keeps the font alive while the server has no current font. It is given back
    // once the font is set again.
    font->AddRef();
    this->gfx->SetFont(nullptr);
    this->gfx->DrawText("queued", this->white, this->screen, 0, false);
    this->gfx->DrawText("immediate", this->white, this->screen, 0, true);
    this->gfx->DrawTextBuffer();
    EXPECT_EQ(this->Triangles(), 0);
    EXPECT_EQ(this->gfx->GetTextExtent("text").x, 0.0f);
    this->gfx->SetFont(font);
    font->Release();
}

TEST_F(D3D9ServerTextTest, ALostDeviceEmptiesTheQueue)
{
    this->gfx->DrawText("before the loss", this->white, this->screen, 0, false);
    // The device's next answer is scripted as ready for a reset, so a single TestResetDevice call
    // goes through with it.
    this->recording.Device()->GetScript().cooperativeLevels = { Gfx::DeviceNotReset };
    ASSERT_TRUE(this->gfx->TestResetDevice());
    ASSERT_EQ(this->recording.Device()->BeginScene(), Gfx::Ok);
    this->recording.Log().Clear();
    this->gfx->DrawTextBuffer();
    EXPECT_EQ(this->Triangles(), 0);
    this->gfx->DrawText("after", this->white, this->screen, 0, false);
    this->gfx->DrawTextBuffer();
    // "after" has 5 glyphs, hence 10 triangles. The lost text would have added its own if it were
    // still queued.
    EXPECT_EQ(this->Triangles(), 10) << "the sprite was made again";
}

TEST_F(D3D9ServerTextTest, ExtentsCountBlanksAsFullStopsRelativeToTheDisplay)
{
    const vector2 blank = this->gfx->GetTextExtent(" ");
    const vector2 stop = this->gfx->GetTextExtent(".");
    EXPECT_GT(stop.x, 0.0f);
    EXPECT_EQ(blank.x, stop.x);
    EXPECT_EQ(blank.y, stop.y);
    EXPECT_FLOAT_EQ(this->gfx->GetTextExtent("a b").x, this->gfx->GetTextExtent("a.b").x);
    const vector2 empty = this->gfx->GetTextExtent("");
    EXPECT_EQ(empty.x, 0.0f);
    // Empty text has no width but keeps the height of a line, so a caller can still place a cursor
    // or stack lines.
    EXPECT_EQ(empty.y, stop.y) << "one line";
    const int lineHeight = static_cast<nD3D9Font*>(this->gfx->GetFont())->GetD3DFont()->GetLineHeight();
    // Extents are fractions of the display, so the line height in pixels is divided by 480. A
    // height of 24 pixels would give 0.05.
    EXPECT_FLOAT_EQ(stop.y, (float)lineHeight / 480.0f);
    EXPECT_FLOAT_EQ(this->gfx->GetTextExtent("two\nlines").y, 2.0f * lineHeight / 480.0f);

    // a render target does not change what the display's sizes make of a text
    nTexture2* target = this->gfx->NewRenderTarget("small", 64, 64, nTexture2::A8R8G8B8, nTexture2::RenderTargetColor, false);
    ASSERT_NE(target, nullptr);
    // Dividing by the target's width of 64 instead of the display's 640 would make the width ten
    // times larger, so equal extents show which size is used.
    this->gfx->SetRenderTarget(target);
    EXPECT_EQ(this->gfx->GetTextExtent(".").x, stop.x);
    EXPECT_EQ(this->gfx->GetTextExtent(".").y, stop.y);
    this->gfx->SetRenderTarget(nullptr);
    target->Release();
}

TEST(D3D9ServerColorTest, ColoursPackTheLowEightBitsOfEachComponent)
{
    // Components are given as red, green, blue, alpha and packed with alpha on top. Each is
    // multiplied by 255 and cut to an integer: 0.5 gives 127.5 and so 0x7F, 0.2 gives 51 and so
    // 0x33.
    const struct { vector4 color; uint32_t packed; } cases[] = {
        { vector4(1, 1, 1, 0), 0x00FFFFFFu },
        { vector4(1, 0.5f, 0, 1), 0xFFFF7F00u },
        { vector4(0, 0, 1, 0.2f), 0x330000FFu },
        // 2 × 255 = 510 keeps its low byte 0xFE
        { vector4(2, 0, 0, 1), 0xFFFE0000u },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(nD3D9Server::PackColor(c.color), c.packed) << std::hex << c.packed;
    }
}
