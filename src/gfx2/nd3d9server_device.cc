//------------------------------------------------------------------------------
//  gfx2/nd3d9server_device.cc
//
//  The device side of the server: opening the device system, feature set
//  and chip detection, adapter, buffer formats and multisampling, device
//  creation with its objects, loss and reset, and dialog-box mode.
//------------------------------------------------------------------------------
#include "gfx2/nd3d9server.h"
#include "core/debug.h"
#include "gfx/device.h"
#include "gfx/effectpool.h"
#include "gfx/query.h"
#include "gfx/surface.h"
#include "gfx/system.h"
#include "gfx2/nshader2.h"
#include "resource/nresourceserver.h"

#include <algorithm>
#include <cstring>

namespace
{
/// the resources that live with the device: meshes, textures, shaders, fonts
const int DeviceResourceTypes = nResource::Mesh | nResource::Texture | nResource::Shader | nResource::Font;

/// one row of the buffer format table
struct BufferFormats
{
    // Adapter and back buffer format are read from a row only for full screen. A window takes both
    // from the desktop and uses just the row's depth format.
    Gfx::Format adapterFormat;
    Gfx::Format backBufferFormat;
    Gfx::Format depthFormat;
};

// Row order is the order of preference, because FindBufferFormats stops at the first row the
// adapter accepts. Among the 32-bit rows, depth formats with stencil bits come before those
// without. The 16-bit row stands last, so a request for more than 16 bits reaches it only when
// every 32-bit row has failed.
const BufferFormats BufferFormatTable[] = {
    { Gfx::FmtX8R8G8B8, Gfx::FmtX8R8G8B8, Gfx::FmtD24S8 },
    { Gfx::FmtX8R8G8B8, Gfx::FmtX8R8G8B8, Gfx::FmtD24X4S4 },
    { Gfx::FmtX8R8G8B8, Gfx::FmtX8R8G8B8, Gfx::FmtD24X8 },
    { Gfx::FmtX8R8G8B8, Gfx::FmtX8R8G8B8, Gfx::FmtD16 },
    { Gfx::FmtR5G6B5, Gfx::FmtR5G6B5, Gfx::FmtD16 },
};

/// report a failed device call the program survives
void
Trace(Gfx::Result hr, const char* msg)
{
    n_printf("%s (%s)\n", msg, Gfx::ResultName(hr));
}

/// a weak chip by vendor and device id
struct KnownChip
{
    uint32_t vendorId;
    uint32_t deviceId;
    // Stored in deviceIdentifier when both ids of the row match the adapter.
    int identifier;
    const char* text;
};

const KnownChip KnownChips[] = {
    { 0x8086, 0x2572, 1, "Intel(R) 82865G Graphics Controller detected.\n" },
    { 0x1039, 0x6330, 3, "SiS 741 detected.\n" },
    { 0x1039, 0x6300, 2, "SiS 630 detected.\n" },
};
} // namespace

// Takes the pointer by reference so that the caller's own field becomes null. Create and release
// run in pairs around a reset, and CreateDeviceObjects asserts that its surface fields are null
// again.
template<class TYPE> void
nD3D9Server::SafeRelease(TYPE*& obj)
{
    if (obj)
    {
        obj->Release();
        obj = nullptr;
    }
}

void
nD3D9Server::OpenDirect3D()
{
    n_assert(0 == this->d3d9);
    this->d3d9 = GetSystem();
    if (!this->d3d9)
    {
        n_error("nD3D9Server: could not initialize Direct3D!\n");
    }
    // Needs d3d9 to be set, since it asks the system object for the caps of the adapter.
    this->UpdateFeatureSet();
}

void
nD3D9Server::CloseDirect3D()
{
    n_assert(this->d3d9);
    n_assert(0 == this->d3d9Device);
    // Only the pointer is dropped, nothing is released or deleted here. The device must be gone
    // before, as the assert above demands.
    this->d3d9 = nullptr;
}

