#pragma once
//------------------------------------------------------------------------------
//  Gfx::GLFramebufferCache
//
//  Framebuffer objects by their (colour, depth-stencil) surface pair, made
//  on first use and dropped when either surface goes away.
//------------------------------------------------------------------------------
#include <cstdint>
#include <vector>

namespace Gfx
{
class GLSurface;
class Resource;

class GLFramebufferCache
{
public:
    ~GLFramebufferCache();

    /// the framebuffer of a pair (either may be null); 0 when it is incomplete
    uint32_t Get(GLSurface* color, GLSurface* depth);
    /// drop the framebuffers that use an object
    void Forget(const Resource* resource);
    /// drop every framebuffer
    void Clear();

private:
    struct Entry
    {
        GLSurface* color;
        GLSurface* depth;
        uint32_t framebuffer;
    };

    /// make and check a framebuffer for a pair
    static uint32_t Create(GLSurface* color, GLSurface* depth);
    /// attach a surface at an attachment point
    static void Attach(uint32_t attachment, GLSurface* surface);

    std::vector<Entry> entries;
};
} // namespace Gfx
