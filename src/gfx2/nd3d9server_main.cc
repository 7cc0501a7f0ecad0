//------------------------------------------------------------------------------
//  gfx2/nd3d9server_main.cc
//------------------------------------------------------------------------------
#include "gfx2/nd3d9server.h"
#include "core/debug.h"
#include "gfx/device.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx/system.h"
#include "gfx2/nshader2.h"
#include "kernel/nclassmodule.h"

#include <cstring>

// Opens the window and Direct3D in the constructor, closes them in the opposite order in the
// destructor, and answers questions about display modes, buffer depths and vertex processing in
// between. Singleton ties the object to Instance(), which asserts that a server exists.
// CurrentSystem sits at file scope, so the chosen graphics system is not tied to the life of a
// server object. The device queries read deviceBehaviourFlags and presentParams and assert an open
// device first, since these values mean nothing without one.
nImplementEngineClass(nD3D9Server, "ngfxserver2");

nD3D9Server* nD3D9Server::Singleton = nullptr;

namespace
{
Gfx::System* CurrentSystem = nullptr;
} // namespace

nD3D9Server::nD3D9Server() :
    windowHandler(this),
    deviceBehaviourFlags(0),
    featureSet(InvalidFeatureSet),
    gpuSyncQuery{ nullptr, nullptr },
    gpuSyncQueryIndex(0),
    backBufferSurface(nullptr),
    depthStencilSurface(nullptr),
    msaaDepthStencilSurface(nullptr),
    captureSurface(nullptr),
    effectPool(nullptr),
    multiSampleType(0),
    d3d9Device(nullptr),
    d3d9(nullptr),
    adapter(0)
{
    // Checked before anything is opened, so a second server stops here instead of taking over
    // Singleton from the first.
    n_assert(0 == Singleton);
    Singleton = this;
    // These plain structs get no value from the initializer list; they are cleared before
    // OpenDirect3D() and InitDeviceState() run, so neither can meet stray memory.
    memset(&this->devCaps, 0, sizeof(this->devCaps));
    memset(&this->d3dDisplayMode, 0, sizeof(this->d3dDisplayMode));
    memset(&this->presentParams, 0, sizeof(this->presentParams));
    this->windowHandler.OpenWindow();
    this->OpenDirect3D();
    this->InitDeviceState();
}

nD3D9Server::~nD3D9Server()
{
    if (this->displayOpen)
    {
        // The display goes first, then the default font, then Direct3D, and the window last. The
        // font has to be released while Direct3D is still open.
        this->CloseDisplay();
    }
    if (this->refDefaultFont.isvalid())
    {
        this->refDefaultFont->Release();
        this->refDefaultFont.invalidate();
    }
    this->CloseDirect3D();
    this->windowHandler.CloseWindow();
    n_assert(0 != Singleton);
    Singleton = nullptr;
}

nD3D9Server*
nD3D9Server::Instance()
{
    n_assert(0 != Singleton);
    return Singleton;
}

void
nD3D9Server::SetSystem(Gfx::System* system)
{
    CurrentSystem = system;
}

Gfx::System*
nD3D9Server::GetSystem()
{
    static Gfx::RecordingSystem recordingSystem;
    // The result is never null: with no system set, the recording system built on the first call
    // is returned, the same object each time.
    return CurrentSystem ? CurrentSystem : &recordingSystem;
}

void
nD3D9Server::SetDisplayMode(const nDisplayMode2& mode)
{
    // Only stores the mode in the window handler, which owns it; nothing here resizes a window or
    // resets a device.
    this->windowHandler.GetDisplayMode() = mode;
}

const nDisplayMode2&
nD3D9Server::GetDisplayMode() const
{
    // The cast is needed because the handler's getter is not const; callers still get a const
    // reference.
    return const_cast<nD3D9WindowHandler&>(this->windowHandler).GetDisplayMode();
}

Util::Array<nDisplayMode2>
nD3D9Server::GetDisplayModes()
{
    Util::Array<nDisplayMode2> modes;
    uint32_t count = this->d3d9->GetAdapterModeCount(this->adapter, Gfx::FmtX8R8G8B8);
    for (uint32_t i = 0; i < count; i++)
    {
        Gfx::DisplayMode m;
        // A mode that cannot be read is skipped, so the array may be shorter than count. Only
        // width and height are kept, so modes that differ in anything else show up as equal
        // entries.
        if (Gfx::Succeeded(this->d3d9->EnumAdapterModes(this->adapter, Gfx::FmtX8R8G8B8, i, &m)))
        {
            nDisplayMode2 mode;
            mode.SetWidth((ushort)m.width);
            mode.SetHeight((ushort)m.height);
            modes.Append(mode);
        }
    }
    return modes;
}

nGfxServer2::FeatureSet
nD3D9Server::GetFeatureSet()
{
    // An override wins over the detected set; InvalidFeatureSet in the override means that none is
    // given.
    return (InvalidFeatureSet != this->featureSetOverride) ? this->featureSetOverride : this->featureSet;
}

bool
nD3D9Server::AreVertexShadersEmulated()
{
    n_assert(this->d3d9Device);
    // A mixed device counts as emulated too, even while it is switched to hardware processing.
    return 0 == (this->deviceBehaviourFlags & Gfx::CreateHardwareVertexProcessing);
}

bool
nD3D9Server::Trigger()
{
    return this->windowHandler.ProcessWindowMessages();
}

int
nD3D9Server::GetNumStencilBits() const
{
    n_assert(this->d3d9Device);
    // D24X8 has depth but no stencil and so falls to the default of 0.
    switch (this->presentParams.autoDepthStencilFormat)
    {
        case Gfx::FmtD24S8:     return 8;
        case Gfx::FmtD24X4S4:   return 4;
        default:                return 0;
    }
}

int
nD3D9Server::GetNumDepthBits() const
{
    n_assert(this->d3d9Device);
    switch (this->presentParams.autoDepthStencilFormat)
    {
        case Gfx::FmtD24S8:
        case Gfx::FmtD24X8:
        case Gfx::FmtD24X4S4:
            return 24;
        default:
            return 16;
    }
}

nShader2*
nD3D9Server::GetSharedShader() const
{
    n_assert(this->refSharedShader.isvalid());
    return this->refSharedShader.get();
}

bool
nD3D9Server::GetSoftwareProcessing()
{
    n_assert(this->d3d9Device);
    if (this->deviceBehaviourFlags & Gfx::CreateHardwareVertexProcessing)
    {
        return false;
    }
    if (this->deviceBehaviourFlags & Gfx::CreateSoftwareVertexProcessing)
    {
        return true;
    }
    if (this->deviceBehaviourFlags & Gfx::CreateMixedVertexProcessing)
    {
        // Only a mixed device can switch at run time, so only here is the device asked; the other
        // two cases follow from the creation flags.
        return this->d3d9Device->GetSoftwareVertexProcessing();
    }
    n_error("nD3D9Server::GetSoftwareProcessing(): can't happen!");
}

void
nD3D9Server::SetSoftwareProcessing(bool b)
{
    n_assert(this->d3d9Device);
    // On a pure hardware or pure software device the request is dropped silently, because the mode
    // was fixed at creation.
    if (this->deviceBehaviourFlags & Gfx::CreateMixedVertexProcessing)
    {
        Gfx::Result hr = this->d3d9Device->SetSoftwareVertexProcessing(b);
        n_assert(Gfx::Succeeded(hr));
    }
}