// Sorts the hardware into one of three feature sets using adapter queries alone. A pixel shader
// version below 2.0 is a fatal error. The exact profile ps_2_0 gives DX9LOW, and any other profile
// gives DX9FLT or DX9, depending on whether a 16-bit float texture can be a render target.
void
nD3D9Server::UpdateFeatureSet()
{
    Gfx::Result hr = this->d3d9->GetDeviceCaps(this->adapter, &this->devCaps);
    if (!Gfx::Succeeded(hr))
    {
        Trace(hr, "GetDeviceCaps() in nD3D9Server::UpdateFeatureSet() failed!");
    }
    // The low word holds the version as major and minor byte. 0xFFFF0104 masks to 0x0104 and is
    // rejected, while 0xFFFF0300 masks to 0x0300 and passes.
    if ((this->devCaps.pixelShaderVersion & 0xFFFF) < 0x0200)
    {
        n_error("Graphics hardware is below minimum spec\n(at least shader model 2.0 required)!");
    }
    // the profile comes from the adapter's caps, as no device exists yet
    if (0 == strcmp(this->d3d9->GetPixelShaderProfile(this->adapter), "ps_2_0"))
    {
        this->featureSet = DX9LOW;
    }
    else
    {
        hr = this->d3d9->CheckDeviceFormat(this->adapter, Gfx::FmtX8R8G8B8, Gfx::UsageRenderTarget, Gfx::RTypeTexture, Gfx::FmtA16B16G16R16F);
        this->featureSet = Gfx::Succeeded(hr) ? DX9FLT : DX9;
    }
    n_printf("nD3D9Server detected feature set '%s' (pre-override)\n", FeatureSetToString(this->featureSet));
}

void
nD3D9Server::InitDeviceState()
{
    n_assert(this->d3d9);
    Gfx::AdapterIdentifier id;
    // Zeroed so that a failed query leaves both ids at 0, which match no row in KnownChips.
    memset(&id, 0, sizeof(id));
    Gfx::Result hr = this->d3d9->GetAdapterIdentifier(this->adapter, &id);
    if (!Gfx::Succeeded(hr))
    {
        Trace(hr, "nD3D9Server::InitDeviceState(): GetAdapterIdentifier() failed!");
    }
    // With no matching row, deviceIdentifier keeps the value it had before.
    for (const KnownChip& chip : KnownChips)
    {
        if ((chip.vendorId == id.vendorId) && (chip.deviceId == id.deviceId))
        {
            this->deviceIdentifier = chip.identifier;
            n_printf("%s", chip.text);
        }
    }
}

void
nD3D9Server::ChooseAdapter()
{
    n_assert(this->d3d9);
    uint32_t requested = (uint32_t)this->windowHandler.GetDisplayMode().GetAdapter();
    // An index beyond the adapters present falls back to adapter 0, so with one adapter a request
    // for index 1 yields 0. The cast to unsigned turns a negative value into a huge one, which
    // takes the same fallback.
    this->adapter = (requested < this->d3d9->GetAdapterCount()) ? requested : 0;
}

// Two conditions must hold: the depth format is usable as a depth-stencil surface in this adapter
// mode, and it can be paired with a render target of the back buffer format. The second query
// matters because a format may exist and still not work with a given colour format.
bool
nD3D9Server::CheckDepthFormat(Gfx::Format adapterFormat, Gfx::Format backBufferFormat, Gfx::Format depthFormat)
{
    n_assert(this->d3d9);
    return Gfx::Succeeded(this->d3d9->CheckDeviceFormat(this->adapter, adapterFormat, Gfx::UsageDepthStencil, Gfx::RTypeSurface, depthFormat)) &&
           Gfx::Succeeded(this->d3d9->CheckDepthStencilMatch(this->adapter, adapterFormat, backBufferFormat, depthFormat));
}

