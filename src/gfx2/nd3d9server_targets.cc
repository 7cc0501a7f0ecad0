//------------------------------------------------------------------------------
//  gfx2/nd3d9server_targets.cc
//
//  Render targets of the server: binding a target with its depth surface,
//  the scissor rectangle relative to the target, user clip planes,
//  screenshots of the back buffer and copies between surfaces.
//------------------------------------------------------------------------------
#include "gfx2/nd3d9server.h"
#include "core/debug.h"
#include "gfx/device.h"
#include "gfx/image/texturesaver.h"
#include "gfx/surface.h"
#include "gfx2/nd3d9texture.h"
#include "io/assignregistry.h"
#include "io/uri.h"

#include <algorithm>

// Binds colour targets together with a matching depth surface, keeps the scissor rectangle and
// clip planes in step, and copies pixels between the back buffer, targets and plain surfaces. The
// scissor rectangle is stored relative to the target and turned into pixels again at each change
// of target, using the size found here. In SetRenderTarget(), CopyToPlainSurface() and
// CopyRenderTarget() a null texture stands for the back buffer. Failed binds are reported and the
// method goes on, while most copies return false.
vector2
nD3D9Server::GetCurrentRenderTargetSize() const
{
    nTexture2* target = this->GetRenderTarget();
    if (target)
    {
        return vector2((float)target->GetWidth(), (float)target->GetHeight());
    }
    const nDisplayMode2& mode = this->GetDisplayMode();
    n_assert(mode.GetWidth() > 0);
    n_assert(mode.GetHeight() > 0);
    return vector2((float)mode.GetWidth(), (float)mode.GetHeight());
}

void
nD3D9Server::SetRenderTarget(nTexture2* t)
{
    n_assert(this->d3d9Device);
    if (this->refRenderTarget.isvalid())
    {
        // Has to happen before the base call, which replaces the current target; afterwards the
        // old one could no longer be reached through refRenderTarget.
        this->refRenderTarget->ResolveMultiSample();
    }
    nGfxServer2::SetRenderTarget(t);
    Gfx::Result hr;
    if (t)
    {
        n_assert(t->IsLoaded());
        nD3D9Texture* target = static_cast<nD3D9Texture*>(t);
        // A texture without a colour surface leaves the colour target on the device as it was;
        // only the depth surface below is set.
        if (target->GetRenderTargetSurface())
        {
            hr = this->d3d9Device->SetRenderTarget(0, target->GetRenderTargetSurface());
            if (!Gfx::Succeeded(hr)) ReportFailure(hr, "Failed to set render target on d3d device!");
        }
        // Direct3D 9 wants colour and depth surfaces with the same multisampling, so the
        // multisampled depth surface is used only if the target asks for it and the device runs
        // with it.
        if (t->GetUseMultiSampling() && (0 != this->multiSampleType))
        {
            hr = this->d3d9Device->SetDepthStencilSurface(this->msaaDepthStencilSurface);
            if (!Gfx::Succeeded(hr)) ReportFailure(hr, "Failed to set msaa depth stencil surface on d3d device!");
        }
        else
        {
            hr = this->d3d9Device->SetDepthStencilSurface(this->depthStencilSurface);
            if (!Gfx::Succeeded(hr)) ReportFailure(hr, "Failed to set non-msaa depth stencil surface on d3d device!");
        }
    }
    else
    {
        hr = this->d3d9Device->SetRenderTarget(0, this->backBufferSurface);
        if (!Gfx::Succeeded(hr)) ReportFailure(hr, "Setting default render target failed!");
        hr = this->d3d9Device->SetDepthStencilSurface(this->depthStencilSurface);
        if (!Gfx::Succeeded(hr)) ReportFailure(hr, "Setting default depth-stencil surface failed!");
    }
    // The same relative rectangle means other pixels on a target of another size: a right edge of
    // 0.5 is 512 on a width of 1024 but 128 on 256.
    this->UpdateScissorRect();
}

void
nD3D9Server::SetScissorRect(const rectangle& r)
{
    n_assert(this->d3d9Device);
    nGfxServer2::SetScissorRect(r);
    this->UpdateScissorRect();
}

