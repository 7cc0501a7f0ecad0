//------------------------------------------------------------------------------
//  gfx2/nd3d9server_resource.cc
//
//  The device's resource factories: shared resources by name from the
//  resource server, and render targets created on first use.
//------------------------------------------------------------------------------
#include "gfx2/nd3d9server.h"
#include "core/debug.h"
#include "gfx2/nd3d9occlusionquery.h"
#include "gfx2/nfont2.h"
#include "gfx2/nmesh2.h"
#include "gfx2/nshader2.h"
#include "gfx2/ntexture2.h"
#include "resource/nresourceserver.h"

// Asks the resource server for meshes, textures, shaders and fonts by class and name, and builds
// render targets on top of the texture path. Loading is left to the caller except in
// NewRenderTarget(), which describes the texture, loads it and returns null on failure. Since
// targets come from NewTexture(), they share their names with ordinary textures.
nMesh2*
nD3D9Server::NewMesh(const nString& rsrcName)
{
    return static_cast<nMesh2*>(nResourceServer::Instance()->NewResource("nd3d9mesh", rsrcName, nResource::Mesh));
}

nTexture2*
nD3D9Server::NewTexture(const nString& rsrcName)
{
    return static_cast<nTexture2*>(nResourceServer::Instance()->NewResource("nd3d9texture", rsrcName, nResource::Texture));
}

nShader2*
nD3D9Server::NewShader(const nString& rsrcName)
{
    return static_cast<nShader2*>(nResourceServer::Instance()->NewResource("nd3d9shader", rsrcName, nResource::Shader));
}

nFont2*
nD3D9Server::NewFont(const nString& rsrcName, const nFontDesc& fontDesc)
{
    nFont2* font = static_cast<nFont2*>(nResourceServer::Instance()->NewResource("nd3d9font", rsrcName, nResource::Font));
    n_assert(font);
    // Set on every call, so a second request that gets the same font back also replaces its
    // descriptor.
    font->SetFontDesc(fontDesc);
    return font;
}

nTexture2*
nD3D9Server::NewRenderTarget(const nString& rsrcName, int width, int height, int format, int usageFlags, bool multisampled)
{
    nTexture2* renderTarget = this->NewTexture(rsrcName);
    n_assert(renderTarget);
    // A loaded target comes back as it is and the other arguments are ignored: asking for 512 by
    // 512 under the name of a loaded 256 by 256 target returns the 256 one.
    if (renderTarget->IsLoaded())
    {
        return renderTarget;
    }
    n_assert(0 != (usageFlags & (nTexture2::RenderTargetColor | nTexture2::CreateEmpty)));
    // Everything that shapes the surface must be set before Load(). Usage and size are narrowed to
    // ushort, so they have to stay at or below 65535.
    renderTarget->SetUsage((ushort)usageFlags);
    renderTarget->SetWidth((ushort)width);
    renderTarget->SetHeight((ushort)height);
    renderTarget->SetDepth(1);
    renderTarget->SetFormat((nTexture2::Format)format);
    renderTarget->SetType(nTexture2::TEXTURE_2D);
    renderTarget->SetUseMultiSampling(multisampled);
    if (!renderTarget->Load())
    {
        // Gives back the reference taken by NewTexture(), so a caller that gets null has nothing
        // to release.
        renderTarget->Release();
        return nullptr;
    }
    return renderTarget;
}

nOcclusionQuery*
nD3D9Server::NewOcclusionQuery()
{
    return new nD3D9OcclusionQuery();
}
