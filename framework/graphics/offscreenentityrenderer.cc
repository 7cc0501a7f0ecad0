//------------------------------------------------------------------------------
//  graphics/offscreenentityrenderer.cc
//------------------------------------------------------------------------------
#include "graphics/offscreenentityrenderer.h"
#include "gfx2/ngfxserver2.h"
#include "scene/nsceneserver.h"

namespace Graphics
{
// Draws hand-picked entities by building the camera, light and entity links itself for each Render
// and clearing them afterwards, so no link from one render carries into the next. Render puts this
// work between the base class's BeginRender and EndRender. Both arrays hold references, which
// keeps an entity alive from its Add call to its Remove call. An owner opens the renderer, places
// the camera entity and then renders; Close lets go of everything that was added.
FrameworkImplementClass(Graphics::OffscreenEntityRenderer, Graphics::OffscreenRendererBase);

OffscreenEntityRenderer::OffscreenEntityRenderer()
{
}

OffscreenEntityRenderer::~OffscreenEntityRenderer()
{
    // Once the base destructor runs, virtual calls no longer reach this class, so Close is called
    // here to let go of the lights and entities. It clears isOpen, and the base destructor then
    // has nothing left to close.
    if (this->isOpen)
    {
        this->Close();
    }
}

void
OffscreenEntityRenderer::Open()
{
    OffscreenRendererBase::Open();
    this->cameraEntity = CameraEntity::Create();
}

void
OffscreenEntityRenderer::Close()
{
    this->cameraEntity = nullptr;
    this->RemoveAllLights();
    this->RemoveAllEntities(true);
    OffscreenRendererBase::Close();
}

void
OffscreenEntityRenderer::AddEntity(Entity* entity, bool activate)
{
    n_assert(0 != entity);
    // An entity may be listed only once. RemoveEntity relies on this, as it erases a single index.
    n_assert(-1 == this->graphicsEntities.FindIndex(entity));
    this->graphicsEntities.Append(entity);
    if (activate && (0 == entity->GetCell()))
    {
        entity->OnActivate();
    }
}

void
OffscreenEntityRenderer::RemoveEntity(Entity* entity, bool deactivate)
{
    n_assert(0 != entity);
    const IndexT index = this->graphicsEntities.FindIndex(entity);
    n_assert(-1 != index);
    if (deactivate && (0 == entity->GetCell()))
    {
        entity->OnDeactivate();
    }
    // Erased last, because the array may hold the final reference and OnDeactivate still needs the
    // object.
    this->graphicsEntities.EraseIndex(index);
}

void
OffscreenEntityRenderer::RemoveAllEntities(bool deactivate)
{
    // RemoveEntity shrinks the array, so walking from the end keeps the remaining indices valid:
    // three entries go in the order 2, 1, 0.
    for (IndexT i = this->graphicsEntities.Size() - 1; i >= 0; i--)
    {
        this->RemoveEntity(this->graphicsEntities[i], deactivate);
    }
}

void
OffscreenEntityRenderer::AddLight(LightEntity* light)
{
    n_assert(0 != light);
    n_assert(-1 == this->lightEntities.FindIndex(light));
    this->lightEntities.Append(light);
    if (0 == light->GetCell())
    {
        light->OnActivate();
    }
}

void
OffscreenEntityRenderer::RemoveLight(LightEntity* light)
{
    n_assert(0 != light);
    const IndexT index = this->lightEntities.FindIndex(light);
    n_assert(-1 != index);
    if (0 == light->GetCell())
    {
        light->OnDeactivate();
    }
    this->lightEntities.EraseIndex(index);
}

void
OffscreenEntityRenderer::RemoveAllLights()
{
    for (IndexT i = this->lightEntities.Size() - 1; i >= 0; i--)
    {
        this->RemoveLight(this->lightEntities[i]);
    }
}

void
OffscreenEntityRenderer::LinkEntities()
{
    CameraEntity* camera = this->cameraEntity;
    // Lights are linked whatever their visible state, unlike the entities below.
    for (IndexT i = 0; i < this->lightEntities.Size(); i++)
    {
        LightEntity* light = this->lightEntities[i];
        camera->AddLink(Entity::CameraLink, light);
        light->AddLink(Entity::CameraLink, camera);
        light->GetRenderContext().SetFlag(nRenderContext::ShapeVisible, true);
    }
    for (IndexT i = 0; i < this->graphicsEntities.Size(); i++)
    {
        Entity* entity = this->graphicsEntities[i];
        if (entity->GetVisible())
        {
            camera->AddLink(Entity::CameraLink, entity);
            entity->AddLink(Entity::CameraLink, camera);
            entity->GetRenderContext().SetFlag(nRenderContext::ShapeVisible, true);
        }
    }
    // Each light is paired with each visible entity, without a range test. Two lights and three
    // entities, one of them hidden, give 2 × 2 = 4 pairs and 8 AddLink calls, one from either
    // side.
    for (IndexT i = 0; i < this->lightEntities.Size(); i++)
    {
        LightEntity* light = this->lightEntities[i];
        for (IndexT j = 0; j < this->graphicsEntities.Size(); j++)
        {
            Entity* entity = this->graphicsEntities[j];
            if (entity->GetVisible())
            {
                light->AddLink(Entity::LightLink, entity);
                entity->AddLink(Entity::LightLink, light);
            }
        }
    }
}

void
OffscreenEntityRenderer::ClearLinks()
{
    this->cameraEntity->ClearLinks(Entity::CameraLink);
    this->cameraEntity->ClearLinks(Entity::LightLink);
    for (IndexT i = 0; i < this->lightEntities.Size(); i++)
    {
        this->lightEntities[i]->ClearLinks(Entity::CameraLink);
        this->lightEntities[i]->ClearLinks(Entity::LightLink);
    }
    // Visibility is not asked here, so an entity hidden since LinkEntities still loses its links.
    for (IndexT i = 0; i < this->graphicsEntities.Size(); i++)
    {
        this->graphicsEntities[i]->ClearLinks(Entity::CameraLink);
        this->graphicsEntities[i]->ClearLinks(Entity::LightLink);
    }
}

void
OffscreenEntityRenderer::Render()
{
    OffscreenRendererBase::Render();
    this->BeginRender();
    this->LinkEntities();
    nSceneServer* sceneServer = nSceneServer::Instance();
    // When the scene server refuses the scene nothing is drawn, but the links are still cleared
    // and EndRender still undoes BeginRender.
    if (sceneServer->BeginScene(this->cameraEntity->GetTransform()))
    {
        this->cameraEntity->OnRenderBefore();
        this->cameraEntity->Render();
        sceneServer->EndScene();
        sceneServer->RenderScene();
        nGfxServer2* gfx = nGfxServer2::Instance();
        gfx->EndScene();
        gfx->EndFrame();
    }
    this->ClearLinks();
    this->EndRender();
}
} // namespace Graphics
