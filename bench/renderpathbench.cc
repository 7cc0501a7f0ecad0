//------------------------------------------------------------------------------
//  bench/renderpathbench.cc
//
//  Render paths on the recording device:
//  - opening a render path of 20 shaders, 5 render targets and 30 passes,
//    against loading the same file with TinyXML alone;
//  - one section walk per frame with variable bindings, against issuing
//    the same server and shader calls directly.
//------------------------------------------------------------------------------
#include "gfx2/nd3d9server.h"
#include "gfx2/nshader2.h"
#include "kernel/nkernelserver.h"
#include "renderpath/nrenderpath2.h"
#include "support/testshaders.h"
#include "variable/nvariableserver.h"
#include "window/nullbackend.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
// Times opening and walking a render path against a plain parse and a hand-written call sequence
// over the same content. WriteRenderPath generates the file, Servers sets up the kernel, graphics
// server and display that the render path needs, and Servers::Open loads the file into an
// nRenderPath2. BM_DirectCalls repeats by hand what the generated passes describe, so a change to
// the file's passes, bindings or shader numbers has to be made there as well.
const int NumShaders = 20;
const int NumTargets = 5;
const int NumPasses = 30;

/// write the render path file, 20 shaders over two effect files, and return its path
std::string
WriteRenderPath()
{
    // The name is fixed, so each call overwrites the same file with the same text.
    std::string path = (std::filesystem::temp_directory_path() / "renderpathbench.xml").string();
    std::ofstream out(path);
    out << "<?xml version=\"1.0\"?>\n<RenderPath name=\"bench\" shaderPath=\"shaders:\">\n    <Shaders>\n";
    for (int i = 0; i < NumShaders; i++)
    {
        // Even numbers use flat.fx and odd ones copy.fx, so s0 and s2 share an effect file and s1
        // has the other.
        out << "        <Shader name=\"s" << i << "\" file=\"shaders:" << ((i & 1) ? "copy" : "flat") << ".fx\"/>\n";
    }
    out << "    </Shaders>\n";
    for (int i = 0; i < NumTargets; i++)
    {
        // The digit is appended after "0.", giving 0.1 to 0.5. This holds up to nine targets; a
        // tenth would be written 0.10 and so equal the first.
        out << "    <RenderTarget name=\"t" << i << "\" format=\"A8R8G8B8\" relSize=\"0." << (i + 1) << "\"/>\n";
    }
    out << "    <Section name=\"default\">\n";
    for (int i = 0; i < NumPasses; i++)
    {
        // a shader's phases and sequences use other files than the pass, as real render paths do
        out << "        <Pass name=\"p" << i << "\" shader=\"s0\" renderTarget=\"t" << (i % NumTargets) << "\" clearColor=\"0 0 0 1\">\n"
            << "            <Float4 name=\"MatDiffuse\" variable=\"tint\"/>\n"
            << "            <Float name=\"Time\" variable=\"clock\" shared=\"true\"/>\n"
            << "            <Phase shader=\"s1\" sort=\"FrontToBack\" lightMode=\"Off\">\n"
            << "                <Sequence shader=\"s2\"><Float4 name=\"MatDiffuse\" variable=\"tint\"/></Sequence>\n"
            << "            </Phase>\n        </Pass>\n";
    }
    // These are the variables that the passes bind by name: tint for both MatDiffuse parameters
    // and clock for the shared Time. The stream closes as the function returns, so the caller
    // finds the complete file.
    out << "    </Section>\n    <Float4 name=\"tint\" value=\"1 1 1 1\"/>\n    <Float name=\"clock\" value=\"0\"/>\n</RenderPath>\n";
    return path;
}

/// the servers a render path needs, with an open display on the recording device
struct Servers
{
    Servers()
    {
        // The window backend has to be in place before OpenDisplay below.
        nWin32WindowHandler::SetBackend(&this->windows);
        this->kernel.New("nresourceserver", "/sys/servers/resource");
        this->kernel.New("nvariableserver", "/sys/servers/variable");
        this->kernel.New("nshadowserver2", "/sys/servers/shadow");
        AssignTestShaders();
        this->gfx = static_cast<nD3D9Server*>(this->kernel.New("nd3d9server", "/sys/servers/gfx"));
        this->gfx->OpenDisplay();
        this->path = WriteRenderPath();
    }

    /// the walks unset their shader before the render path releases it
    ~Servers()
    {
        // The graphics server goes first, while the kernel and backend still exist. The backend
        // pointer is then cleared, because windows ends with this object.
        this->gfx->Release();
        nWin32WindowHandler::SetBackend(nullptr);
    }

    /// open the render path the way the scene server does
    void Open(nRenderPath2& rp)
    {
        // The XML document is opened before Open and closed after it, so BM_RenderPathOpen times
        // all three steps.
        rp.SetFilename(("file:///" + this->path).c_str());
        rp.OpenXml();
        rp.Open();
        rp.CloseXml();
    }

    // Members are destroyed in reverse order, so windows, declared first, outlives the kernel.
    Window::NullBackend windows;
    nKernelServer kernel;
    nD3D9Server* gfx = nullptr;
    std::string path;
};
} // namespace

static void
BM_RenderPathOpen(benchmark::State& state)
{
    Servers servers;
    for (auto _ : state)
    {
        // A new object per iteration means that its destruction is timed along with opening it,
        // just as the document's is in BM_TinyXmlLoad.
        nRenderPath2 rp;
        servers.Open(rp);
        benchmark::DoNotOptimize(rp.GetNumSections());
    }
}

