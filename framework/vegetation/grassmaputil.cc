//------------------------------------------------------------------------------
//  vegetation/grassmaputil.cc
//------------------------------------------------------------------------------
#include "vegetation/grassmaputil.h"
#include "gfx2/ncamera2.h"
#include "gfx2/ngfxserver2.h"
#include "vegetation/grassrenderer.h"

#include <numbers>

namespace Vegetation
{
// Creates the surfaces and renderers that terrain maps need and draws the terrain into them from
// above. A surface from NewPlainSurface is loaded but empty, and its holder unloads and releases
// it; a renderer from NewRenderer is already open, and its holder closes it. RenderFromAbove
// borrows such a renderer for one picture and leaves its entity list empty.
nTexture2*
GrassMapUtil::NewPlainSurface(const char* name, nTexture2::Format format, int size)
{
    nTexture2* tex = nGfxServer2::Instance()->NewTexture(name);
    // Type, usage, format and size have to be set before Load, so the name must not belong to a
    // texture that is already loaded.
    n_assert(tex && (!tex->IsLoaded()));
    tex->SetType(nTexture2::TEXTURE_PLAINSURFACE);
    tex->SetUsage(nTexture2::CreateEmpty);
    tex->SetFormat(format);
    tex->SetWidth((ushort)size);
    tex->SetHeight((ushort)size);
    tex->Load();
    return tex;
}

Ptr<Graphics::OffscreenEntityRenderer>
GrassMapUtil::NewRenderer(const char* name, const char* section, int width, int height, nTexture2::Format format)
{
    Ptr<Graphics::OffscreenEntityRenderer> renderer = Graphics::OffscreenEntityRenderer::Create();
    renderer->SetName(name);
    renderer->SetSectionName(section);
    renderer->SetWidth(width);
    renderer->SetHeight(height);
    renderer->SetFormat(format);
    renderer->Open();
    return renderer;
}

void
GrassMapUtil::RenderFromAbove(Graphics::OffscreenEntityRenderer* renderer, const vector3& position, float extent)
{
    nCamera2 camera;
    camera.SetType(nCamera2::Orthogonal);
    camera.SetWidth(extent);
    camera.SetHeight(extent);
    camera.SetNearPlane(0.1f);
    camera.SetFarPlane(200.0f);
    matrix44 transform;
    // Rotating before translating turns the camera in place; the other way round, the position
    // would be rotated about the origin as well.
    transform.RotateX(-90.0f * std::numbers::pi_v<float> / 180.0f);
    transform.Translate(position);
    Graphics::CameraEntity* cameraEntity = renderer->GetCameraEntity();
    cameraEntity->SetTransform(transform);
    cameraEntity->SetCamera(camera);
    const Util::Dictionary<nString, Ptr<Graphics::Entity>>& entities = GrassRenderer::Instance()->GetGraphicsEntities();
    for (int i = 0; i < entities.Size(); i++)
    {
        Graphics::Entity* entity = entities.ValueAtIndex(i).GetRaw();
        // The clip test uses the camera entity, so its transform and camera must be set before
        // this loop.
        if (Graphics::Entity::Outside != cameraEntity->GetBoxClipStatus(entity->GetBox()))
        {
            renderer->AddEntity(entity, false);
        }
    }
    renderer->Render();
    // The renderer is reused for the next cell, whose entities are gathered afresh.
    renderer->RemoveAllEntities(false);
}
} // namespace Vegetation
