//------------------------------------------------------------------------------
//  gfx2/nd3d9server_frame.cc
//
//  The frame and scene cycle of the server: begin and end, clearing,
//  presenting behind the one-frame GPU throttle, the device cursor and the
//  bindings that every scene starts without.
//------------------------------------------------------------------------------
#include "gfx2/nd3d9server.h"
#include "core/debug.h"
#include "gfx/device.h"
#include "gfx/query.h"
#include "gfx/surface.h"
#include "gfx/texture.h"
#include "gfx2/nd3d9texture.h"
#include "gfx2/nshader2.h"

namespace
{
/// a colour component as a byte: times 255, truncated, low eight bits
uint32_t
ColorByte(float component)
{
    // The cast through int gives negative values a defined conversion to unsigned. 0.5 becomes 127
    // and 1.0 becomes 255. Values outside 0 to 1 wrap and are not clamped: 2.0 gives 510, whose
    // low byte is 254.
    return (uint32_t)(int)(component * 255.0f) & 0xFF;
}
} // namespace

// Prints a failed result and returns, so the caller carries on with the frame.
void
nD3D9Server::ReportFailure(Gfx::Result hr, const char* msg)
{
    if (!Gfx::Succeeded(hr))
    {
        n_printf("%s (%s)\n", msg, Gfx::ResultName(hr));
    }
}

bool
nD3D9Server::BeginFrame()
{
    if (!nGfxServer2::BeginFrame())
    {
        return false;
    }
    if (!this->TestResetDevice())
    {
        // Takes back the begun state from the base class, since a caller that gets false does not
        // call EndFrame.
        this->inBeginFrame = false;
        return false;
    }
    // Comes after the device test, as a reset marks the cursor dirty and this call then applies it
    // in the same frame.
    this->UpdateCursor();
    this->UpdatePerFrameShaderParams();
    return true;
}

bool
nD3D9Server::BeginScene()
{
    n_assert(this->displayOpen);
    if (!nGfxServer2::BeginScene())
    {
        return false;
    }
    n_assert(this->d3d9Device);
    // Stays false until the device has begun its scene, so a failure below leaves no scene marked
    // as open.
    this->inBeginScene = false;
    this->UpdatePerSceneShaderParams();
    Gfx::Result hr = this->d3d9Device->BeginScene();
    if (!Gfx::Succeeded(hr))
    {
        n_printf("nD3D9Server: BeginScene() on d3d device failed!\n");
        return false;
    }
    this->ClearDeviceBindings();
    this->inBeginScene = true;
    return true;
}

void
nD3D9Server::EndScene()
{
    n_assert(this->inBeginScene);
    n_assert(this->d3d9Device);
    Gfx::Result hr = this->d3d9Device->EndScene();
    if (!Gfx::Succeeded(hr))
    {
        ReportFailure(hr, "EndScene() on D3D device failed!");
    }
    // Called even if the device reported a failure, so that the server's own scene state is
    // closed.
    nGfxServer2::EndScene();
}

void
nD3D9Server::PresentScene()
{
    n_assert(!this->inBeginScene);
    n_assert(this->d3d9Device);
    // Waits for the GPU before the new frame is queued with Present.
    this->SyncGpu();
    if (!Gfx::Succeeded(this->d3d9Device->Present()))
    {
        n_printf("nD3D9Server::PresentScene(): failed to present scene!\n");
    }
    nGfxServer2::PresentScene();
}

// Keeps the CPU from running more than one frame ahead, using two event queries in turn. With the
// index at 4, query 0 is issued for this frame, the index becomes 5, and the wait is for query 1
// from the frame before.
void
nD3D9Server::SyncGpu()
{
    if (0 == this->gpuSyncQuery[0])
    {
        return;
    }
    this->gpuSyncQuery[this->gpuSyncQueryIndex % 2]->Issue(Gfx::IssueEnd);
    this->gpuSyncQueryIndex++;
    Gfx::Query* previous = this->gpuSyncQuery[this->gpuSyncQueryIndex % 2];
    // Spins while the result is pending. Any other result, including an error from a lost device,
    // ends the loop. The flush flag pushes out queued commands, without which the event might
    // never be reached.
    while (Gfx::False == previous->GetData(nullptr, 0, Gfx::GetDataFlush))
    {
    }
}

