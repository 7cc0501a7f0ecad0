//------------------------------------------------------------------------------
//  graphics/offscreenrendererbase.cc
//------------------------------------------------------------------------------
#include "graphics/offscreenrendererbase.h"
#include "gfx2/ngfxserver2.h"
#include "gfx2/ntexture2.h"
#include "renderpath/nrpsection.h"
#include "scene/nsceneserver.h"

#include <algorithm>

namespace Graphics
{
// Redirects one render path section into a texture by overriding the section's target, pass flags
// and clear colours, and puts the old values back afterwards. Open creates the texture from the
// current name, size and format, so changes to these take effect at the next Open. A derived
// Render calls the base version, then BeginRender, draws, and ends with EndRender. The saved
// values live in members, so the two calls must come in pairs and cannot be nested on one object.
FrameworkImplementClass(Graphics::OffscreenRendererBase, Foundation::RefCounted);

int OffscreenRendererBase::uniqueId = 0;

OffscreenRendererBase::OffscreenRendererBase() :
    width(160),
    height(96),
    format(nTexture2::A8R8G8B8),
    sectionName("default"),
    isOpen(false),
    camera(60.0f, 4.0f / 3.0f, 0.1f, 5000.0f)
{
    // Counted up before use, so the first renderer's name ends in 1 and default names differ
    // between renderers.
    uniqueId++;
    this->name.Format("CorrindelOffscreen%d", uniqueId);
}

OffscreenRendererBase::~OffscreenRendererBase()
{
    if (this->isOpen)
    {
        this->Close();
    }
}

void
OffscreenRendererBase::SetName(const nString& n)
{
    n_assert(n.IsValid());
    this->name = n;
}

void
OffscreenRendererBase::SetWidth(int w)
{
    n_assert(w > 0);
    // Clamped to the display mode, which needs a running graphics server: asking for 2048 on a
    // display 1280 wide stores 1280.
    this->width = std::min(w, (int)nGfxServer2::Instance()->GetDisplayMode().GetWidth());
}

void
OffscreenRendererBase::SetHeight(int h)
{
    n_assert(h > 0);
    this->height = std::min(h, (int)nGfxServer2::Instance()->GetDisplayMode().GetHeight());
}

void
OffscreenRendererBase::SetFormat(int f)
{
    // Block-compressed textures cannot serve as render targets, so the DXT formats are stopped
    // here and not at Open.
    n_assert((f != nTexture2::DXT1) && (f != nTexture2::DXT2) && (f != nTexture2::DXT3) && (f != nTexture2::DXT4) && (f != nTexture2::DXT5));
    this->format = f;
}

void
OffscreenRendererBase::SetPassClearColor(const nString& pass, const vector4& color)
{
    if (this->passClearColors.Contains(pass))
    {
        this->passClearColors[pass] = color;
    }
    else
    {
        this->passClearColors.Add(pass, color);
    }
}

void
OffscreenRendererBase::SetPassEnabled(const nString& pass, bool enabled)
{
    // Adding a new pass between BeginRender and EndRender would break the size match that
    // EndRender asserts; replacing the flag of a known pass keeps it.
    if (this->passEnabledFlags.Contains(pass))
    {
        this->passEnabledFlags[pass] = enabled;
    }
    else
    {
        this->passEnabledFlags.Add(pass, enabled);
    }
}

nTexture2*
OffscreenRendererBase::GetRenderTarget() const
{
    return this->renderTarget.isvalid() ? this->renderTarget.get() : nullptr;
}

bool
OffscreenRendererBase::NeedsRefresh() const
{
    // May be asked only while open. EndRender sets the state to Valid, so the answer then stays
    // false until the texture is lost or emptied.
    n_assert(this->renderTarget.isvalid());
    const nResource::State state = this->renderTarget->GetState();
    return (nResource::Lost == state) || (nResource::Empty == state);
}

void
OffscreenRendererBase::Open()
{
    n_assert(!this->isOpen);
    this->renderTarget = nGfxServer2::Instance()->NewRenderTarget(
        this->name, this->width, this->height, this->format, nTexture2::RenderTargetColor | nTexture2::CreateEmpty, false);
    n_assert(this->renderTarget.isvalid());
    // Set only once the target exists, since the other methods take isOpen as proof of a usable
    // texture.
    this->isOpen = true;
}

void
OffscreenRendererBase::Close()
{
    n_assert(this->isOpen);
    this->renderTarget->Release();
    this->renderTarget.invalidate();
    this->isOpen = false;
}

void
OffscreenRendererBase::Render()
{
    n_assert(this->IsOpen());
}

nRpSection&
OffscreenRendererBase::GetSection() const
{
    nRenderPath2& renderPath = nSceneServer::Instance()->GetRenderPath();
    // Looked up by name on each call, so sectionName must stay the same from BeginRender to
    // EndRender; otherwise the old values would go into a different section.
    const int sectionIndex = renderPath.FindSectionIndex(this->sectionName);
    if (-1 == sectionIndex)
    {
        n_error("OffscreenRendererBase: invalid render path section '%s'!", this->sectionName.Get());
    }
    return renderPath.GetSection(sectionIndex);
}

void
OffscreenRendererBase::SaveCamera()
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    this->camera = gfx->GetCamera();
    this->savedView = gfx->GetTransform(nGfxServer2::View);
    this->savedProjection = gfx->GetTransform(nGfxServer2::Projection);
}

