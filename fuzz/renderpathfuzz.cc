//------------------------------------------------------------------------------
//  renderpathfuzz.cc
//
//  Render path files opened as the scene server opens them, on a graphics
//  server of the recording device with the test effects, and walked inside
//  one frame: every section, every pass that is neither a shadow nor an
//  occlusion pass, every phase, every sequence with every shader pass.
//  A malformed file may end the program only with the render path's
//  fatal errors; every other abort is a defect.
//------------------------------------------------------------------------------
#include "fuzzfolder.h"
#include "fuzzservers.h"
#include "renderpath/nrenderpath2.h"
#include "support/recordinggfx.h"
#include "xmlfile.h"

#include <string>

namespace
{
/// the kernel with the resource, variable and shadow servers and an open recording graphics server
struct Servers
{
    Servers()
    {
        // the kernel makes the core server of its own
        this->kernel = new nKernelServer;
        FuzzServers::OpenIo();
        this->kernel->New("nvariableserver", "/sys/servers/variable");
        this->kernel->New("nshadowserver2", "/sys/servers/shadow");
        this->gfx = new RecordingGfx(this->kernel);
        this->gfx->Open(64, 64);
    }

    nKernelServer* kernel;
    RecordingGfx* gfx;
};

/// begin and end every shader pass of every sequence of a phase
void
WalkPhase(nRpPhase& phase)
{
    const int numSequences = phase.Begin();
    for (int s = 0; s < numSequences; s++)
    {
        nRpSequence& sequence = phase.GetSequence(s);
        const int numShaderPasses = sequence.Begin(nRpShader::Base);
        for (int p = 0; p < numShaderPasses; p++)
        {
            sequence.BeginPass(p);
            sequence.EndPass();
        }
        sequence.End();
    }
    phase.End();
}

/// walk every section as the scene server renders it, without shadow and occlusion passes
void
Walk(nRenderPath2& renderPath)
{
    for (int s = 0; s < renderPath.GetNumSections(); s++)
    {
        nRpSection& section = renderPath.GetSection(s);
        const int numPasses = section.Begin();
        for (int p = 0; p < numPasses; p++)
        {
            nRpPass& pass = section.GetPass(p);
            if (!pass.GetEnabled() || (pass.GetShadowTechnique() != nRpPass::NoShadows) || pass.GetOcclusionQuery())
            {
                continue;
            }
            const int numPhases = pass.Begin();
            for (int ph = 0; ph < numPhases; ph++)
            {
                WalkPhase(pass.GetPhase(ph));
            }
            pass.End();
        }
        section.End();
    }
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Servers servers;
    servers.gfx->Log().Clear();
    // an unreadable document is the XML stream's fatal error
    const std::string path = XmlFile::WriteReadable("renderpath.xml", data, size);
    if (path.empty())
    {
        return 0;
    }
    nD3D9Server* gfx = servers.gfx->Get();
    nRenderPath2 renderPath;
    renderPath.SetFilename(("file:///" + path).c_str());
    if (renderPath.OpenXml())
    {
        const bool open = renderPath.Open();
        renderPath.CloseXml();
        if (open && gfx->BeginFrame())
        {
            if (gfx->BeginScene())
            {
                Walk(renderPath);
                gfx->EndScene();
            }
            gfx->EndFrame();
        }
    }
    gfx->SetRenderTarget(nullptr);
    gfx->SetShader(nullptr);
    return 0;
}
