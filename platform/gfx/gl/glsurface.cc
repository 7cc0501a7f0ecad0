//------------------------------------------------------------------------------
//  gfx/gl/glsurface.cc
//------------------------------------------------------------------------------
#include "gfx/gl/glsurface.h"
#include "gfx/check.h"
#include "gfx/gl/glformat.h"
#include "gfx/gl/glheaders.h"
#include "gfx/gl/gltexture.h"

namespace Gfx
{
//------------------------------------------------------------------------------
GLSurface::GLSurface(Device* device, const SurfaceDesc& desc, GLTexture* texture, uint32_t face, uint32_t level) :
    Surface(device, desc),
    kind(TextureLevel),
    texture(texture),
    face(face),
    level(level),
    renderbuffer(0),
    locked(false)
{
    // Paired with the Release in the destructor, so the texture outlives each surface made from
    // it.
    this->texture->AddRef();
}

//------------------------------------------------------------------------------
GLSurface::GLSurface(Device* device, const SurfaceDesc& desc) :
    Surface(device, desc),
    kind((desc.usage & (UsageRenderTarget | UsageDepthStencil)) ? Renderbuffer : Memory),
    texture(nullptr),
    face(0),
    level(0),
    renderbuffer(0),
    locked(false)
{
    // Renderbuffers own GL storage and leave memory null; plain surfaces own memory and leave
    // renderbuffer 0. The destructor and the lock methods depend on this split.
    if (Memory == this->kind)
    {
        // calloc leaves large blocks as untouched zero pages, where filling a vector would write them all
        const size_t bytes = RowPitch(desc.format, desc.width) * RowCount(desc.format, desc.height);
        // calloc may return null for 0 bytes, which would trip the assert, so an empty surface
        // still asks for one byte.
        this->memory.reset(static_cast<uint8_t*>(std::calloc(bytes > 0 ? bytes : 1, 1)));
        gfx_assert(this->memory);
        return;
    }
    glGenRenderbuffers(1, &this->renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, this->renderbuffer);
    // The result of Find is used without a null test, so callers must pass a format that the table
    // knows.
    uint32_t internalFormat = GLFormat::Find(desc.format)->internalFormat;
    // Types 0 and 1 both get single-sampled storage; from 2 up the value is passed to GL as the
    // sample count.
    if (desc.multiSampleType > 1)
    {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, desc.multiSampleType, internalFormat, desc.width, desc.height);
    }
    else
    {
        glRenderbufferStorage(GL_RENDERBUFFER, internalFormat, desc.width, desc.height);
    }
}

//------------------------------------------------------------------------------
GLSurface::~GLSurface()
{
    // Only level surfaces hold a texture. The plain pixels need no step here, as the unique_ptr
    // frees them through FreeMemory.
    if (this->texture)
    {
        this->texture->Release();
    }
    if (this->renderbuffer)
    {
        glDeleteRenderbuffers(1, &this->renderbuffer);
    }
}

//------------------------------------------------------------------------------
Result
GLSurface::LockRect(LockedRect* lockedRect, uint32_t flags)
{
    // The texture keeps the lock state of its levels, so two surfaces on the same level share one
    // lock and the locked member here stays unused for them.
    if ((TextureLevel == this->kind) && this->texture->IsLockable())
    {
        return this->texture->LockRect(this->face, this->level, lockedRect, flags);
    }
    // Renderbuffers and levels of textures that do not lock end here with InvalidCall, as does a
    // second lock of a plain surface. lockedRect is then left untouched.
    if ((Memory != this->kind) || this->locked)
    {
        return InvalidCall;
    }
    this->locked = true;
    lockedRect->pitch = (int32_t)RowPitch(this->GetDesc().format, this->GetDesc().width);
    // This points at the surface's own pixels, not a copy, so writes take effect at once and flags
    // play no part.
    lockedRect->bits = this->memory.get();
    return Ok;
}

//------------------------------------------------------------------------------
Result
GLSurface::UnlockRect()
{
    // Takes the same branch as LockRect, so the unlock reaches the object that recorded the lock.
    if ((TextureLevel == this->kind) && this->texture->IsLockable())
    {
        return this->texture->UnlockRect(this->face, this->level);
    }
    // An unlock without a matching lock is refused.
    if ((Memory != this->kind) || !this->locked)
    {
        return InvalidCall;
    }
    this->locked = false;
    return Ok;
}

//------------------------------------------------------------------------------
GLSurface::Kind
GLSurface::GetKind() const
{
    return this->kind;
}

//------------------------------------------------------------------------------
GLTexture*
GLSurface::GetTexture() const
{
    return this->texture;
}

//------------------------------------------------------------------------------
uint32_t
GLSurface::GetFace() const
{
    return this->face;
}

//------------------------------------------------------------------------------
uint32_t
GLSurface::GetLevel() const
{
    return this->level;
}

//------------------------------------------------------------------------------
uint32_t
GLSurface::GetRenderbuffer() const
{
    return this->renderbuffer;
}

//------------------------------------------------------------------------------
uint8_t*
GLSurface::GetMemory()
{
    // Null unless the kind is Memory.
    return this->memory.get();
}

//------------------------------------------------------------------------------
bool
GLSurface::IsAttachable() const
{
    // Both texture levels and renderbuffers are GL images that a framebuffer can take; main memory
    // is not.
    return Memory != this->kind;
}
} // namespace Gfx
