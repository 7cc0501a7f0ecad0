#pragma once
//------------------------------------------------------------------------------
//  EngineGfxServers
//
//  The engine servers the framework's graphics server opens on, made in a
//  kernel for the holder's lifetime: variables, resources, fog, shadows,
//  particles, capture, a device server on a device system (the recording one
//  unless the holder names another) with the null window backend, the scene
//  server and the graphics resource pool "/res/gfx". RenderPath is a test
//  render path file (shaders from the test effects) drawing one unlit
//  "shape" phase into the back buffer, cleared black; its section "lights"
//  draws a lit phase with the "lit" shader (each linked light's diffuse
//  colour, no fall-off) instead.
//------------------------------------------------------------------------------
#include "gfx/recording/recordingsystem.h"
#include "gfx2/nd3d9server.h"
#include "io/assignregistry.h"
#include "kernel/nkernelserver.h"
#include "window/nullbackend.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class EngineGfxServers
{
public:
    /// the servers in a kernel on a device system (null: a recording system of its own)
    explicit EngineGfxServers(nKernelServer* kernel, Gfx::System* deviceSystem = nullptr);
    /// release what was made here
    ~EngineGfxServers();

    /// write the test render path into a folder; its file name for the scene server
    static std::string WriteRenderPath(const std::string& folder);
    /// the test render path written for this holder
    const std::string& RenderPath() const;
    /// the device server
    nD3D9Server* Gfx() const;
    /// the recording system (the holder's own unless another was named)
    Gfx::RecordingSystem& Recording();
    /// the null window backend
    Window::NullBackend& Windows();

private:
    Gfx::RecordingSystem recording;
    Window::NullBackend windows;
    std::filesystem::path folder;
    std::string renderPath;
    std::vector<nRoot*> servers;
    nD3D9Server* gfx;
};

//------------------------------------------------------------------------------
inline
EngineGfxServers::EngineGfxServers(nKernelServer* kernel, Gfx::System* deviceSystem) :
    gfx(nullptr)
{
    nD3D9Server::SetSystem(deviceSystem ? deviceSystem : &this->recording);
    nWin32WindowHandler::SetBackend(&this->windows);
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("shaders", "file:///" TEST_DATA_DIR "/shaders"));
    std::string pattern = (std::filesystem::temp_directory_path() / "enginegfx.XXXXXX").string();
    if (mkdtemp(pattern.data()))
    {
        this->folder = pattern;
    }
    this->renderPath = WriteRenderPath(this->folder.string());
    for (const auto& [className, path] : std::vector<std::pair<const char*, const char*>>{
             { "nvariableserver", "/sys/servers/variable" },
             { "nresourceserver", "/sys/servers/resource" },
             { "nfogserver", "/sys/servers/fog" },
             { "nshadowserver2", "/sys/servers/shadow" },
             { "nparticleserver2", "/sys/servers/particle2" },
             { "ncaptureserver", "/sys/servers/capture" },
             { "nd3d9server", "/sys/servers/gfx" },
             { "nsceneserver", "/sys/servers/scene" },
             { "nroot", "/res/gfx" } })
    {
        if (!kernel->Lookup(path))
        {
            this->servers.push_back(kernel->New(className, path));
        }
    }
    this->gfx = static_cast<nD3D9Server*>(kernel->Lookup("/sys/servers/gfx"));
}

inline
EngineGfxServers::~EngineGfxServers()
{
    for (auto it = this->servers.rbegin(); it != this->servers.rend(); ++it)
    {
        (*it)->Release();
    }
    nD3D9Server::SetSystem(nullptr);
    nWin32WindowHandler::SetBackend(nullptr);
    std::error_code error;
    std::filesystem::remove_all(this->folder, error);
}

inline std::string
EngineGfxServers::WriteRenderPath(const std::string& dir)
{
    const std::string file = dir + "/testrenderpath.xml";
    std::ofstream(file) << R"(<?xml version="1.0" encoding="utf-8"?>
<RenderPath name="frameworktest" shaderPath="file:///)" TEST_DATA_DIR R"(/shaders">
    <Shaders>
        <Shader name="obsolete" file="shaders:shape.fx"/>
        <Shader name="shape" file="shaders:shape.fx"/>
        <Shader name="flat" file="shaders:flat.fx"/>
        <Shader name="lit" file="shaders:lit.fx"/>
    </Shaders>
    <Section name="default">
        <Pass name="scene" clearColor="0 0 0 1" clearDepth="1">
            <Phase name="opaque" shader="flat" sort="None" lightMode="Off">
                <Sequence shader="shape"/>
            </Phase>
        </Pass>
    </Section>
    <Section name="lights">
        <Pass name="scene" clearColor="0 0 0 1" clearDepth="1">
            <Phase name="lit" shader="flat" sort="None" lightMode="Shader">
                <Sequence shader="lit"/>
            </Phase>
        </Pass>
    </Section>
</RenderPath>
)";
    return "file:///" + file;
}

inline const std::string&
EngineGfxServers::RenderPath() const
{
    return this->renderPath;
}

inline nD3D9Server*
EngineGfxServers::Gfx() const
{
    return this->gfx;
}

inline Gfx::RecordingSystem&
EngineGfxServers::Recording()
{
    return this->recording;
}

inline Window::NullBackend&
EngineGfxServers::Windows()
{
    return this->windows;
}
