//------------------------------------------------------------------------------
//  tests/framework/util/textrendererpixeltest.cc
//
//  The text renderer on the OpenGL device (EGL surfaceless, Mesa, FreeType):
//  a marked-up line rendered into a 256 x 64 target shows its coloured word
//  in the colour of its tag, and both a text and laid-out lines reach the
//  target.
//------------------------------------------------------------------------------
#include "../graphics/graphicsfixture.h"
#include "gfx/device.h"
#include "gfx/surface.h"
#include "gfx/texture.h"
#include "gfx2/nd3d9texture.h"
#include "gfx2/nfont2.h"
#include "scene/nshapenode.h"
#include "support/headlessglsystem.h"
#include "util/textrenderer.h"
#include "util/textutil.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace
{
// Renders text through Util::TextRenderer on a real OpenGL device and judges the result by the
// pixels that come back. Each test sets a text or laid-out lines and a rectangle, calls
// RefreshTextGraphic and then ReadText, which copies the target into ordinary memory. The checks
// look for ink and colour instead of comparing whole images, so they do not depend on exact glyph
// shapes. Display size and device system have to be chosen before the base fixture starts the
// graphics.
const int Width = 256;
const int Height = 64;

class TextRendererPixelTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        this->displayWidth = Width;
        this->displayHeight = Height;
        // The base SetUp opens the device, so this pointer and the sizes must be set before it is
        // called.
        this->deviceSystem = &this->glSystem;
        GraphicsTest::SetUp();
        // Without a device nothing below can render; the system's own error text explains why it
        // could not be opened.
        ASSERT_NE(this->engine->Gfx()->GetD3D9Device(), nullptr) << this->glSystem.GetLastError();
        this->node = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "textnode"));
        // The optional delays construction until the graphics environment is up, and lets TearDown
        // destroy the renderer before that environment goes.
        this->renderer.emplace();
        this->renderer->SetLocalize(false);
        this->renderer->SetShadow(false);
        this->renderer->SetFontWeight("Normal");
        // 12 pixels on this display: heights are given for 768 lines
        this->renderer->SetFontHeight(12 * 768 / Height);
        this->renderer->SetHAlignment(Util::TextUtil::Left);
        this->renderer->SetVAlignment(Util::TextUtil::Top);
        this->renderer->SetColor(vector4(1.0f, 1.0f, 1.0f, 1.0f));
        this->renderer->SetShaderNode(this->node);
    }

    void TearDown() override
    {
        // The renderer holds the shader node, so it is destroyed before the node is released.
        this->renderer.reset();
        if (this->node)
        {
            this->node->Release();
        }
        GraphicsTest::TearDown();
    }

    /// the text texture's pixels, B, G, R, A, top row first
    std::vector<uint8_t> ReadText()
    {
        std::vector<uint8_t> pixels;
        Gfx::Device* device = this->engine->Gfx()->GetD3D9Device();
        nD3D9Texture* texture = static_cast<nD3D9Texture*>(this->renderer->GetTextTexture());
        Gfx::Surface* level = nullptr;
        Gfx::Surface* plain = nullptr;
        Gfx::LockedRect locked;
        // A render target is not read directly: its surface is copied to one in system memory,
        // which can be locked. The chain stops at the first failing call, and the result is then
        // an empty vector.
        if ((Gfx::Ok == texture->GetTexture2D()->GetSurfaceLevel(0, 0, &level)) &&
            (Gfx::Ok == device->CreateOffscreenPlainSurface(Width, Height, Gfx::FmtA8R8G8B8, Gfx::PoolSystemMem, &plain)) &&
            (Gfx::Ok == device->GetRenderTargetData(level, plain)) && (Gfx::Ok == plain->LockRect(&locked, 0)))
        {
            for (int y = 0; y < Height; y++)
            {
                // Rows are copied one at a time because the pitch, the distance between two rows
                // in bytes, may be larger than Width * 4.
                const uint8_t* row = static_cast<const uint8_t*>(locked.bits) + y * locked.pitch;
                pixels.insert(pixels.end(), row, row + Width * 4);
            }
            plain->UnlockRect();
        }
        // Both pointers start as null, so only surfaces that were obtained before a failure are
        // released.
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

    HeadlessGLSystem glSystem;
    nShapeNode* node = nullptr;
    std::optional<Util::TextRenderer> renderer;
};
} // namespace

