#pragma once
//------------------------------------------------------------------------------
//  Gfx::GLSurface
//
//  A surface of the GL backend: a level of a GL texture (kept alive by the
//  surface), a renderbuffer (render targets, multisampled or not, and
//  depth-stencil surfaces) or plain pixels in main memory. The plain
//  pixels start as zero pages the system maps in only when they are
//  touched, so a surface kept for rare reads costs no memory until used.
//------------------------------------------------------------------------------
#include "gfx/surface.h"

#include <cstdlib>
#include <memory>

namespace Gfx
{
class GLTexture;

class GLSurface : public Surface
{
public:
    enum Kind
    {
        TextureLevel,
        Renderbuffer,
        Memory,
    };

    /// a level of a texture
    GLSurface(Device* device, const SurfaceDesc& desc, GLTexture* texture, uint32_t face, uint32_t level);
    /// a renderbuffer or a plain surface, by the desc's usage
    GLSurface(Device* device, const SurfaceDesc& desc);
    ~GLSurface() override;

    Result LockRect(LockedRect* locked, uint32_t flags) override;
    Result UnlockRect() override;

    Kind GetKind() const;
    /// the texture of a level surface
    GLTexture* GetTexture() const;
    uint32_t GetFace() const;
    uint32_t GetLevel() const;
    /// the renderbuffer object
    uint32_t GetRenderbuffer() const;
    /// the pixels of a plain surface, top row first
    uint8_t* GetMemory();
    /// true when the surface attaches to a framebuffer
    bool IsAttachable() const;

private:
    struct FreeMemory
    {
        void operator()(uint8_t* bytes) const { std::free(bytes); }
    };

    Kind kind;
    GLTexture* texture;
    uint32_t face;
    uint32_t level;
    uint32_t renderbuffer;
    std::unique_ptr<uint8_t, FreeMemory> memory;
    bool locked;
};
} // namespace Gfx