static void
BM_TinyXmlLoad(benchmark::State& state)
{
    // Writes the file itself because it needs no servers; only the load and parse are timed.
    std::string path = WriteRenderPath();
    for (auto _ : state)
    {
        TiXmlDocument doc;
        doc.LoadFile(path.c_str());
        benchmark::DoNotOptimize(doc.RootElement());
    }
}

BENCHMARK(BM_RenderPathOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TinyXmlLoad)->Unit(benchmark::kMicrosecond);

static void
BM_SectionWalk(benchmark::State& state)
{
    Servers servers;
    // Declared after servers so that it is destroyed before them.
    nRenderPath2 rp;
    servers.Open(rp);
    nRpSection& section = rp.GetSection(0);
    for (auto _ : state)
    {
        // Begin at each level returns how many children to visit, and its End must follow once
        // they are done, innermost first. The generated file gives 30 passes with one phase and
        // one sequence each, so just the innermost count depends on the effect.
        int numPasses = section.Begin();
        for (int p = 0; p < numPasses; p++)
        {
            nRpPass& pass = section.GetPass(p);
            int numPhases = pass.Begin();
            for (int n = 0; n < numPhases; n++)
            {
                nRpPhase& phase = pass.GetPhase(n);
                int numSequences = phase.Begin();
                for (int s = 0; s < numSequences; s++)
                {
                    nRpSequence& seq = phase.GetSequence(s);
                    int numShaderPasses = seq.Begin(nRpShader::Base);
                    for (int k = 0; k < numShaderPasses; k++)
                    {
                        seq.BeginPass(k);
                        seq.EndPass();
                    }
                    seq.End();
                }
                phase.End();
            }
            pass.End();
        }
        section.End();
    }
    // The server must let go of the shader here, while rp still holds it; rp is destroyed before
    // servers.
    servers.gfx->SetShader(nullptr);
}

static void
BM_DirectCalls(benchmark::State& state)
{
    Servers servers;
    nRenderPath2 rp;
    servers.Open(rp);
    nGfxServer2* gfx = servers.gfx;
    // This shader is created here and so is released at the end. The other shaders and the
    // textures are borrowed from rp and must not be released.
    nShader2* shared = gfx->NewShader("shared");
    // Numbers 0, 1 and 2 are the s0, s1 and s2 that the file names for the pass, the phase and the
    // sequence.
    nShader2* passShader = rp.GetShader(0).GetShader(nRpShader::Base);
    nShader2* phaseShader = rp.GetShader(1).GetShader(nRpShader::Base);
    nShader2* seqShader = rp.GetShader(2).GetShader(nRpShader::Base);
    nTexture2* targets[NumTargets];
    for (int i = 0; i < NumTargets; i++)
    {
        targets[i] = rp.GetRenderTarget(i).GetTexture();
    }
    nVariableServer* vars = nVariableServer::Instance();
    // Names are resolved to handles once, outside the timed loop, so an iteration pays only for
    // reading the values.
    nVariable::Handle tint = vars->GetVariableHandleByName("tint");
    nVariable::Handle clock = vars->GetVariableHandleByName("clock");
    nShaderParams sharedParams;
    nShaderParams passParams;
    nShaderParams seqParams;
    for (auto _ : state)
    {
        for (int p = 0; p < NumPasses; p++)
        {
            gfx->SetHint(nGfxServer2::CountStats, true);
            // The same turn of targets as in the file, and the clear colour below matches its
            // clearColor of 0 0 0 1.
            gfx->SetRenderTarget(targets[p % NumTargets]);
            gfx->Clear(nGfxServer2::ColorBuffer, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0);
            // The file marks Time as shared, so it goes to the shared shader and not to the pass
            // shader.
            sharedParams.SetArg(nShaderState::Time, nShaderArg(vars->GetFloatVariable(clock)));
            shared->SetParams(sharedParams);
            vector4 v = vars->GetVectorVariable(tint);
            passParams.SetArg(nShaderState::MatDiffuse, nShaderArg(nFloat4{ v.x, v.y, v.z, v.w }));
            passShader->SetParams(passParams);
            gfx->SetShader(passShader);
            passShader->Begin(true);
            // The pass shader stays begun while the phase and the sequence run inside it, and the
            // phase shader likewise around the sequence. The end calls below therefore run in the
            // opposite order.
            passShader->BeginPass(0);

            gfx->SetScissorRect(rectangle(vector2(0.0f, 0.0f), vector2(1.0f, 1.0f)));
            gfx->SetShader(phaseShader);
            phaseShader->Begin(true);
            phaseShader->BeginPass(0);

            gfx->SetHint(nGfxServer2::MvpOnly, false);
            // Read again although the value has not changed, because the file binds tint a second
            // time in the sequence and that lookup is part of the work compared.
            v = vars->GetVectorVariable(tint);
            seqParams.SetArg(nShaderState::MatDiffuse, nShaderArg(nFloat4{ v.x, v.y, v.z, v.w }));
            seqShader->SetParams(seqParams);
            int numShaderPasses = seqShader->Begin(false);
            for (int k = 0; k < numShaderPasses; k++)
            {
                seqShader->BeginPass(k);
                seqShader->EndPass();
            }
            seqShader->End();
            gfx->SetHint(nGfxServer2::MvpOnly, false);

            phaseShader->EndPass();
            phaseShader->End();
            passShader->EndPass();
            passShader->End();
            gfx->SetRenderTarget(nullptr);
        }
    }
    // The current shader is unset before shared is released and before rp gives up its own
    // shaders.
    gfx->SetShader(nullptr);
    shared->Release();
}

BENCHMARK(BM_SectionWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectCalls)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
