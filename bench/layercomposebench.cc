//------------------------------------------------------------------------------
//  bench/layercomposebench.cc
//
//  A render path pass laying a 1280 × 800 layer target into the back buffer
//  on the GL device (headless) with a point-sampling copy quad that clips to
//  the pass's quad scissor rectangle: the whole screen against the part a
//  menu panel covers (a fifth of it) and the part the title page's banner
//  and prompt cover (about half). Every frame ends in glFinish so that the
//  rasterizer's share is counted; run with LP_NUM_THREADS=0 to have the
//  software rasterizer draw on the benchmark's own thread, so CPU time is all
//  of it.
//------------------------------------------------------------------------------
#include "gfx/gl/glheaders.h"
#include "gfx2/nd3d9server.h"
#include "kernel/nkernelserver.h"
#include "renderpath/nrenderpath2.h"
#include "renderpath/nrppass.h"
#include "renderpath/nrpsection.h"
#include "support/headlessglsystem.h"
#include "support/testshaders.h"
#include "window/nullbackend.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
const int Width = 1280;
const int Height = 800;

/// a render path with a layer target and one pass copying it into the back buffer
std::string
WriteRenderPath()
{
    std::string path = (std::filesystem::temp_directory_path() / "layercomposebench.xml").string();
    std::ofstream(path) << R"(<?xml version="1.0"?>
<RenderPath name="layers" shaderPath="shaders:">
    <Shaders>
        <Shader name="obsolete" file="shaders:flat.fx"/>
        <Shader name="copy" file="shaders:copy.fx"/>
    </Shaders>
    <RenderTarget name="layer" format="A8R8G8B8" relSize="1"/>
    <Section name="default">
        <Pass name="compose" shader="copy" technique="tScissoredCopy" drawQuad="true">
            <Texture name="DiffMap0" value="layer"/>
        </Pass>
    </Section>
</RenderPath>
)";
    return path;
}

/// an open display on the headless GL device with the render path open
struct LayerWorld
{
    LayerWorld()
    {
        nD3D9Server::SetSystem(&this->glSystem);
        nWin32WindowHandler::SetBackend(&this->windows);
        this->kernel.New("nresourceserver", "/sys/servers/resource");
        this->kernel.New("nvariableserver", "/sys/servers/variable");
        this->kernel.New("nshadowserver2", "/sys/servers/shadow");
        AssignTestShaders();
        this->gfx = static_cast<nD3D9Server*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
        nDisplayMode2 mode;
        mode.SetType(nDisplayMode2::Windowed);
        mode.SetWidth((ushort)Width);
        mode.SetHeight((ushort)Height);
        this->gfx->SetDisplayMode(mode);
        this->gfx->OpenDisplay();
        this->renderPath.SetFilename(("file:///" + WriteRenderPath()).c_str());
        this->renderPath.OpenXml();
        this->renderPath.Open();
        this->renderPath.CloseXml();
    }

    ~LayerWorld()
    {
        this->gfx->SetShader(nullptr);
        this->renderPath.Close();
        this->gfx->Release();
        nD3D9Server::SetSystem(nullptr);
        nWin32WindowHandler::SetBackend(nullptr);
    }

    /// one frame of the compose pass under a quad scissor rectangle, finished
    void Frame(const rectangle& r)
    {
        nRpSection& section = this->renderPath.GetSection(0);
        this->gfx->BeginFrame();
        this->gfx->BeginScene();
        section.Begin();
        nRpPass& pass = section.GetPass(0);
        pass.SetQuadScissorRect(r);
        pass.Begin();
        pass.End();
        section.End();
        this->gfx->EndScene();
        this->gfx->EndFrame();
        glFinish();
    }

    HeadlessGLSystem glSystem;
    Window::NullBackend windows;
    nKernelServer kernel;
    nD3D9Server* gfx = nullptr;
    nRenderPath2 renderPath;
};

/// frames of the compose pass clipped to a centred part of the screen, in per cent of its width and height
void
BM_LayerCompose(benchmark::State& state)
{
    static LayerWorld world;
    const float half = 0.5f * (float)state.range(0) / 100.0f;
    const rectangle r(vector2(0.5f - half, 0.5f - half), vector2(0.5f + half, 0.5f + half));
    for (auto _ : state)
    {
        world.Frame(r);
    }
}
} // namespace

// the whole screen, the title page's banner and prompt (70 % of each side, ~half the area), a menu panel (44 %, a fifth)
BENCHMARK(BM_LayerCompose)->Arg(100)->Arg(70)->Arg(44)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
