//------------------------------------------------------------------------------
//  bench/textbench.cc
//
//  Text on the GL device against lower-level baselines, on a headless
//  context:
//  - a frame of 200 strings of 20 characters drawn with Font::DrawText
//    through one sprite batch, against drawing the same glyph quads from
//    one prepared vertex array with a single draw (both end in glFinish);
//  - measuring a 20-character string with FormatCalcRect, against summing
//    the string's advances straight from FreeType;
//  - the same two through the graphics server: 200 queued texts drawn by
//    DrawTextBuffer, and GetTextExtent.
//  "ratio" is ours over the baseline, measured in turns in one run.
//------------------------------------------------------------------------------
#include "gfx/device.h"
#include "gfx/font/faceregistry.h"
#include "gfx/font/font.h"
#include "gfx/font/fontface.h"
#include "gfx/font/glyphatlas.h"
#include "gfx/gl/glheaders.h"
#include "gfx/gl/glsystem.h"
#include "gfx/program.h"
#include "gfx/sprite.h"
#include "gfx/surface.h"
#include "gfx/texture.h"
#include "gfx/vertexdeclaration.h"
#include "support/glgfx.h"

#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace TextBench
{
constexpr int NumStrings = 200;
constexpr int Width = 800;
constexpr int Height = 600;

/// the i-th string: 20 characters that vary with i
std::string
Text(int i)
{
    // The digits are written lowest first, so Text(123) gives "Score 3210 of player". The length
    // stays at 20 for any i that is not negative.
    std::string s = "Score 0000 of player";
    s[6] = (char)('0' + i % 10);
    s[7] = (char)('0' + (i / 10) % 10);
    s[8] = (char)('0' + (i / 100) % 10);
    return s;
}

/// where the i-th string goes
Gfx::Rect
Place(int i)
{
    // Four columns of 200 pixels, with rows 12 pixels apart. String 5 lands at x = 200, y = 12,
    // and string 199 at x = 600, y = 588. The rectangles are 20 pixels high, so neighbouring rows
    // overlap.
    int32_t x = (i % 4) * 200, y = (i / 4) * 12 % Height;
    return Gfx::Rect{x, y, x + 200, y + 20};
}

/// seconds a piece of work takes
template<class WORK> double
Seconds(WORK work)
{
    // The steady clock cannot jump backwards when the system time is adjusted. GL calls may return
    // before their work is done, so a piece of GL work has to end in glFinish to be timed in full.
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// the two sides of a comparison as counters, each per unit of work
void
ReportRatio(benchmark::State& state, double ours, double raw, double units)
{
    // ours and raw are seconds summed over the whole run, and units is the total amount of work in
    // it. For example, 0.5 s over 1000 frames is reported as 500 microseconds. The ratio is 0 if
    // nothing was measured for the baseline.
    state.counters["ours_us"] = ours * 1e6 / units;
    state.counters["raw_us"] = raw * 1e6 / units;
    state.counters["ratio"] = raw > 0 ? ours / raw : 0;
}

/// a headless device with an 800 × 600 back buffer and a 16-pixel bold font
struct Scene
{
    Gfx::GLSystem system;
    Gfx::Device* device = nullptr;
    Gfx::FaceRegistry registry;
    std::unique_ptr<Gfx::Font> font;
    std::unique_ptr<Gfx::Sprite> sprite;
    Gfx::Font::Desc desc{16, 700, false, true, "Arial"};

    bool Open()
    {
        Gfx::PresentParameters params{};
        params.backBufferWidth = Width;
        params.backBufferHeight = Height;
        params.backBufferFormat = Gfx::FmtX8R8G8B8;
        Gfx::Font* f = nullptr;
        Gfx::Sprite* s = nullptr;
        // The steps run left to right and stop at the first failure, so the font and the sprite
        // are created only on a device that exists.
        if ((Gfx::Ok != this->system.CreateDevice(0, Gfx::CreateHardwareVertexProcessing, &params, &this->device)) ||
            (Gfx::Ok != Gfx::Font::Create(this->device, this->registry, this->desc, &f)) || (Gfx::Ok != Gfx::Sprite::Create(this->device, &s)))
        {
            return false;
        }
        this->font.reset(f);
        this->sprite.reset(s);
        // The scene begun here stays open for the whole benchmark, and the destructor ends it.
        return Gfx::Ok == this->device->BeginScene();
    }

    ~Scene()
    {
        // The font and the sprite were created on the device, so they go before it is deleted.
        // Members are destroyed only after this body, which would be too late for them.
        this->font.reset();
        this->sprite.reset();
        if (this->device)
        {
            this->device->EndScene();
            delete this->device;
        }
    }
};

/// the glyph quads of the frame as one vertex array, laid out as the font does, drawn with one call
struct PreparedQuads
{
    // The vertex declaration in Prepare repeats this layout by hand: position at byte 0, texture
    // coordinates at 8, colour at 16, 20 bytes in all. A change here has to be made there too.
    struct Vertex
    {
        float x, y, u, v;
        uint32_t color;
    };
    // The atlas holds a pointer to this face, so the face is declared first and is destroyed after
    // the atlas.
    Gfx::FontFace face;
    std::unique_ptr<Gfx::GlyphAtlas> atlas;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    Gfx::Texture* texture = nullptr;
    Gfx::Program* program = nullptr;
    Gfx::VertexDeclaration* declaration = nullptr;

    // Does all layout work once, so that Draw is left with nothing but the states and the draw
    // call. It opens its own face and atlas from the font description and walks the strings of the
    // frame glyph by glyph.
    bool Prepare(Gfx::Device* device, const Gfx::FaceRegistry& registry, const Gfx::Font::Desc& desc)
    {
        const Gfx::FaceRegistry::Face* f = registry.Find(desc.typeFace, true, false);
        if (!this->face.Open(f->file, f->index, desc.height, true))
        {
            return false;
        }
        // AddQuad divides by the same 256 to get texture coordinates, so the two must change
        // together.
        this->atlas = std::make_unique<Gfx::GlyphAtlas>(device, &this->face, 256);
        for (int i = 0; i < NumStrings; i++)
        {
            Gfx::Rect r = Place(i);
            int32_t pen = r.left, baseline = r.top + this->face.GetAscent();
            for (char c : Text(i))
            {
                const Gfx::GlyphAtlas::Glyph* g = this->atlas->Get((uint8_t)c);
                // A glyph without a texture gets no quad, but its advance below still moves the
                // pen.
                if (g->texture)
                {
                    this->AddQuad(*g, pen + g->offsetX, baseline + g->offsetY);
                    // One texture is remembered for the whole frame. That is enough because
                    // Prepare succeeds only if all glyphs landed on a single atlas page.
                    this->texture = g->texture;
                }
                pen += g->advance;
            }
        }
        // The commit follows the last Get, so it covers every glyph the frame uses.
        this->atlas->Commit();
        const Gfx::VertexElement elements[] = {{0, 0, Gfx::DeclFloat2, 0, Gfx::UsagePosition, 0}, {0, 8, Gfx::DeclFloat2, 0, Gfx::UsageTexCoord, 0}, {0, 16, Gfx::DeclColor, 0, Gfx::UsageColor, 0}, Gfx::DeclEnd()};
        // The positions are already in clip space, so the vertex shader needs no matrix. The
        // locations 0, 2 and 6 have to be those to which the device binds the position, texture
        // coordinate and colour usages of the declaration.
        const char* vs = "#version 330 core\nlayout(location = 0) in vec2 p;\nlayout(location = 2) in vec2 uv;\nlayout(location = 6) in vec4 c;\n"
                         "out vec2 t;\nout vec4 k;\nvoid main() { gl_Position = vec4(p, 0.0, 1.0); t = uv; k = c; }\n";
        const char* ps = "#version 330 core\nuniform sampler2D Texture;\nin vec2 t;\nin vec4 k;\nout vec4 o;\nvoid main() { o = texture(Texture, t) * k; }\n";
        return (1 == this->atlas->GetNumPages()) && (Gfx::Ok == device->CreateProgram(vs, ps, &this->program, nullptr)) &&
               (Gfx::Ok == device->CreateVertexDeclaration(elements, &this->declaration));
    }

    void AddQuad(const Gfx::GlyphAtlas::Glyph& g, int32_t x, int32_t y)
    {
        // Pixels become clip coordinates from -1 to 1, with y turned round because pixel rows
        // count downwards. At 800 × 600, x = 200 gives -0.5 and y = 12 gives 0.96.
        float x0 = x * 2.0f / Width - 1, x1 = (x + g.source.right - g.source.left) * 2.0f / Width - 1;
        float y0 = 1 - y * 2.0f / Height, y1 = 1 - (y + g.source.bottom - g.source.top) * 2.0f / Height;
        float u0 = g.source.left / 256.0f, u1 = g.source.right / 256.0f, v0 = g.source.top / 256.0f, v1 = g.source.bottom / 256.0f;
        // Indices have 16 bits, so the array may hold at most 65536 vertices. The frame has 200 *
        // 20 = 4000 characters and thus no more than 16000 vertices.
        uint16_t base = (uint16_t)this->vertices.size();
        this->vertices.insert(this->vertices.end(), {{x0, y0, u0, v0, 0xFFFFFFFF}, {x1, y0, u1, v0, 0xFFFFFFFF}, {x1, y1, u1, v1, 0xFFFFFFFF}, {x0, y1, u0, v1, 0xFFFFFFFF}});
        // The corners run round the quad from the top left, and the two triangles share the
        // diagonal from corner 0 to corner 2. The second quad has base 4 and adds 4, 5, 6, 4, 6,
        // 7.
        for (uint16_t k : {0, 1, 2, 0, 2, 3})
        {
            this->indices.push_back((uint16_t)(base + k));
        }
    }

    void Draw(Gfx::Device* device)
    {
        // the states the sprite draws with, so that neither culling nor depth drops quads
        device->SetRenderState(Gfx::RsCullMode, Gfx::CullNone);
        device->SetRenderState(Gfx::RsZFunc, Gfx::CmpAlways);
        device->SetRenderState(Gfx::RsZWriteEnable, 0);
        device->SetRenderState(Gfx::RsAlphaBlendEnable, 1);
        device->SetRenderState(Gfx::RsSrcBlend, Gfx::BlendSrcAlpha);
        device->SetRenderState(Gfx::RsDestBlend, Gfx::BlendInvSrcAlpha);
        device->SetProgram(this->program);
        device->SetVertexDeclaration(this->declaration);
        device->SetTexture(0, this->texture);
        // The arrays are passed from main memory on each call, so the baseline includes handing
        // over the vertices but not computing them.
        device->DrawIndexedPrimitiveUP(Gfx::TriangleList, 0, (uint32_t)this->vertices.size(), (uint32_t)this->indices.size() / 3, this->indices.data(),
                                       Gfx::FmtIndex16, this->vertices.data(), sizeof(Vertex));
        // Only blending is set back; the cull and depth states stay as set above.
        device->SetRenderState(Gfx::RsAlphaBlendEnable, 0);
    }

    // Has to run while the device still exists. The texture is not released here, because it came
    // from the atlas.
    void Release()
    {
        if (this->program)
        {
            this->program->Release();
        }
        if (this->declaration)
        {
            this->declaration->Release();
        }
        this->atlas.reset();
    }
};

void
BM_TextFrame(benchmark::State& state)
{
    Scene scene;
    // Declared after the scene and so destroyed before it, which keeps the device alive for the
    // atlas on the early return too.
    PreparedQuads quads;
    if (!scene.Open() || !quads.Prepare(scene.device, scene.registry, scene.desc))
    {
        state.SkipWithError(("no OpenGL context or font: " + scene.system.GetLastError()).c_str());
        return;
    }
    // The strings are built ahead of the loop, so formatting them is not part of the timing.
    std::vector<std::string> texts;
    for (int i = 0; i < NumStrings; i++)
    {
        texts.push_back(Text(i));
    }
    double ours = 0, raw = 0;
    for (auto _ : state)
    {
        ours += Seconds([&]() {
            scene.sprite->Begin(Gfx::Sprite::AlphaBlend | Gfx::Sprite::SortTexture, Width, Height);
            for (int i = 0; i < NumStrings; i++)
            {
                Gfx::Rect r = Place(i);
                scene.font->DrawText(scene.sprite.get(), texts[i].c_str(), -1, &r, 0, 0xFFFFFFFF);
            }
            scene.sprite->End();
            // Waits until the frame is really drawn. Without it, the work still pending here would
            // be charged to the baseline timed next.
            glFinish();
        });
        raw += Seconds([&]() {
            quads.Draw(scene.device);
            glFinish();
        });
    }
    quads.Release();
    ReportRatio(state, ours, raw, (double)state.iterations());
}

void
BM_TextExtent(benchmark::State& state)
{
    Scene scene;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const Gfx::FaceRegistry::Face* f = scene.registry.Find(scene.desc.typeFace, true, false);
    if (!scene.Open() || (0 != FT_Init_FreeType(&library)) || (0 != FT_New_Face(library, f->file.c_str(), f->index, &face)))
    {
        state.SkipWithError(("no OpenGL context or font: " + scene.system.GetLastError()).c_str());
        return;
    }
    // Sizes are in 1/64 pixel, so 16 << 6 = 1024 asks for 16 pixels. A cell request applies that
    // height to ascender plus descender, not to the em square.
    FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_CELL, 0, (FT_Long)scene.desc.height << 6, 0, 0};
    FT_Request_Size(face, &request);
    const std::string text = Text(123);
    // One measurement is very short, so 1000 are timed together to keep the cost of reading the
    // clock out of the result.
    constexpr int Batch = 1000;
    int64_t sum = 0;
    double ours = 0, raw = 0;
    for (auto _ : state)
    {
        ours += Seconds([&]() {
            for (int i = 0; i < Batch; i++)
            {
                Gfx::Rect r{0, 0, 0, 0};
                // Nothing is drawn, so no sprite is passed. The rectangle starts at zero in each
                // pass, which makes its right edge the measured width.
                scene.font->DrawText(nullptr, text.c_str(), -1, &r, Gfx::TextLayout::FormatCalcRect | Gfx::TextLayout::FormatNoClip, 0);
                sum += r.right;
            }
        });
        raw += Seconds([&]() {
            for (int i = 0; i < Batch; i++)
            {
                FT_Fixed width = 0;
                for (char c : text)
                {
                    FT_Fixed advance = 0;
                    FT_Get_Advance(face, FT_Get_Char_Index(face, (uint8_t)c), FT_LOAD_TARGET_NORMAL, &advance);
                    // The advance is in 16.16 fixed point and is rounded to whole pixels for each
                    // character: 7.5 (0x78000) becomes 8 and 7.25 (0x74000) becomes 7.
                    width += (advance + 0x8000) >> 16;
                }
                sum += width;
            }
        });
    }
    // Both loops add into this sum. Using it here keeps the compiler from dropping the measuring
    // as dead code.
    benchmark::DoNotOptimize(sum);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    ReportRatio(state, ours, raw, (double)state.iterations() * Batch);
}

/// the graphics server with its default font (Arial, 16, bold) on an 800 × 600 display
struct ServerScene
{
    nKernelServer kernel;
    // Takes the address of the kernel, so the kernel is declared before it and outlives it.
    GLGfx gl{&this->kernel};
    nD3D9Server* gfx = nullptr;
    // The baseline is built from this description, so it has to match the server's default font,
    // or the two sides would handle different glyphs.
    Gfx::Font::Desc desc{16, 700, false, true, "Arial"};

    bool Open()
    {
        // The pointer is fetched before anything can fail, because the destructor goes through it
        // even when Open returns false. Open must therefore be called on every ServerScene.
        this->gfx = this->gl.Get();
        return this->gl.Open(Width, Height) && (Gfx::Ok == this->gfx->GetD3D9Device()->BeginScene());
    }

    ~ServerScene()
    {
        if (this->gfx->GetD3D9Device())
        {
            this->gfx->GetD3D9Device()->EndScene();
        }
    }
};

/// the pixel rectangle of the i-th string relative to the display
rectangle
RelativePlace(int i)
{
    // String 5 covers x from 200 to 400 and y from 12 to 32, which becomes 0.25 to 0.5 and 0.02 to
    // about 0.053.
    Gfx::Rect r = Place(i);
    return rectangle(vector2((float)r.left / Width, (float)r.top / Height), vector2((float)r.right / Width, (float)r.bottom / Height));
}

void
BM_ServerTextBuffer(benchmark::State& state)
{
    ServerScene scene;
    PreparedQuads quads;
    if (!scene.Open() || !quads.Prepare(scene.gfx->GetD3D9Device(), Gfx::FaceRegistry::Instance(), scene.desc))
    {
        state.SkipWithError(("no OpenGL context or font: " + scene.gl.LastError()).c_str());
        return;
    }
    std::vector<nString> texts;
    std::vector<rectangle> places;
    for (int i = 0; i < NumStrings; i++)
    {
        // Strings and rectangles are converted to the server's types before the loop, so the
        // timing covers queueing and drawing only.
        texts.push_back(Text(i).c_str());
        places.push_back(RelativePlace(i));
    }
    const vector4 white(1.0f, 1.0f, 1.0f, 1.0f);
    double ours = 0, raw = 0;
    for (auto _ : state)
    {
        ours += Seconds([&]() {
            for (int i = 0; i < NumStrings; i++)
            {
                scene.gfx->DrawText(texts[i], white, places[i], 0, false);
            }
            // DrawText above only queues, so the glyphs reach the device with this call. It
            // belongs inside the timed part for that reason.
            scene.gfx->DrawTextBuffer();
            glFinish();
        });
        raw += Seconds([&]() {
            quads.Draw(scene.gfx->GetD3D9Device());
            glFinish();
        });
    }
    quads.Release();
    ReportRatio(state, ours, raw, (double)state.iterations());
}

void
BM_ServerTextExtent(benchmark::State& state)
{
    ServerScene scene;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const Gfx::FaceRegistry::Face* f = Gfx::FaceRegistry::Instance().Find(scene.desc.typeFace, true, false);
    if (!scene.Open() || (0 != FT_Init_FreeType(&library)) || (0 != FT_New_Face(library, f->file.c_str(), f->index, &face)))
    {
        state.SkipWithError(("no OpenGL context or font: " + scene.gl.LastError()).c_str());
        return;
    }
    FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_CELL, 0, (FT_Long)scene.desc.height << 6, 0, 0};
    FT_Request_Size(face, &request);
    const std::string text = Text(123);
    const nString engineText = text.c_str();
    constexpr int Batch = 1000;
    double sum = 0;
    double ours = 0, raw = 0;
    for (auto _ : state)
    {
        ours += Seconds([&]() {
            for (int i = 0; i < Batch; i++)
            {
                // The extent is relative to the display, so only its x part is summed, to match
                // the width of the baseline.
                sum += scene.gfx->GetTextExtent(engineText).x;
            }
        });
        raw += Seconds([&]() {
            for (int i = 0; i < Batch; i++)
            {
                FT_Fixed width = 0;
                for (char c : text)
                {
                    FT_Fixed advance = 0;
                    FT_Get_Advance(face, FT_Get_Char_Index(face, (uint8_t)c), FT_LOAD_TARGET_NORMAL, &advance);
                    width += (advance + 0x8000) >> 16;
                }
                // Dividing by the display width puts the baseline in the server's unit: 120 pixels
                // would be 0.15.
                sum += (double)width / Width;
            }
        });
    }
    benchmark::DoNotOptimize(sum);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    ReportRatio(state, ours, raw, (double)state.iterations() * Batch);
}

// The time printed for an iteration covers both sides together. The counters set by ReportRatio
// are what tells them apart.
BENCHMARK(BM_TextFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextExtent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerTextBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerTextExtent)->Unit(benchmark::kMillisecond);
} // namespace TextBench

BENCHMARK_MAIN();