// Fills the three formats from the first combination the adapter supports. Full screen may choose
// the display mode, so it walks complete table rows. A window has to live with the desktop format,
// so bpp is ignored there and only the depth format is searched. The outputs are complete only
// when a match was found, and finding none is a fatal error.
void
nD3D9Server::FindBufferFormats(nDisplayMode2::Bpp bpp, Gfx::Format& adapterFormat, Gfx::Format& backBufferFormat, Gfx::Format& depthFormat)
{
    bool found = false;
    if (nDisplayMode2::Fullscreen == this->windowHandler.GetDisplayMode().GetType())
    {
        for (const BufferFormats& row : BufferFormatTable)
        {
            // A 16-bit request skips the 32-bit rows, which leaves only the R5G6B5 row with D16.
            if ((nDisplayMode2::Bpp16 == bpp) && (Gfx::FmtR5G6B5 != row.adapterFormat))
            {
                continue;
            }
            if (this->CheckDepthFormat(row.adapterFormat, row.backBufferFormat, row.depthFormat))
            {
                adapterFormat = row.adapterFormat;
                backBufferFormat = row.backBufferFormat;
                depthFormat = row.depthFormat;
                found = true;
                break;
            }
        }
    }
    else
    {
        Gfx::DisplayMode desktop;
        memset(&desktop, 0, sizeof(desktop));
        Gfx::Result hr = this->d3d9->GetAdapterDisplayMode(this->adapter, &desktop);
        if (!Gfx::Succeeded(hr))
        {
            Trace(hr, "GetAdapterDisplayMode() failed.");
        }
        adapterFormat = desktop.format;
        bool trueColor = (Gfx::FmtR8G8B8 == adapterFormat) || (Gfx::FmtA8R8G8B8 == adapterFormat) || (Gfx::FmtX8R8G8B8 == adapterFormat);
        // A true colour desktop gets an X8R8G8B8 back buffer whichever of the three formats it
        // reports. Any other desktop format is used as it is, so an R5G6B5 desktop gets an R5G6B5
        // back buffer.
        backBufferFormat = trueColor ? Gfx::FmtX8R8G8B8 : adapterFormat;
        for (const BufferFormats& row : BufferFormatTable)
        {
            if (this->CheckDepthFormat(adapterFormat, backBufferFormat, row.depthFormat))
            {
                depthFormat = row.depthFormat;
                found = true;
                break;
            }
        }
    }
    if (!found)
    {
        n_error("nD3D9Server: No valid Direct3D display format found!\n");
    }
}

// Searches downwards from the requested sample count for the first one that both surfaces support.
// If 8 is requested and the device offers 4 and 2, then 8, 7, 6 and 5 fail and 4 is returned. A
// request of 0 or 1 never enters the loop and returns 0, which means no multisampling to
// CreateDeviceObjects.
int
nD3D9Server::CheckMultiSampleType(Gfx::Format backBufferFormat, Gfx::Format depthFormat, bool windowed)
{
    n_assert(this->d3d9);
    const int requested = this->windowHandler.GetDisplayMode().GetAntiAliasSamples();
    for (int samples = requested; samples >= 2; samples--)
    {
        bool backBufferOk = Gfx::Succeeded(this->d3d9->CheckDeviceMultiSampleType(this->adapter, backBufferFormat, windowed, (uint32_t)samples, nullptr));
        bool depthOk = Gfx::Succeeded(this->d3d9->CheckDeviceMultiSampleType(this->adapter, depthFormat, windowed, (uint32_t)samples, nullptr));
        // Colour and depth surface must have the same sample count to be bound together, so
        // support for one of them is not enough.
        if (backBufferOk && depthOk)
        {
            if (samples != requested)
            {
                n_printf("nD3D9Server: %d samples requested, the device offers %d\n", requested, samples);
            }
            return samples;
        }
    }
    return 0;
}