void
nD3D9Server::Clear(int bufferTypes, float red, float green, float blue, float alpha, float z, int stencil)
{
    n_assert(this->d3d9Device);
    uint32_t flags = 0;
    if (bufferTypes & ColorBuffer)
    {
        flags |= Gfx::ClearTarget;
    }
    if (bufferTypes & DepthBuffer)
    {
        flags |= Gfx::ClearZBuffer;
    }
    Gfx::Format depthFormat = this->presentParams.autoDepthStencilFormat;
    // Only these two depth formats of the table have stencil bits. Asking Direct3D 9 to clear a
    // stencil that does not exist makes the whole clear fail, including colour and depth.
    if ((bufferTypes & StencilBuffer) && ((Gfx::FmtD24S8 == depthFormat) || (Gfx::FmtD24X4S4 == depthFormat)))
    {
        flags |= Gfx::ClearStencil;
    }
    // Packed as alpha, red, green, blue from the top byte down. The black clear in OpenDisplay
    // with alpha 1 gives 0xFF000000.
    uint32_t color = (ColorByte(alpha) << 24) | (ColorByte(red) << 16) | (ColorByte(green) << 8) | ColorByte(blue);
    Gfx::Result hr = this->d3d9Device->Clear(flags, color, z, (uint32_t)stencil);
    if (!Gfx::Succeeded(hr))
    {
        ReportFailure(hr, "In nD3D9Server::Clear(): Clear() on D3D device failed!");
    }
}

void
nD3D9Server::EvictResources()
{
    n_assert(this->d3d9Device);
    this->d3d9Device->EvictManagedResources();
}

void
nD3D9Server::SetShader(nShader2* shader)
{
    if (shader != this->GetShader())
    {
        nGfxServer2::SetShader(shader);
    }
}

void
nD3D9Server::UpdateCursor()
{
    if (!this->cursorDirty)
    {
        return;
    }
    // Cleared before the image is applied, because ApplyCursorImage may set it again to ask for
    // another round.
    this->cursorDirty = false;
    if (this->mouseCursor.GetFilename())
    {
        this->ApplyCursorImage();
    }
    // the window handler hides the system cursor over the window on its own
    switch (this->cursorVisibility)
    {
        case System:
        case None:
        case Hidden:
            this->d3d9Device->ShowCursor(false);
            break;
        case Custom:
            this->d3d9Device->ShowCursor(true);
            break;
        default:
            break;
    }
}

// Hands the top level of the cursor texture to the device, loading the texture first if needed.
void
nD3D9Server::ApplyCursorImage()
{
    nTexture2* image = this->mouseCursor.GetTexture();
    if (!image || !image->IsLoaded())
    {
        // loaded now; applied once more on the next frame
        if (image)
        {
            // A texture that exists without being loaded is dropped first, so that Load starts
            // afresh.
            this->mouseCursor.Unload();
        }
        bool mouseCursorLoaded = this->mouseCursor.Load();
        n_assert(mouseCursorLoaded);
        this->cursorDirty = true;
        image = this->mouseCursor.GetTexture();
    }
    n_assert(image->IsLoaded());
    Gfx::Texture* d3d9Tex = static_cast<nD3D9Texture*>(image)->GetTexture2D();
    n_assert(d3d9Tex);
    Gfx::Surface* surfPtr = nullptr;
    Gfx::Result hr = d3d9Tex->GetSurfaceLevel(0, 0, &surfPtr);
    if (!Gfx::Succeeded(hr))
    {
        ReportFailure(hr, "In nD3D9Server::UpdateCursor(): GetSurfaceLevel() failed!");
    }
    n_assert(surfPtr);
    hr = this->d3d9Device->SetCursorProperties((uint32_t)this->mouseCursor.GetHotspotX(), (uint32_t)this->mouseCursor.GetHotspotY(), surfPtr);
    if (!Gfx::Succeeded(hr))
    {
        ReportFailure(hr, "In nD3D9Server::UpdateCursor(): SetCursorProperties() failed!");
    }
    // GetSurfaceLevel adds a reference to the surface, which has to be given back here.
    surfPtr->Release();
}

void
nD3D9Server::ClearDeviceBindings()
{
    n_assert(0 != this->d3d9Device);
    this->d3d9Device->SetProgram(nullptr);
    this->d3d9Device->SetIndices(nullptr);
    this->d3d9Device->SetStreamSource(0, nullptr, 0, 0);
    for (uint32_t stage = 0; stage < 8; stage++)
    {
        this->d3d9Device->SetTexture(stage, nullptr);
    }
    // The base class version is enough, as the device buffers are already unbound above. It clears
    // the mesh references, without which SetMesh would skip binding a mesh that was used in the
    // previous scene.
    nGfxServer2::SetMesh(nullptr, nullptr);
}
