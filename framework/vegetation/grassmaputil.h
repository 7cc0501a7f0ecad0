#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassMapUtil
//
//  What the height and ground maps share: creating their system-memory
//  surfaces and off-screen renderers, and rendering the grass renderer's
//  terrain entities straight down through an orthogonal camera.
//------------------------------------------------------------------------------
#include "gfx2/ntexture2.h"
#include "graphics/offscreenentityrenderer.h"
#include "mathlib/vector3.h"

namespace Vegetation
{
class GrassMapUtil
{
public:
    /// a loaded, empty plain surface of a square size
    static nTexture2* NewPlainSurface(const char* name, nTexture2::Format format, int size);
    /// an open off-screen entity renderer
    static Ptr<Graphics::OffscreenEntityRenderer> NewRenderer(const char* name, const char* section, int width, int height, nTexture2::Format format);
    /// render the terrain entities the camera sees, looking down from a position over a square extent
    static void RenderFromAbove(Graphics::OffscreenEntityRenderer* renderer, const vector3& position, float extent);
};
} // namespace Vegetation