void
nD3D9Server::UpdateScissorRect()
{
    vector2 size = this->GetCurrentRenderTargetSize();
    const rectangle& r = this->GetScissorRect();
    Gfx::Rect rect;
    // only the left edge is clamped; the device clamps the rest to the target
    rect.left = (r.v0.x > 0.0f) ? (int32_t)(r.v0.x * size.x) : 0;
    // The casts cut off the fraction: 0.3 of a height of 1024 is 307.2 and becomes 307.
    rect.top = (int32_t)(r.v0.y * size.y);
    rect.right = (int32_t)(r.v1.x * size.x);
    rect.bottom = (int32_t)(r.v1.y * size.y);
    Gfx::Result hr = this->d3d9Device->SetScissorRect(rect);
    n_assert(Gfx::Succeeded(hr));
}

void
nD3D9Server::SetClipPlanes(const Util::Array<vector4>& planes)
{
    n_assert(this->d3d9Device);
    nGfxServer2::SetClipPlanes(planes);
    // Planes beyond what the device supports are left out without a message: with 8 planes and a
    // limit of 6, the first 6 are applied.
    int num = this->GetNumAppliedClipPlanes();
    uint32_t enableMask = 0;
    for (int i = 0; i < num; i++)
    {
        const vector4& p = planes[i];
        const float plane[4] = { p.x, p.y, p.z, p.w };
        Gfx::Result hr = this->d3d9Device->SetClipPlane((uint32_t)i, plane);
        if (!Gfx::Succeeded(hr)) ReportFailure(hr, "SetClipPlane() failed!");
        // Bit i switches on plane i, so three planes give 1 + 2 + 4 = 7.
        enableMask |= (1u << i);
    }
    // Written for an empty array too: the mask is then 0, which turns off the planes of an earlier
    // call.
    Gfx::Result hr = this->d3d9Device->SetRenderState(Gfx::RsClipPlaneEnable, enableMask);
    if (!Gfx::Succeeded(hr)) ReportFailure(hr, "Enable clip planes failed!");
}

int
nD3D9Server::GetNumAppliedClipPlanes() const
{
    // The cap is cast to int because std::min needs both arguments to be of one type.
    return std::min(this->GetClipPlanes().Size(), (int)this->devCaps.maxUserClipPlanes);
}

bool
nD3D9Server::SaveScreenshot(const char* fileName, int fileFormat)
{
    n_assert(fileName);
    n_assert(this->d3d9Device);
    // Assigns in the name are resolved first, then the URI is reduced to a local path, since the
    // saver takes a plain file name.
    Util::String path = IO::URI(IO::AssignRegistry::Instance()->ResolveAssigns(fileName)).LocalPath();
    // Reads the back buffer even while another target is bound. Direct3D 9 requires captureSurface
    // to be in system memory with the size and format of the back buffer.
    Gfx::Result hr = this->d3d9Device->GetRenderTargetData(this->backBufferSurface, this->captureSurface);
    if (!Gfx::Succeeded(hr))
    {
        ReportFailure(hr, "nD3D9Server::SaveScreenshot(): reading the back buffer failed!");
        return false;
    }
    hr = Gfx::TextureSaver::SaveSurface(this->captureSurface, (uint32_t)fileFormat, path.AsCharPtr());
    if (!Gfx::Succeeded(hr))
    {
        n_printf("nD3D9Server::SaveScreenshot(): could not write '%s' (%s)!\n", path.AsCharPtr(), Gfx::ResultName(hr));
        return false;
    }
    return true;
}

