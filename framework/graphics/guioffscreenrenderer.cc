//------------------------------------------------------------------------------
//  graphics/guioffscreenrenderer.cc
//------------------------------------------------------------------------------
#include "graphics/guioffscreenrenderer.h"
#include "gfx2/ngfxserver2.h"
#include "scene/nsceneserver.h"

namespace Graphics
{
// Draws a queued list of entities through the scene server and then forgets it. SetEntities or
// AddEntity fills the list; Render goes through the base class's Render and BeginRender, has each
// entity hand over its render context between BeginScene and EndScene, draws, and finishes in
// EndRender, which empties the list.
FrameworkImplementClass(Graphics::GuiOffscreenRenderer, Graphics::OffscreenRendererBase);

GuiOffscreenRenderer::GuiOffscreenRenderer()
{
}

GuiOffscreenRenderer::~GuiOffscreenRenderer()
{
    if (this->isOpen)
    {
        this->Close();
    }
}

void
GuiOffscreenRenderer::AddEntity(Entity* entity)
{
    n_assert(0 != entity);
    this->entities.Append(entity);
}

void
GuiOffscreenRenderer::Render()
{
    OffscreenRendererBase::Render();
    this->BeginRender();
    nGfxServer2* gfx = nGfxServer2::Instance();
    nSceneServer* sceneServer = nSceneServer::Instance();
    // the scene server's view becomes the inverse of the projection it is given as the viewer
    const matrix44 viewer = gfx->GetCamera().GetProjection();
    if (sceneServer->BeginScene(viewer))
    {
        for (IndexT i = 0; i < this->entities.Size(); i++)
        {
            this->entities[i]->Render();
        }
        sceneServer->EndScene();
        sceneServer->RenderScene();
        gfx->EndScene();
        gfx->EndFrame();
    }
    // Runs even when BeginScene returned false, so the list is emptied in that case too, without
    // having been drawn.
    this->EndRender();
}

void
GuiOffscreenRenderer::EndRender()
{
    OffscreenRendererBase::EndRender();
    this->entities.Clear();
}
} // namespace Graphics