// Shrinks the requested display size in place when it exceeds what the device or the screen can
// show, and leaves it alone otherwise. The bound for each side is the smaller of the maximum
// texture size and the desktop or largest mode.
void
nD3D9Server::BoundDisplaySize()
{
    nDisplayMode2& mode = this->windowHandler.GetDisplayMode();
    Gfx::Caps caps;
    // Zeroed because the result of the query is not looked at. If it fails, both maxima are 0 and
    // the size stays unchanged.
    memset(&caps, 0, sizeof(caps));
    this->d3d9->GetDeviceCaps(this->adapter, &caps);
    uint32_t maxWidth = caps.maxTextureWidth;
    uint32_t maxHeight = caps.maxTextureHeight;
    // a window fits on the desktop, where one exists; a full screen takes the largest of the desktop and the
    // listed modes
    Gfx::DisplayMode largest;
    memset(&largest, 0, sizeof(largest));
    this->d3d9->GetAdapterDisplayMode(this->adapter, &largest);
    if (nDisplayMode2::Fullscreen == mode.GetType())
    {
        const uint32_t count = this->d3d9->GetAdapterModeCount(this->adapter, Gfx::FmtX8R8G8B8);
        for (uint32_t i = 0; i < count; i++)
        {
            Gfx::DisplayMode listed;
            // Modes are compared by area, in 64 bits so that the products cannot overflow. The
            // desktop mode is the starting value, so it stays the bound when no listed mode is
            // larger.
            if (Gfx::Succeeded(this->d3d9->EnumAdapterModes(this->adapter, Gfx::FmtX8R8G8B8, i, &listed)) &&
                ((uint64_t)listed.width * listed.height > (uint64_t)largest.width * largest.height))
            {
                largest = listed;
            }
        }
    }
    // Without a known desktop or mode, only the texture limits count.
    if ((largest.width > 0) && (largest.height > 0))
    {
        maxWidth = std::min(maxWidth, largest.width);
        maxHeight = std::min(maxHeight, largest.height);
    }
    const uint32_t width = mode.GetWidth();
    const uint32_t height = mode.GetHeight();
    // A zero on either side means an unknown bound or an unset size. Leaving here also keeps the
    // divisions below from dividing by zero.
    if ((0 == maxWidth) || (0 == maxHeight) || (0 == width) || (0 == height) || ((width <= maxWidth) && (height <= maxHeight)))
    {
        return;
    }
    // shrink both sides by the factor of the side that is furthest beyond its bound, keeping the aspect
    uint32_t boundWidth = maxWidth;
    uint32_t boundHeight = maxHeight;
    // Cross-multiplied form of width / maxWidth > height / maxHeight, which avoids fractions. For
    // 2560 x 1080 on a 1920 x 1080 desktop, 2764800 > 2073600 holds, so the width is the limiting
    // side.
    if ((uint64_t)width * maxHeight > (uint64_t)height * maxWidth)
    {
        // Adding half the divisor rounds to nearest. 2560 x 1080 bounded by 1920 x 1080 gives
        // (1080 * 1920 + 1280) / 2560 = 810, hence 1920 x 810. The lower limit of 1 keeps a very
        // flat size from ending at 0.
        boundHeight = (uint32_t)std::max<uint64_t>(1, ((uint64_t)height * maxWidth + width / 2) / width);
    }
    else
    {
        // The same for a height that is the limiting side: 1600 x 1200 bounded by 1920 x 1080
        // gives (1600 * 1080 + 600) / 1200 = 1440, hence 1440 x 1080.
        boundWidth = (uint32_t)std::max<uint64_t>(1, ((uint64_t)width * maxHeight + height / 2) / height);
    }
    n_printf("nD3D9Server: display size %u x %u is larger than the device or the desktop offers (at most %u x %u), "
             "using %u x %u\n",
             width, height, maxWidth, maxHeight, boundWidth, boundHeight);
    mode.SetWidth((ushort)boundWidth);
    mode.SetHeight((ushort)boundHeight);
}

