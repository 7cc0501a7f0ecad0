//------------------------------------------------------------------------------
//  tests/framework/util/textrenderertest.cc
//
//  The text renderer on the recording device: render flags from the
//  alignments, the font set and what releases it, the target it binds and
//  re-sizes, the shadow parameters, the too-large message, a lost target
//  and the pages a text is cut into.
//------------------------------------------------------------------------------
#include "../graphics/graphicsfixture.h"
#include "gfx2/nfont2.h"
#include "gfx2/nfontdesc.h"
#include "gfx2/ntexture2.h"
#include "scene/nshapenode.h"
#include "support/printcapture.h"
#include "util/textrenderer.h"
#include "util/textutil.h"

#include <gtest/gtest.h>
#include <optional>

namespace
{
// Checks the settings and bookkeeping of Util::TextRenderer on a device that only records, so
// sizes, flags, fonts and shader parameters are examined and not pixels. Setters change the state
// and may mark the renderer dirty, RefreshTextGraphic creates or resizes the target texture and
// writes it with the shadow values to the shape node, and RestoreTextGraphic reacts to a lost
// texture. Paging is computed from the rectangle and the font's line height. The renderer lives in
// an optional so that it is created after the graphics environment and destroyed before it.
class TextRendererTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        this->displayWidth = 512;
        // Font heights are given for 768 lines, so on this display they are halved. Rectangles are
        // fractions of 512 x 384.
        this->displayHeight = 384;
        GraphicsTest::SetUp();
        this->node = static_cast<nShapeNode*>(this->kernel->New("nshapenode", "textnode"));
        this->renderer.emplace();
        this->renderer->SetLocalize(false);
        this->renderer->SetFontWeight("Normal");
        this->renderer->SetShaderNode(this->node);
    }

    void TearDown() override
    {
        this->renderer.reset();
        this->node->Release();
        GraphicsTest::TearDown();
    }

    nShapeNode* node = nullptr;
    std::optional<Util::TextRenderer> renderer;
};
} // namespace

TEST_F(TextRendererTest, RenderFlagsComeFromTheAlignmentsAndWordBreak)
{
    EXPECT_EQ(this->renderer->GetRenderFlags(), 8 | 4);
    this->renderer->SetHAlignment(Util::TextUtil::Right);
    this->renderer->SetVAlignment(Util::TextUtil::Invalid);
    this->renderer->SetWordBreak(true);
    // The flags follow the current settings: neither 8 nor 4 from the defaults is left once both
    // alignments have changed.
    EXPECT_EQ(this->renderer->GetRenderFlags(), 16 | 256);
}

