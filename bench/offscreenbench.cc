//------------------------------------------------------------------------------
//  bench/offscreenbench.cc
//
//  Text labels on the GL device (headless), in a pooled 256 × 64 target:
//  - a three-line label rendered by the text offscreen renderer, against
//    the same renderer drawing only the clear (the cost of the text);
//  - a render target taken from and given back to the resource manager's
//    pool, against creating and releasing a new render target each time.
//  Every render ends in glFinish so that the GPU's share is counted.
//------------------------------------------------------------------------------
#include "forest2/treeserver.h"
#include "game/gametimesource.h"
#include "gfx/gl/glheaders.h"
#include "gfx2/nfontdesc.h"
#include "gfx2/ntexture2.h"
#include "graphics/resourcemanager.h"
#include "graphics/server.h"
#include "graphics/textoffscreenrenderer.h"
#include "support/enginegfxservers.h"
#include "support/headlessglsystem.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
const int Width = 256;
const int Height = 64;

/// an open graphics server on the GL device with a text label's renderer
class LabelWorld
{
public:
    LabelWorld()
    {
        this->kernel = new nKernelServer;
        this->engine = std::make_unique<EngineGfxServers>(this->kernel, &this->glSystem);
        this->gameTime = Game::GameTimeSource::Create();
        this->treeServer = Forest2::TreeServer::Create();
        this->server = Graphics::Server::Create();
        nDisplayMode2 mode;
        mode.SetWidth((ushort)Width);
        mode.SetHeight((ushort)Height);
        this->server->SetDisplayMode(mode);
        this->server->SetRenderPath(this->engine->RenderPath().c_str());
        this->server->Open();

        Util::Array<nRef<nFont2>> fonts;
        nFontDesc desc;
        desc.SetHeight(14);
        for (int i = 0; i < 4; i++)
        {
            fonts.Append(nRef<nFont2>(Graphics::ResourceManager::Instance()->CreateFont(desc)));
        }
        this->renderer = Graphics::TextOffscreenRenderer::Create();
        this->renderer->SetWidth(Width);
        this->renderer->SetHeight(Height);
        this->renderer->SetFonts(fonts);
        this->renderer->SetColor(vector4(1.0f, 1.0f, 1.0f, 1.0f));
        this->renderer->SetRenderFlags(nFont2::WordBreak | nFont2::Left | nFont2::Top);
        this->renderer->Open();
    }

    ~LabelWorld()
    {
        this->renderer = nullptr;
        this->server->Close();
        this->server = nullptr;
        this->treeServer = nullptr;
        this->gameTime = nullptr;
        this->engine.reset();
        delete this->kernel;
    }

    HeadlessGLSystem glSystem;
    nKernelServer* kernel;
    std::unique_ptr<EngineGfxServers> engine;
    Ptr<Game::GameTimeSource> gameTime;
    Ptr<Forest2::TreeServer> treeServer;
    Ptr<Graphics::Server> server;
    Ptr<Graphics::TextOffscreenRenderer> renderer;
};

/// render a text into the label, laid out once, and wait for the GPU
void
RenderLabel(benchmark::State& state, const char* text)
{
    LabelWorld world;
    world.renderer->SetText(text);
    world.renderer->Render();
    for (auto _ : state)
    {
        world.renderer->Render();
        glFinish();
    }
}

void BM_ThreeLineLabel(benchmark::State& state) { RenderLabel(state, "first line\nsecond line\nthird line"); }
void BM_ClearOnlyLabel(benchmark::State& state) { RenderLabel(state, " "); }

void
BM_PooledRenderTarget(benchmark::State& state)
{
    LabelWorld world;
    Graphics::ResourceManager* manager = Graphics::ResourceManager::Instance();
    for (auto _ : state)
    {
        nTexture2* target = manager->CreateRenderTarget(Width, Height, nTexture2::A8R8G8B8);
        benchmark::DoNotOptimize(target);
        manager->ReleaseRenderTarget(target);
    }
}

void
BM_NewRenderTarget(benchmark::State& state)
{
    LabelWorld world;
    nGfxServer2* gfx = nGfxServer2::Instance();
    for (auto _ : state)
    {
        nTexture2* target = gfx->NewRenderTarget("benchTarget", Width, Height, nTexture2::A8R8G8B8,
                                                 nTexture2::RenderTargetColor | nTexture2::CreateEmpty, false);
        benchmark::DoNotOptimize(target);
        target->Release();
    }
}
} // namespace

BENCHMARK(BM_ThreeLineLabel);
BENCHMARK(BM_ClearOnlyLabel);
BENCHMARK(BM_PooledRenderTarget);
BENCHMARK(BM_NewRenderTarget);
BENCHMARK_MAIN();
