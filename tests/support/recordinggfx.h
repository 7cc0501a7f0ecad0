#pragma once
//------------------------------------------------------------------------------
//  RecordingGfx
//
//  A graphics server on the recording device system and the null window
//  backend for the holder's lifetime, with "shaders:" at the test effects
//  and a resource server when the kernel has none. Open opens a display of
//  a size; Log is every call the device system received, and DrawnShapes
//  reads the debug shapes drawn back from it.
//------------------------------------------------------------------------------
#include "gfx/recording/calllog.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx2/nd3d9server.h"
#include "io/assignregistry.h"
#include "kernel/nkernelserver.h"
#include "resource/nresourceserver.h"
#include "gfx/shapes/shapemesh.h"
#include "window/nullbackend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

/// the shape meshes a server drew on its recording device since the log was cleared, as "<type> <r> <g> <b> <a>" with
/// the colour last uploaded, followed by " at <x> <y> <z>", the translation of the matrix last uploaded, when asked for
std::vector<std::string> RecordedShapeDraws(nD3D9Server* gfx, Gfx::CallLog& log, bool withTranslation = false);

class RecordingGfx
{
public:
    /// a server in a kernel, not yet open
    explicit RecordingGfx(nKernelServer* kernel);
    /// release the server and the resource server made here
    ~RecordingGfx();

    /// open a display of a size; false when it does not open
    bool Open(int width = 640, int height = 480);
    /// the server
    nD3D9Server* Get() const;
    /// the recording device, null while closed
    Gfx::RecordingDevice* Device() const;
    /// the system's script
    Gfx::RecordingSystem::Script& SystemScript();
    /// the calls of the system and its devices
    Gfx::CallLog& Log();
    /// the shape meshes drawn since the log was cleared, as "<type> <r> <g> <b> <a>" with the colour last uploaded,
    /// followed by " at <x> <y> <z>", the translation of the matrix last uploaded, when asked for
    std::vector<std::string> DrawnShapes(bool withTranslation = false);

private:
    Gfx::RecordingSystem system;
    Window::NullBackend windows;
    nRoot* resources;
    nD3D9Server* gfx;
};

//------------------------------------------------------------------------------
inline
RecordingGfx::RecordingGfx(nKernelServer* kernel) :
    resources(nullptr),
    gfx(nullptr)
{
    nD3D9Server::SetSystem(&this->system);
    nWin32WindowHandler::SetBackend(&this->windows);
    if (!kernel->Lookup("/sys/servers/resource"))
    {
        this->resources = kernel->New("nresourceserver", "/sys/servers/resource");
    }
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("shaders", "file:///" TEST_DATA_DIR "/shaders"));
    this->gfx = static_cast<nD3D9Server*>(kernel->New("nd3d9server", "/sys/servers/gfx"));
}

inline
RecordingGfx::~RecordingGfx()
{
    this->gfx->Release();
    if (this->resources)
    {
        this->resources->Release();
    }
    nD3D9Server::SetSystem(nullptr);
    nWin32WindowHandler::SetBackend(nullptr);
}

inline bool
RecordingGfx::Open(int width, int height)
{
    nDisplayMode2 mode;
    mode.SetWidth((ushort)width);
    mode.SetHeight((ushort)height);
    this->gfx->SetDisplayMode(mode);
    return this->gfx->OpenDisplay();
}

inline nD3D9Server*
RecordingGfx::Get() const
{
    return this->gfx;
}

inline Gfx::RecordingDevice*
RecordingGfx::Device() const
{
    return static_cast<Gfx::RecordingDevice*>(this->gfx->GetD3D9Device());
}

inline Gfx::RecordingSystem::Script&
RecordingGfx::SystemScript()
{
    return this->system.GetScript();
}

inline Gfx::CallLog&
RecordingGfx::Log()
{
    return this->system.GetLog();
}

inline std::vector<std::string>
RecordingGfx::DrawnShapes(bool withTranslation)
{
    return RecordedShapeDraws(this->gfx, this->Log(), withTranslation);
}

inline std::vector<std::string>
RecordedShapeDraws(nD3D9Server* gfx, Gfx::CallLog& log, bool withTranslation)
{
    Gfx::RecordingDevice* device = static_cast<Gfx::RecordingDevice*>(gfx->GetD3D9Device());
    std::vector<std::string> shapeBuffers;
    for (int t = 0; t < nGfxServer2::NumShapeTypes; t++)
    {
        Gfx::ShapeMesh* mesh = gfx->GetShapeMesh((nGfxServer2::ShapeType)t);
        shapeBuffers.push_back(mesh ? device->NameOf(mesh->GetVertexBuffer()) : std::string());
    }
    std::vector<std::string> drawn;
    std::string color = "?", translation = " at ?", stream;
    for (const std::string& line : log.GetLines())
    {
        int location = 0;
        float r = 0, g = 0, b = 0, a = 0;
        char name[32] = {};
        if (5 == sscanf(line.c_str(), "SetUniformFloats(%d, %g, %g, %g, %g", &location, &r, &g, &b, &a))
        {
            char text[64];
            snprintf(text, sizeof(text), "%g %g %g %g", r, g, b, a);
            color = text;
        }
        else if (1 == sscanf(line.c_str(), "SetUniformMatrices(%d, ", &location))
        {
            // skip to the translation row: values 12 to 14 of the first matrix
            const char* p = strchr(line.c_str(), ',') + 1;
            float m[16] = {};
            for (float& v : m)
            {
                char* end = nullptr;
                v = strtof(p, &end);
                p = end;
            }
            char text[64];
            snprintf(text, sizeof(text), " at %g %g %g", m[12], m[13], m[14]);
            translation = text;
        }
        else if (1 == sscanf(line.c_str(), "SetStreamSource(0, %31[^,]", name))
        {
            stream = name;
        }
        else if (0 == strncmp(line.c_str(), "DrawIndexedPrimitive(", 21))
        {
            for (int t = 0; t < nGfxServer2::NumShapeTypes; t++)
            {
                if (!shapeBuffers[t].empty() && (stream == shapeBuffers[t]))
                {
                    drawn.push_back(std::to_string(t) + " " + color + (withTranslation ? translation : std::string()));
                }
            }
        }
    }
    return drawn;
}