// Creates the device and everything that hangs on it, starting from an open but minimized window.
// It returns false only when CreateDevice fails, and at that point no other device object exists
// yet, so the caller has nothing to undo. DeviceClose takes it all down in roughly the reverse
// order.
bool
nD3D9Server::DeviceOpen()
{
    n_assert(this->d3d9);
    n_assert(!this->d3d9Device);
    n_assert(this->windowHandler.IsWindowOpen());
    n_assert(this->windowHandler.IsWindowMinimized());
    n_assert(!this->inBeginScene);
    n_assert(0 == this->d3dxLine);
    n_assert(0 == this->depthStencilSurface);
    n_assert(0 == this->msaaDepthStencilSurface);
    n_assert(0 == this->backBufferSurface);
    n_assert(0 == this->captureSurface);
    n_printf("nD3D9Server::DeviceOpen()\n");

    // The adapter comes first because all later queries are made for it. The size is bounded next,
    // so that the window style and the present parameters are both set after the mode holds its
    // final size.
    this->ChooseAdapter();
    this->BoundDisplaySize();
    this->windowHandler.SetWindowStyle();

    const nDisplayMode2& mode = this->windowHandler.GetDisplayMode();
    bool fullscreen = (nDisplayMode2::Fullscreen == mode.GetType());
    Gfx::Format adapterFormat = Gfx::FmtUnknown;
    Gfx::Format backBufferFormat = Gfx::FmtUnknown;
    Gfx::Format depthFormat = Gfx::FmtUnknown;
    this->FindBufferFormats(mode.GetBpp(), adapterFormat, backBufferFormat, depthFormat);
    // The sample count is not written to the present parameters. The back buffer stays without
    // multisampling, and the count serves for the separate multisampled depth surface.
    this->multiSampleType = this->CheckMultiSampleType(backBufferFormat, depthFormat, !fullscreen);

    // Direct3D 9 otherwise switches the floating point unit of the calling thread to single
    // precision, which would change the results of double arithmetic elsewhere in the program.
    this->deviceBehaviourFlags = Gfx::CreateFpuPreserve;
    if (this->devCaps.devCaps & Gfx::DevCapsHwTransformAndLight)
    {
        n_printf("nD3D9Server: using hardware vertex processing\n");
        this->deviceBehaviourFlags |= Gfx::CreateHardwareVertexProcessing;
    }
    else
    {
        n_printf("nD3D9Server: using software vertex processing\n");
        this->deviceBehaviourFlags |= Gfx::CreateSoftwareVertexProcessing;
    }

    // Fields not set below, such as flags and the multisample type, stay 0.
    memset(&this->presentParams, 0, sizeof(this->presentParams));
    this->presentParams.backBufferWidth = mode.GetWidth();
    this->presentParams.backBufferHeight = mode.GetHeight();
    this->presentParams.backBufferFormat = backBufferFormat;
    this->presentParams.backBufferCount = 1;
    this->presentParams.swapEffect = Gfx::SwapEffectDiscard;
    this->presentParams.deviceWindow = this->windowHandler.GetHwnd();
    // full screen on the secondary adapter is a borderless window covering its monitor
    this->presentParams.windowed = !fullscreen || ((nDisplayMode2::Secondary == mode.GetAdapter()) && (0 != this->adapter));
    // CreateDeviceObjects makes and binds the depth surfaces itself. The format is still stored in
    // the next field, because CreateDeviceObjects and Clear read it from there.
    this->presentParams.enableAutoDepthStencil = false;
    this->presentParams.autoDepthStencilFormat = depthFormat;
    this->presentParams.presentationInterval = mode.GetVerticalSync() ? Gfx::PresentIntervalDefault : Gfx::PresentIntervalImmediate;

    Gfx::Result hr = this->d3d9->CreateDevice(this->adapter, this->deviceBehaviourFlags, &this->presentParams, &this->d3d9Device);
    if (!Gfx::Succeeded(hr))
    {
        this->d3d9Device = nullptr;
        return false;
    }
    n_assert(this->d3d9Device);
    this->effectPool = Gfx::EffectPool::Create();
    if (!this->effectPool)
    {
        n_error("nD3D9Server: Could not create effect pool!\nDirectX Error is: %s\n", Gfx::ResultName(Gfx::OutOfVideoMemory));
    }
    memset(&this->d3dDisplayMode, 0, sizeof(this->d3dDisplayMode));
    hr = this->d3d9Device->GetDisplayMode(&this->d3dDisplayMode);
    if (!Gfx::Succeeded(hr))
    {
        Trace(hr, "nD3D9Server::DeviceOpen(): GetDisplayMode() failed!");
    }
    // Shape objects and the effect pool live from DeviceOpen to DeviceClose. They are not part of
    // ReleaseDeviceObjects, so a device reset leaves them in place.
    this->CreateShapeObjects();
    this->CreateDeviceObjects(true);
    this->SetDefaultDeviceState();
    this->windowHandler.RestoreWindow();
    return true;
}