bool
nD3D9Server::CopyToPlainSurface(nTexture2* source, nTexture2* toPlainSurfaceTexture)
{
    n_assert(0 != toPlainSurfaceTexture);
    n_assert(toPlainSurfaceTexture->GetType() == nTexture2::TEXTURE_PLAINSURFACE);
    Gfx::Surface* srcSurface = this->backBufferSurface;
    if (source)
    {
        n_assert(source->IsLoaded());
        srcSurface = static_cast<nD3D9Texture*>(source)->GetRenderTargetSurface();
    }
    n_assert(0 != srcSurface);
    // The destination must already own its offscreen surface; nothing is created here. Size and
    // format have to equal those of the source, or the copy below fails, is reported and returns
    // false.
    Gfx::Surface* dstSurface = static_cast<nD3D9Texture*>(toPlainSurfaceTexture)->GetPlainOffscreenSurface();
    n_assert(0 != dstSurface);
    Gfx::Result hr = this->d3d9Device->GetRenderTargetData(srcSurface, dstSurface);
    if (!Gfx::Succeeded(hr)) ReportFailure(hr, "nD3D9Server::CopyToPlainSurface(): GetRenderTargetData() failed!");
    return Gfx::Succeeded(hr);
}

void
nD3D9Server::CopyToRenderTarget(nTexture2* srcPlainSurfaceTexture, nTexture2* dstRenderTarget)
{
    n_assert(dstRenderTarget != 0);
    n_assert(srcPlainSurfaceTexture != 0);
    n_assert(srcPlainSurfaceTexture->IsLoaded());
    n_assert(dstRenderTarget->IsLoaded());
    Gfx::Surface* source = static_cast<nD3D9Texture*>(srcPlainSurfaceTexture)->GetPlainOffscreenSurface();
    Gfx::Surface* dest = static_cast<nD3D9Texture*>(dstRenderTarget)->GetRenderTargetSurface();
    n_assert(source != 0 && dest != 0);
    // The opposite direction to CopyToPlainSurface(), from main memory to the target, and
    // stricter: a failure goes to n_error() instead of a return value.
    if (!Gfx::Succeeded(this->d3d9Device->UpdateSurface(source, dest)))
    {
        n_error("nD3D9Server::CopyToRenderTarget(): UpdateSurface() failed...");
    }
}

nTexture2*
nD3D9Server::NewBackBufferCopy(const nString& rsrcName)
{
    n_assert(this->backBufferSurface);
    const Gfx::SurfaceDesc& desc = this->backBufferSurface->GetDesc();
    // a copy cannot be laid back into a multisampled back buffer
    if (desc.multiSampleType > 1)
    {
        return nullptr;
    }
    nTexture2::Format format;
    // Only formats with an equal texture format are accepted, as CopyRenderTarget() demands
    // identical formats. Callers must be ready for null.
    switch (desc.format)
    {
        case Gfx::FmtX8R8G8B8: format = nTexture2::X8R8G8B8; break;
        case Gfx::FmtA8R8G8B8: format = nTexture2::A8R8G8B8; break;
        default: return nullptr;
    }
    // A copy that is still loaded under this name is returned with its old size, so it must be
    // released before the back buffer changes size; otherwise CopyRenderTarget() finds the sizes
    // unequal and refuses.
    return this->NewRenderTarget(rsrcName, (int)desc.width, (int)desc.height, format, nTexture2::RenderTargetColor, false);
}

bool
nD3D9Server::CopyRenderTarget(nTexture2* source, nTexture2* destination)
{
    n_assert(this->d3d9Device);
    Gfx::Surface* from = source ? static_cast<nD3D9Texture*>(source)->GetRenderTargetSurface() : this->backBufferSurface;
    Gfx::Surface* to = destination ? static_cast<nD3D9Texture*>(destination)->GetRenderTargetSurface() : this->backBufferSurface;
    // Reached when a given texture has no render target surface; the caller gets false and nothing
    // is copied.
    if (!from || !to)
    {
        return false;
    }
    const Gfx::SurfaceDesc& s = from->GetDesc();
    const Gfx::SurfaceDesc& d = to->GetDesc();
    // Nothing is scaled or converted: 1024 by 768 into 512 by 384 returns false, although
    // StretchRect() in Direct3D 9 is able to scale.
    if ((s.width != d.width) || (s.height != d.height) || (s.format != d.format))
    {
        return false;
    }
    return Gfx::Succeeded(this->d3d9Device->StretchRect(from, to));
}
