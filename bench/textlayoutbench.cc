//------------------------------------------------------------------------------
//  bench/textlayoutbench.cc
//
//  Text layout on the recording device with FreeType fonts:
//  - LayoutText of a 2 KB marked-up paragraph wrapped to the screen width,
//    against splitting the same paragraph without tags into words and
//    summing per-character advances measured once beforehand;
//  - TextRenderer::GetFonts on every call, which looks the style fonts up
//    in the resource manager again, against reading a cached font set.
//------------------------------------------------------------------------------
#include "gfx2/nfont2.h"
#include "gfx2/ngfxserver2.h"
#include "support/graphicsworld.h"
#include "util/textrenderer.h"
#include "util/textutil.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace
{
/// one sentence with bold, italic and colour tags, and the same without them
const char* const MarkedSentence =
    "The <b>north tower</b> fires at <color=#FF8000>dawn</color>, the <i>south</i> one waits for the wind. ";
const char* const PlainSentence = "The north tower fires at dawn, the south one waits for the wind. ";

/// a sentence repeated to about 2 KB
std::string
Paragraph(const char* sentence)
{
    std::string text;
    while (text.size() < 2048)
    {
        text += sentence;
    }
    return text;
}

/// the graphics servers and a text renderer whose fonts are about 14 pixels high
class LayoutWorld : public GraphicsWorld::Servers
{
public:
    LayoutWorld()
    {
        this->Servers::Open();
        const int displayHeight = nGfxServer2::Instance()->GetDisplayMode().GetHeight();
        this->renderer.SetFontHeight(14 * 768 / displayHeight);
        this->renderer.SetFontWeight("Normal");
        this->renderer.SetLocalize(false);
    }

    Util::TextRenderer renderer;
};

void
BM_LayoutMarkedParagraph(benchmark::State& state)
{
    LayoutWorld world;
    const nString text = Paragraph(MarkedSentence).c_str();
    const Util::Array<nRef<nFont2>>& fonts = world.renderer.GetFonts();
    const rectangle screen(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f));
    const vector4 white(1.0f, 1.0f, 1.0f, 1.0f);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Util::TextUtil::LayoutText(text, screen, fonts, 0, white, true));
    }
}

void
BM_WordsAndCachedAdvances(benchmark::State& state)
{
    LayoutWorld world;
    const std::string text = Paragraph(PlainSentence);
    nFont2* font = world.renderer.GetFont();
    const vector4 white(1.0f, 1.0f, 1.0f, 1.0f);
    std::array<float, 256> advances{};
    for (int c = 32; c < 127; c++)
    {
        const char glyph[2] = { (char)c, 0 };
        advances[c] = Util::TextUtil::GetFragmentExtent(Util::TextFragment(glyph, font, white, 0.0f)).x;
    }
    for (auto _ : state)
    {
        int lines = 1;
        float lineWidth = 0.0f;
        float wordWidth = 0.0f;
        for (const char c : text)
        {
            if (' ' == c)
            {
                if (lineWidth + wordWidth > 1.0f)
                {
                    lines++;
                    lineWidth = 0.0f;
                }
                lineWidth += wordWidth + advances[' '];
                wordWidth = 0.0f;
            }
            else
            {
                wordWidth += advances[(unsigned char)c];
            }
        }
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(lineWidth);
    }
}

void
BM_GetFontsPerCall(benchmark::State& state)
{
    LayoutWorld world;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(world.renderer.GetFonts()[3].get());
    }
}

void
BM_CachedFontSet(benchmark::State& state)
{
    LayoutWorld world;
    const Util::Array<nRef<nFont2>>& fonts = world.renderer.GetFonts();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(fonts[3].get());
    }
}
} // namespace

BENCHMARK(BM_LayoutMarkedParagraph);
BENCHMARK(BM_WordsAndCachedAdvances);
BENCHMARK(BM_GetFontsPerCall);
BENCHMARK(BM_CachedFontSet);
BENCHMARK_MAIN();