TEST_F(TextRendererPixelTest, AColourTagInksItsWordInThatColour)
{
    this->renderer->SetText("Hi <b>bold</b> <color=#FF8000>hot</color>");
    this->renderer->SetRect(0.0f, 0.0f, 1.0f, 1.0f);
    this->renderer->RefreshTextGraphic();
    ASSERT_NE(this->renderer->GetTextTexture(), nullptr);
    ASSERT_EQ(this->renderer->GetTextTexture()->GetWidth(), Width);
    const std::vector<uint8_t> pixels = this->ReadText();
    // A failed read returns no pixels, and the index arithmetic below would then run past the end.
    ASSERT_EQ(pixels.size(), (size_t)Width * Height * 4);

    // "hot" takes the last part of the line; its fullest ink pixel carries the tag's colour
    const rectangle all(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f));
    const Util::Array<nRef<nFont2>>& fonts = this->renderer->GetFonts();
    const vector4 white(1.0f, 1.0f, 1.0f, 1.0f);
    const float line = Util::TextUtil::MeasureText(this->renderer->GetText(), all, fonts, 0, white, 0, -1, false).x;
    const float hot = Util::TextUtil::MeasureText("hot", all, fonts, 0, white, 0, -1, false).x;
    // The widths are fractions of the display, so the whole line less its last word, times 256,
    // gives the word's first column. One more column skips the edge shared with the blank.
    const int hotStart = (int)((line - hot) * Width) + 1;
    ASSERT_LT(hotStart, Width / 2);
    size_t fullest = 0;
    int whiteInk = 0;
    for (int y = 0; y < Height; y++)
    {
        for (int x = 0; x < Width; x++)
        {
            // Four bytes per pixel: column 3 of row 1 lies at (256 + 3) * 4 = 1036, with alpha
            // three bytes further on.
            const size_t at = ((size_t)y * Width + x) * 4;
            if ((x >= hotStart) && (pixels[at + 3] > pixels[fullest + 3]))
            {
                fullest = at;
            }
            // the words before keep the default white
            whiteInk += ((x < hotStart - 2) && (pixels[at + 3] > 200) && (pixels[at] > 200)) ? 1 : 0;
        }
    }
    ASSERT_GT(pixels[fullest + 3], 128) << "no ink right of " << hotStart;
    EXPECT_EQ(pixels[fullest], 0) << "blue";
    ASSERT_GT(pixels[fullest + 2], 0);
    // The ratio is compared because partial coverage may darken red and green alike. 80 over FF in
    // hexadecimal is 128 / 255, about 0.502.
    EXPECT_NEAR((double)pixels[fullest + 1] / pixels[fullest + 2], 128.0 / 255.0, 0.02) << "green over red";
    EXPECT_GT(whiteInk, 0);
}

TEST_F(TextRendererPixelTest, TextAndLaidOutLinesBothLeaveInk)
{
    this->renderer->SetRect(0.0f, 0.0f, 1.0f, 1.0f);
    // The lines are laid out once, after the rectangle that limits their width is set, and reused
    // for the second round.
    const Util::Array<Util::TextLine> lines = this->renderer->LayoutTextLines("Wo Hm");
    for (const bool parsed : { false, true })
    {
        if (parsed)
        {
            this->renderer->SetParsedTextLines(lines);
        }
        else
        {
            this->renderer->SetText("Wo Hm");
        }
        this->renderer->RefreshTextGraphic();
        const std::vector<uint8_t> pixels = this->ReadText();
        int inked = 0;
        // Alpha is the fourth byte of a pixel, hence the start at 3 and steps of 4.
        for (size_t at = 3; at < pixels.size(); at += 4)
        {
            inked += (pixels[at] > 0) ? 1 : 0;
        }
        EXPECT_GT(inked, 20) << (parsed ? "laid-out lines" : "text");
    }
}