void
nD3D9Server::DeviceClose()
{
    n_assert(this->d3d9);
    n_assert(this->d3d9Device);
    n_assert(this->effectPool);
    n_assert(this->windowHandler.IsWindowOpen());
    n_assert(this->windowHandler.GetHwnd());
    n_printf("nD3D9Server::DeviceClose()\n");
    // Everything made from the device has to go before the device itself is deleted.
    this->ReleaseDeviceObjects(true);
    this->ReleaseShapeObjects();
    SafeRelease(this->effectPool);
    delete this->d3d9Device;
    this->d3d9Device = nullptr;
    this->windowHandler.MinimizeWindow();
}

// Fetches the shader by name and loads the file only if it is not loaded already. When loading
// fails, the reference is released and left invalid, so users have to test isvalid() first, as
// ReleaseDeviceObjects does.
void
nD3D9Server::LoadDeviceShader(nRef<nShader2>& ref, const char* name, const char* file)
{
    ref = this->NewShader(name);
    if (!ref->IsLoaded())
    {
        ref->SetFilename(file);
        if (!ref->Load())
        {
            ref->Release();
            ref.invalidate();
        }
    }
}

// Builds what a device reset destroys. With load true the resources are loaded from scratch for a
// new device, with false they are told that the device is back after a reset. Each call must be
// preceded by a ReleaseDeviceObjects or be the first for this device, which the asserts check.
void
nD3D9Server::CreateDeviceObjects(bool load)
{
    n_assert(!this->refSharedShader.isvalid());
    n_assert(0 == this->depthStencilSurface);
    n_assert(0 == this->msaaDepthStencilSurface);
    n_assert(0 == this->backBufferSurface);
    n_assert(0 == this->captureSurface);
    Gfx::Result hr = this->d3d9Device->GetBackBuffer(&this->backBufferSurface);
    if (!Gfx::Succeeded(hr)) Trace(hr, "GetBackBuffer() on device failed.");
    n_assert(this->backBufferSurface);

    // Taken from presentParams so that the depth and capture surfaces match the back buffer. The
    // parameters passed to Reset for dialog-box mode differ only in flags, so the sizes hold there
    // too.
    uint32_t w = this->presentParams.backBufferWidth;
    uint32_t h = this->presentParams.backBufferHeight;
    Gfx::Format depthFormat = this->presentParams.autoDepthStencilFormat;
    hr = this->d3d9Device->CreateDepthStencilSurface(w, h, depthFormat, 0, 0, true, &this->depthStencilSurface);
    if (!Gfx::Succeeded(hr)) Trace(hr, "CreateDepthStencilSurface() for non-msaa-surface failed!");
    n_assert(0 != this->depthStencilSurface);
    // With the automatic depth buffer turned off, the device has none until this call binds one.
    hr = this->d3d9Device->SetDepthStencilSurface(this->depthStencilSurface);
    if (!Gfx::Succeeded(hr)) Trace(hr, "Initial SetDepthStencilSurface() failed!");
    if (0 != this->multiSampleType)
    {
        hr = this->d3d9Device->CreateDepthStencilSurface(w, h, depthFormat, (uint32_t)this->multiSampleType, 0, true, &this->msaaDepthStencilSurface);
        if (!Gfx::Succeeded(hr)) Trace(hr, "CreateDepthStencilSurface() for msaa-surface failed!");
        n_assert(0 != this->msaaDepthStencilSurface);
    }
    hr = this->d3d9Device->CreateOffscreenPlainSurface(w, h, this->presentParams.backBufferFormat, Gfx::PoolSystemMem, &this->captureSurface);
    if (!Gfx::Succeeded(hr)) Trace(hr, "CreateOffscreenPlainSurface() failed.");
    n_assert(this->captureSurface);

    if (load)
    {
        nResourceServer::Instance()->LoadResources(DeviceResourceTypes);
    }
    else
    {
        nResourceServer::Instance()->OnRestored(DeviceResourceTypes);
    }
    this->RestoreTextObjects();
    // Makes the next BeginFrame hand the cursor image and visibility to the device again.
    this->cursorDirty = true;

    n_assert(!this->refShapeShader.isvalid());
    this->LoadDeviceShader(this->refShapeShader, "shape", "shaders:shape.fx");
    this->LoadDeviceShader(this->refSharedShader, "shared", "shaders:shared.fx");
    this->SetCamera(this->camera);
    this->CreateGpuSyncQueries();
}

