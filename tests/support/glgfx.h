#pragma once
//------------------------------------------------------------------------------
//  GLGfx
//
//  A graphics server on a headless GL device (EGL surfaceless, whatever
//  window the null window backend names) for the holder's lifetime, with
//  "shaders:" at the test effects and a resource server when the kernel
//  has none. Read returns the back buffer's pixels, B, G, R, A, top row
//  first.
//------------------------------------------------------------------------------
#include "gfx/device.h"
#include "gfx/surface.h"
#include "gfx2/nd3d9server.h"
#include "io/assignregistry.h"
#include "kernel/nkernelserver.h"
#include "resource/nresourceserver.h"
#include "support/headlessglsystem.h"
#include "window/nullbackend.h"

#include <cstring>
#include <vector>

/// the back buffer's pixels of a server's device, top row first, 4 bytes each; empty when they cannot be read
inline std::vector<uint8_t> ReadBackBuffer(nD3D9Server* gfx);

class GLGfx
{
public:
    /// a server in a kernel, not yet open
    explicit GLGfx(nKernelServer* kernel);
    /// release the server and the resource server made here
    ~GLGfx();

    /// open a display of a size; false when it does not open (LastError says why)
    bool Open(int width, int height);
    /// why the device could not be made
    std::string LastError() const;
    /// the server
    nD3D9Server* Get() const;
    /// the device, null while closed
    Gfx::Device* Device() const;
    /// the back buffer's pixels, top row first, 4 bytes each
    std::vector<uint8_t> Read();

private:
    HeadlessGLSystem system;
    Window::NullBackend windows;
    nRoot* resources;
    nD3D9Server* gfx;
};

//------------------------------------------------------------------------------
inline
GLGfx::GLGfx(nKernelServer* kernel) :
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
GLGfx::~GLGfx()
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
GLGfx::Open(int width, int height)
{
    nDisplayMode2 mode;
    mode.SetWidth((ushort)width);
    mode.SetHeight((ushort)height);
    this->gfx->SetDisplayMode(mode);
    return this->gfx->OpenDisplay();
}

inline std::string
GLGfx::LastError() const
{
    return this->system.GetLastError();
}

inline nD3D9Server*
GLGfx::Get() const
{
    return this->gfx;
}

inline Gfx::Device*
GLGfx::Device() const
{
    return this->gfx->GetD3D9Device();
}

inline std::vector<uint8_t>
GLGfx::Read()
{
    return ReadBackBuffer(this->gfx);
}

inline std::vector<uint8_t>
ReadBackBuffer(nD3D9Server* gfx)
{
    Gfx::Device* device = gfx->GetD3D9Device();
    const uint32_t width = gfx->GetPresentParams().backBufferWidth, height = gfx->GetPresentParams().backBufferHeight;
    std::vector<uint8_t> pixels;
    Gfx::Surface* backBuffer = nullptr;
    Gfx::Surface* plain = nullptr;
    Gfx::LockedRect locked;
    if ((Gfx::Ok == device->GetBackBuffer(&backBuffer)) &&
        (Gfx::Ok == device->CreateOffscreenPlainSurface(width, height, gfx->GetPresentParams().backBufferFormat, Gfx::PoolSystemMem, &plain)) &&
        (Gfx::Ok == device->GetRenderTargetData(backBuffer, plain)) && (Gfx::Ok == plain->LockRect(&locked, 0)))
    {
        pixels.resize((size_t)width * height * 4);
        for (uint32_t y = 0; y < height; y++)
        {
            std::memcpy(&pixels[(size_t)y * width * 4], static_cast<const uint8_t*>(locked.bits) + (size_t)y * locked.pitch, (size_t)width * 4);
        }
        plain->UnlockRect();
    }
    if (plain)
    {
        plain->Release();
    }
    if (backBuffer)
    {
        backBuffer->Release();
    }
    return pixels;
}