TEST_F(TextRendererTest, FontSetScalesTheHeightAndBuildsTheStylesFromTheWeight)
{
    this->renderer->SetFontHeight(15);
    this->renderer->SetFontWeight("ExtraBold");
    // A copy of the array, so the first set can be compared after the renderer has replaced its
    // own.
    const Util::Array<nRef<nFont2>> fonts = this->renderer->GetFonts();
    ASSERT_EQ(fonts.Size(), 4);
    // 15 × 384 / 768, truncated
    EXPECT_EQ(fonts[0]->GetFontDesc().GetHeight(), 7);
    // The entries stand for normal, bold, italic and bold italic. ExtraBold is already the
    // heaviest weight, 4, so the bold styles cannot go a step further and all four share it.
    const struct
    {
        int weight;
        bool italic;
    } styles[] = { { 4, false }, { 4, false }, { 4, true }, { 4, true } };
    for (int i = 0; i < 4; i++)
    {
        EXPECT_EQ(fonts[i]->GetFontDesc().GetWeight(), styles[i].weight) << i;
        EXPECT_EQ(fonts[i]->GetFontDesc().GetItalic(), styles[i].italic) << i;
        EXPECT_EQ(fonts[i]->GetFontDesc().GetHeight(), 7) << i;
    }
    // a colour change keeps the set; a type face change builds a new one
    this->renderer->SetDirty(false);
    this->renderer->SetColor(vector4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(this->renderer->IsDirty());
    EXPECT_EQ(this->renderer->GetFont(), fonts[0].get());
    this->renderer->SetTypeFace("Other");
    const Util::Array<nRef<nFont2>>& other = this->renderer->GetFonts();
    for (int i = 0; i < 4; i++)
    {
        EXPECT_NE(other[i].get(), fonts[i].get()) << i;
    }
    this->renderer->SetFontWeight("Light");
    // Light is weight 1 and the bold style is one step heavier, 2. The result also proves that a
    // new weight rebuilds the set.
    EXPECT_EQ(this->renderer->GetFonts()[1]->GetFontDesc().GetWeight(), 2);
}

TEST_F(TextRendererTest, RefreshBindsTheTargetAndSetsTheShadow)
{
    this->renderer->SetText("Hi");
    this->renderer->SetRect(0.0f, 0.0f, 0.25f, 0.125f);
    this->renderer->RefreshTextGraphic();
    nTexture2* texture = this->renderer->GetTextTexture();
    ASSERT_NE(texture, nullptr);
    // A quarter of 512 is 128 pixels and an eighth of 384 is 48.
    EXPECT_EQ(texture->GetWidth(), 128);
    EXPECT_EQ(texture->GetHeight(), 48);
    EXPECT_STREQ(this->node->GetTexture(nShaderState::DiffMap1), texture->GetName());
    // A reference into the node, so the checks after the second refresh read the new values
    // through it.
    const nShaderParams& params = this->node->GetShaderParams();
    const matrix44& shadow = params.GetArg(nShaderState::TextureTransform2).GetMatrix44();
    // The shadow is shifted by one texel: the translation row holds -1 over the texture's width
    // and height. The w component checked below is 1 with a shadow and 0 without.
    EXPECT_FLOAT_EQ(shadow.m[3][0], -1.0f / 128);
    EXPECT_FLOAT_EQ(shadow.m[3][1], -1.0f / 48);
    EXPECT_FLOAT_EQ(params.GetArg(nShaderState::MatSpecular).GetFloat4().w, 1.0f);
    this->renderer->SetShadow(false);
    this->renderer->SetRect(0.0f, 0.0f, 0.5f, 0.125f);
    this->renderer->RefreshTextGraphic();
    // Half of 512 is 256: a changed rectangle gives a target of the new size on the next refresh.
    EXPECT_EQ(this->renderer->GetTextTexture()->GetWidth(), 256);
    EXPECT_EQ(params.GetArg(nShaderState::TextureTransform2).GetMatrix44().m[3][0], 0.0f);
    EXPECT_EQ(params.GetArg(nShaderState::MatSpecular).GetFloat4().w, 0.0f);
}

TEST_F(TextRendererTest, ZeroAndTooLargeAreasPrintAndStillRender)
{
    PrintCapture capture;
    // The text looks like printf conversions. It must appear unchanged in the message, so it may
    // not be used as a format string.
    this->renderer->SetText("%s%n");
    // Left and right edge are equal, so the width is zero while the height is 192 pixels. The
    // target still falls back to 1 x 1.
    this->renderer->SetRect(0.5f, 0.0f, 0.5f, 0.5f);
    this->renderer->RefreshTextGraphic();
    EXPECT_TRUE(capture.Contains("The textsize in the textrenderer is Zero!"));
    EXPECT_EQ(this->renderer->GetTextTexture()->GetWidth(), 1);
    EXPECT_EQ(this->renderer->GetTextTexture()->GetHeight(), 1);
    // Twice the display's width makes 1024 pixels against 512, and half of 384 lines makes 192,
    // the numbers the message reports.
    this->renderer->SetRect(0.0f, 0.0f, 2.0f, 0.5f);
    this->renderer->RefreshTextGraphic();
    EXPECT_TRUE(capture.Contains("DisplayMode: (512 x 384) TextSize: (1024 x 192)\n%s%n\nTextRenderer::RefreshTextGraphic: Cut the text!"))
        << capture.Text();
}

TEST_F(TextRendererTest, ALostTargetIsRenderedAgain)
{
    this->renderer->SetRect(0.0f, 0.0f, 0.25f, 0.125f);
    this->renderer->RefreshTextGraphic();
    this->renderer->SetDirty(false);
    nTexture2* texture = this->renderer->GetTextTexture();
    this->renderer->RestoreTextGraphic();
    // While the target is valid, restoring leaves the dirty flag alone.
    EXPECT_FALSE(this->renderer->IsDirty());
    // Setting the state to empty imitates a texture that lost its content. Restoring makes the
    // same texture valid again and marks the renderer dirty, because its pixels have to be drawn
    // anew.
    texture->SetState(nResource::Empty);
    this->renderer->RestoreTextGraphic();
    EXPECT_TRUE(this->renderer->IsDirty());
    EXPECT_EQ(texture->GetState(), nResource::Valid);
}

TEST_F(TextRendererTest, PagesHoldOneLineLessThanTheAreaFits)
{
    const float line =
        Util::TextUtil::GetFragmentExtent(Util::TextFragment("Qg", this->renderer->GetFont(), vector4(), 0.0f)).y;
    // Three whole lines fit into 3.5, and a page holds one less, two. Three lines of text
    // therefore need two pages.
    this->renderer->SetRect(0.0f, 0.0f, 1.0f, 3.5f * line);
    const Util::Array<nString> pages = this->renderer->SplitTextIntoPages("a\nb\nc");
    ASSERT_EQ(pages.Size(), 2);
    // Pages are put together again from laid-out words, so each word comes back with a blank
    // before its newline.
    EXPECT_STREQ(pages[0].Get(), "a \nb \n");
    EXPECT_STREQ(pages[1].Get(), "c \n");
    // a one-line area gives pages of one line and ends
    this->renderer->SetRect(0.0f, 0.0f, 1.0f, 1.5f * line);
    // One line fits, and one less would leave pages empty for ever; the minimum of one line gives
    // a page for each of the three.
    EXPECT_EQ(this->renderer->SplitTextIntoPages("a\nb\nc").Size(), 3);
    // Not even one line fits into half a line's height, which the assertion refuses.
    this->renderer->SetRect(0.0f, 0.0f, 1.0f, 0.5f * line);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(this->renderer->SplitTextIntoPages("a"), "numLines > 0");
}