// Counterpart of CreateDeviceObjects. It runs before each Reset, because Direct3D 9 refuses to
// reset while resources in the default pool are still alive. With unload false the resources are
// only told of the loss and can be restored later.
void
nD3D9Server::ReleaseDeviceObjects(bool unload)
{
    this->ReleaseGpuSyncQueries();
    // Unbinds the buffers from the device and clears the mesh references, so that the next SetMesh
    // binds anew instead of taking the mesh for already set.
    this->SetMesh(nullptr, nullptr);
    this->ReleaseTextObjects();
    if (unload)
    {
        nResourceServer::Instance()->UnloadResources(DeviceResourceTypes);
    }
    else
    {
        nResourceServer::Instance()->OnLost(DeviceResourceTypes);
    }
    if (this->refShapeShader.isvalid())
    {
        this->refShapeShader->Release();
        this->refShapeShader.invalidate();
    }
    if (this->refSharedShader.isvalid())
    {
        this->refSharedShader->Release();
        this->refSharedShader.invalidate();
    }
    SafeRelease(this->captureSurface);
    SafeRelease(this->backBufferSurface);
    SafeRelease(this->depthStencilSurface);
    SafeRelease(this->msaaDepthStencilSurface);
    this->d3d9Device->ShowCursor(false);
}

// A Reset returns render states to Direct3D defaults, so this has to run after each reset as well
// as after creation.
void
nD3D9Server::SetDefaultDeviceState()
{
    n_assert(this->d3d9Device);
    this->SetCamera(this->camera);
    this->d3d9Device->SetRenderState(Gfx::RsCullMode, Gfx::CullCW);
    this->d3d9Device->SetRenderState(Gfx::RsDitherEnable, 1);
    this->d3d9Device->SetRenderState(Gfx::RsLighting, 0);
    // Replaces the adapter caps read by UpdateFeatureSet with those of the created device.
    this->d3d9Device->GetDeviceCaps(&this->devCaps);
}

void
nD3D9Server::CreateGpuSyncQueries()
{
    n_assert(0 != this->d3d9Device);
    // Event queries are optional. If the first cannot be made, its slot stays null and SyncGpu
    // then skips the wait. If the first works, the second is required, since SyncGpu uses both in
    // turn.
    if (!Gfx::Succeeded(this->d3d9Device->CreateQuery(Gfx::QueryEvent, &this->gpuSyncQuery[0])))
    {
        this->gpuSyncQuery[0] = nullptr;
        return;
    }
    Gfx::Result hr = this->d3d9Device->CreateQuery(Gfx::QueryEvent, &this->gpuSyncQuery[1]);
    n_assert2(Gfx::Succeeded(hr), "Error while creating gpu sync query (d3dDevice->CreateQuery())\n");
}

void
nD3D9Server::ReleaseGpuSyncQueries()
{
    SafeRelease(this->gpuSyncQuery[0]);
    SafeRelease(this->gpuSyncQuery[1]);
}

bool
nD3D9Server::OpenDisplay()
{
    n_assert(!this->displayOpen);
    if (!this->DeviceOpen())
    {
        return false;
    }
    // Has to come before the first frame, because BeginScene asserts displayOpen.
    nGfxServer2::OpenDisplay();
    // Presents one black frame so that the window does not show undefined contents. If the frame
    // or scene cannot begin, the display still counts as open.
    if (this->BeginFrame())
    {
        if (this->BeginScene())
        {
            this->Clear(AllBuffers, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0);
            this->EndScene();
            this->PresentScene();
        }
        this->EndFrame();
    }
    return true;
}

void
nD3D9Server::CloseDisplay()
{
    n_assert(this->displayOpen);
    this->DeviceClose();
    nGfxServer2::CloseDisplay();
}

