//------------------------------------------------------------------------------
//  graphics/offscreenlevelrenderer.cc
//------------------------------------------------------------------------------
#include "graphics/offscreenlevelrenderer.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/level.h"
#include "graphics/server.h"

namespace Graphics
{
// Swaps its own camera entity into the server's current level, lets the level draw itself, then
// puts the level's camera back. The swap happens inside the base class's BeginRender and
// EndRender, so the level's output lands in the texture.
FrameworkImplementClass(Graphics::OffscreenLevelRenderer, Graphics::OffscreenRendererBase);

OffscreenLevelRenderer::OffscreenLevelRenderer()
{
}

OffscreenLevelRenderer::~OffscreenLevelRenderer()
{
    // Closed here because the base destructor can no longer reach this class's Close.
    if (this->isOpen)
    {
        this->Close();
    }
}

void
OffscreenLevelRenderer::Open()
{
    OffscreenRendererBase::Open();
    this->cameraEntity = CameraEntity::Create();
}

void
OffscreenLevelRenderer::Close()
{
    this->cameraEntity = nullptr;
    OffscreenRendererBase::Close();
}

void
OffscreenLevelRenderer::Render()
{
    OffscreenRendererBase::Render();
    this->BeginRender();
    Level* level = Server::Instance()->GetLevel();
    // A current level is a precondition of Render; there is no fallback without one.
    n_assert(0 != level);
    // held: the level lets go of its camera while the renderer's stands in
    Ptr<CameraEntity> levelCamera = level->GetCamera();
    if (this->cameraEntity.isvalid())
    {
        level->SetCamera(this->cameraEntity);
    }
    if (level->BeginRender())
    {
        level->Render();
        level->EndRender();
        nGfxServer2* gfx = nGfxServer2::Instance();
        gfx->EndScene();
        gfx->EndFrame();
    }
    level->SetCamera(levelCamera.GetRaw());
    this->EndRender();
}
} // namespace Graphics
