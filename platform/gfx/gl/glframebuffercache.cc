//------------------------------------------------------------------------------
//  gfx/gl/glframebuffercache.cc
//------------------------------------------------------------------------------
#include "gfx/gl/glframebuffercache.h"
#include "gfx/check.h"
#include "gfx/gl/glformat.h"
#include "gfx/gl/glheaders.h"
#include "gfx/gl/glsurface.h"
#include "gfx/gl/gltexture.h"

#include <cstdio>

namespace Gfx
{
//------------------------------------------------------------------------------
GLFramebufferCache::~GLFramebufferCache()
{
    // The destructor frees nothing and only checks that the entries are gone. Deleting
    // framebuffers needs the current context, so the owner calls Clear while it still has one.
    gfx_assert(this->entries.empty());
}

//------------------------------------------------------------------------------
uint32_t
GLFramebufferCache::Get(GLSurface* color, GLSurface* depth)
{
    for (const Entry& e : this->entries)
    {
        // Surfaces are compared by address and null matches only null, so (A, null) and (A, D) are
        // two entries. As a new surface may reuse an old address, Forget has to run when a surface
        // goes away.
        if ((e.color == color) && (e.depth == depth))
        {
            return e.framebuffer;
        }
    }
    // A miss leaves the new framebuffer bound, while a hit changes no binding, so callers must
    // bind the result themselves.
    uint32_t framebuffer = Create(color, depth);
    // A failed pair is not stored, so asking for it again repeats the attempt and the message.
    if (framebuffer)
    {
        this->entries.push_back(Entry{color, depth, framebuffer});
    }
    return framebuffer;
}

//------------------------------------------------------------------------------
void
GLFramebufferCache::Forget(const Resource* resource)
{
    // One surface may be part of several pairs, so the search goes on after a match.
    for (size_t i = 0; i < this->entries.size();)
    {
        const Entry& e = this->entries[i];
        // Both sides are compared as Resource pointers. The argument must not be null, as it would
        // match pairs with an empty side.
        if ((static_cast<const Resource*>(e.color) == resource) || (static_cast<const Resource*>(e.depth) == resource))
        {
            glDeleteFramebuffers(1, &e.framebuffer);
            // The last entry fills the gap and i stays put so that it is checked too: removing A
            // from A, B, C gives C, B, and C is next. The delete comes first because e refers to
            // this slot.
            this->entries[i] = this->entries.back();
            this->entries.pop_back();
        }
        else
        {
            i++;
        }
    }
}

//------------------------------------------------------------------------------
void
GLFramebufferCache::Clear()
{
    for (const Entry& e : this->entries)
    {
        glDeleteFramebuffers(1, &e.framebuffer);
    }
    this->entries.clear();
}

//------------------------------------------------------------------------------
uint32_t
GLFramebufferCache::Create(GLSurface* color, GLSurface* depth)
{
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (color)
    {
        Attach(GL_COLOR_ATTACHMENT0, color);
    }
    else
    {
        // A new framebuffer draws to colour attachment 0 by default, and with nothing attached
        // there OpenGL 3.3 calls it incomplete. The setting is stored in the framebuffer, so once
        // is enough.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    if (depth)
    {
        // Only D24S8 carries stencil bits, so it fills both attachment points; the other depth
        // formats fill depth alone.
        Attach(FmtD24S8 == depth->GetDesc().format ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT, depth);
    }
    // A pair of two nulls also fails here, as a framebuffer without attachments is incomplete.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (GL_FRAMEBUFFER_COMPLETE != status)
    {
        std::fprintf(stderr, "Gfx::GLFramebufferCache: incomplete framebuffer (0x%x) for formats %u and %u\n", status, color ? (uint32_t)color->GetDesc().format : 0, depth ? (uint32_t)depth->GetDesc().format : 0);
        glDeleteFramebuffers(1, &framebuffer);
        return 0;
    }
    return framebuffer;
}

//------------------------------------------------------------------------------
void
GLFramebufferCache::Attach(uint32_t attachment, GLSurface* surface)
{
    if (GLSurface::TextureLevel == surface->GetKind())
    {
        GLTexture* texture = surface->GetTexture();
        // Face and level are part of the attachment, so each mip level or cube face drawn to needs
        // its own surface and framebuffer.
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, texture->GetFaceTarget(surface->GetFace()), texture->GetName(), surface->GetLevel());
    }
    else
    {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, surface->GetRenderbuffer());
    }
}
} // namespace Gfx