// Called by BeginFrame to learn whether the device can be used. A working device returns true at
// once. One that is lost and not yet ready for a reset returns false, so the frame is skipped and
// a later one asks again. Only DeviceNotReset leads to the reset below.
bool
nD3D9Server::TestResetDevice()
{
    n_assert(this->d3d9Device);
    Gfx::Result hr = this->d3d9Device->TestCooperativeLevel();
    if (Gfx::Succeeded(hr))
    {
        return true;
    }
    if (Gfx::DeviceNotReset != hr)
    {
        return false;
    }
    this->ReleaseDeviceObjects(false);
    Gfx::Format adapterFormat = Gfx::FmtUnknown;
    // The desktop format may have changed while the device was lost, so the formats are looked up
    // again and written straight into presentParams. The size stays as it was.
    this->FindBufferFormats(this->windowHandler.GetDisplayMode().GetBpp(), adapterFormat,
                            this->presentParams.backBufferFormat, this->presentParams.autoDepthStencilFormat);
    hr = this->d3d9Device->Reset(this->presentParams);
    if (Gfx::InvalidCall == hr)
    {
        const Gfx::PresentParameters& p = this->presentParams;
        n_error("Could not reset device!\n Present Parameters:\n AutoDepthStencilFormat: %i,\nBackBufferFormat: %i,\n BackBufferHeight: %i,\n BackBufferWidth: %i,\n EnableAutoDepthStencil: %i, \n Flags: %x,\n FullScreen_RefreshRateInHz: %i, \nhDeviceWindow: %x, \n MultiSampleQuality: %i,\n MultiSampleType: %i,\nPresentationInterval: %i, \n SwapEffect: %i,\n Windowed: %i,\n",
                (int)p.autoDepthStencilFormat, (int)p.backBufferFormat, (int)p.backBufferHeight, (int)p.backBufferWidth,
                (int)p.enableAutoDepthStencil, p.flags, (int)p.fullScreenRefreshRateInHz, p.deviceWindow,
                (int)p.multiSampleQuality, (int)p.multiSampleType, (int)p.presentationInterval, (int)p.swapEffect, (int)p.windowed);
    }
    if (!Gfx::Succeeded(hr))
    {
        n_printf("nD3D9Server: Failed to reset d3d device!\n");
        return false;
    }
    n_printf("nD3D9Server: Device reset!\n");
    // Objects first need a working device, so they are rebuilt only after Reset has succeeded.
    this->CreateDeviceObjects(false);
    this->SetDefaultDeviceState();
    return true;
}

// Blocks until the state is something other than DeviceLost. That includes DeviceNotReset, so the
// callers still have to reset the device themselves.
void
nD3D9Server::WaitWhileDeviceLost()
{
    while (Gfx::DeviceLost == this->d3d9Device->TestCooperativeLevel())
    {
        n_sleep(0.1);
        this->Trigger();
    }
}

// The parameters go to Reset only and are not stored, so presentParams keeps the normal settings
// and a later reset returns to them.
void
nD3D9Server::ResetWithParams(const Gfx::PresentParameters& params)
{
    this->ReleaseDeviceObjects(false);
    this->d3d9Device->Reset(params);
    this->SetDefaultDeviceState();
    this->CreateDeviceObjects(false);
}

void
nD3D9Server::EnterDialogBoxMode()
{
    n_assert(this->windowHandler.GetDisplayMode().GetDialogBoxMode());
    n_assert(this->d3d9Device);
    this->WaitWhileDeviceLost();
    nGfxServer2::EnterDialogBoxMode();
    // A copy, so that the lockable flag lasts only for dialog-box mode. Direct3D 9 demands a
    // lockable back buffer before dialogs can be shown over a full screen device.
    Gfx::PresentParameters lockable = this->presentParams;
    lockable.flags |= Gfx::PresentFlagLockableBackBuffer;
    this->ResetWithParams(lockable);
    this->d3d9Device->SetDialogBoxMode(true);
}

void
nD3D9Server::LeaveDialogBoxMode()
{
    n_assert(this->windowHandler.GetDisplayMode().GetDialogBoxMode());
    n_assert(this->d3d9Device);
    this->WaitWhileDeviceLost();
    nGfxServer2::LeaveDialogBoxMode();
    this->d3d9Device->SetDialogBoxMode(false);
    // If the device still needs a reset, it is left to TestResetDevice in the next BeginFrame.
    // That one uses presentParams, which never received the lockable flag.
    if (!Gfx::Succeeded(this->d3d9Device->TestCooperativeLevel()))
    {
        return;
    }
    this->ResetWithParams(this->presentParams);
}