void
OffscreenRendererBase::RestoreCamera()
{
    nGfxServer2* gfx = nGfxServer2::Instance();
    gfx->SetCamera(this->camera);
    // The matrices follow the camera, so the saved ones hold whatever SetCamera does to them.
    gfx->SetTransform(nGfxServer2::View, this->savedView);
    gfx->SetTransform(nGfxServer2::Projection, this->savedProjection);
}

void
OffscreenRendererBase::BeginRender()
{
    // Saved before anything is redirected, while the device still has the caller's camera and
    // matrices.
    this->SaveCamera();
    nRpSection& section = this->GetSection();
    section.SetRenderTargetOverride(section.GetMainRenderTarget(), this->renderTarget.get());

    this->passEnabledRestoreFlags.Reset();
    // The old flags are appended in the dictionary's order, so entry i of both containers belongs
    // to the same pass. If the first pass was enabled and is to be off, true is stored at index 0
    // and false is set.
    for (IndexT i = 0; i < this->passEnabledFlags.Size(); i++)
    {
        const int passIndex = section.FindPassIndex(this->passEnabledFlags.KeyAtIndex(i));
        if (-1 != passIndex)
        {
            nRpPass& pass = section.GetPass(passIndex);
            this->passEnabledRestoreFlags.Append(pass.GetEnabled());
            pass.SetEnabled(this->passEnabledFlags.ValueAtIndex(i));
        }
    }
    // Holds only if the section has each pass named in passEnabledFlags: two names with one
    // unknown give 2 against 1 and stop here. An unknown name among the clear colours is just
    // skipped.
    n_assert(this->passEnabledFlags.Size() == this->passEnabledRestoreFlags.Size());

    for (IndexT i = 0; i < this->passClearColors.Size(); i++)
    {
        const nString& passName = this->passClearColors.KeyAtIndex(i);
        const int passIndex = section.FindPassIndex(passName);
        if (-1 != passIndex)
        {
            nRpPass& pass = section.GetPass(passIndex);
            // Entries remain from earlier renders, so an existing one is overwritten with the
            // pass's present colour.
            if (this->savedClearColors.Contains(passName))
            {
                this->savedClearColors[passName] = pass.GetClearColor();
            }
            else
            {
                this->savedClearColors.Add(passName, pass.GetClearColor());
            }
            pass.SetClearColor(this->passClearColors.ValueAtIndex(i));
        }
    }

    nSceneServer* sceneServer = nSceneServer::Instance();
    this->savedSectionName = sceneServer->GetRenderPathSection();
    sceneServer->SetRenderPathSection(this->sectionName);
}

void
OffscreenRendererBase::EndRender()
{
    nRpSection& section = this->GetSection();
    for (IndexT i = 0; i < this->savedClearColors.Size(); i++)
    {
        // Found by name and not by position, so the saved colours need not line up with
        // passClearColors.
        const int passIndex = section.FindPassIndex(this->savedClearColors.KeyAtIndex(i));
        if (-1 != passIndex)
        {
            section.GetPass(passIndex).SetClearColor(this->savedClearColors.ValueAtIndex(i));
        }
    }
    section.ClearRenderTargetOverrides();
    nSceneServer::Instance()->SetRenderPathSection(this->savedSectionName);

    n_assert(this->passEnabledFlags.Size() == this->passEnabledRestoreFlags.Size());
    for (IndexT i = 0; i < this->passEnabledFlags.Size(); i++)
    {
        const int passIndex = section.FindPassIndex(this->passEnabledFlags.KeyAtIndex(i));
        if (-1 != passIndex)
        {
            // Index i is valid here because of the size check above and the unchanged order of the
            // dictionary.
            section.GetPass(passIndex).SetEnabled(this->passEnabledRestoreFlags[i]);
        }
    }
    this->passEnabledRestoreFlags.Reset();

    this->RestoreCamera();
    this->renderTarget->SetState(nResource::Valid);
}
} // namespace Graphics
