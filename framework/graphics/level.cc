//------------------------------------------------------------------------------
//  graphics/level.cc
//------------------------------------------------------------------------------
#include "graphics/level.h"
#include "forest2/treeserver.h"
#include "game/gametimesource.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/server.h"
#include "graphics/visibilityserver.h"
#include "scene/nsceneserver.h"

namespace Graphics
{
// Drives a level's frame and moves entities in and out of its cell tree. BeginRender gathers the
// links, Render then draws what the camera was linked with, and EndRender carries out the removals
// that have come due. A frame with overlays only uses BeginOverlayRender and RenderOverlays in
// place of the first two. Cameras go through AttachEntity and RemoveEntity like other entities, so
// a current camera needs a root cell.
FrameworkImplementClass(Graphics::Level, Foundation::RefCounted);

/// type masks of the link walks
static const int ShapeAndLightMask = (1 << Entity::Shape) | (1 << Entity::Light);
// Shape is 0 and Light is 1, so the mask above is 3 and this one is 1; neither has the Camera bit,
// 4.
static const int ShapeMask = (1 << Entity::Shape);

Level::Level() :
    delayedRemovals(0, 8)
{
    this->defaultCamera = CameraEntity::Create();
}

Level::~Level()
{
    // Comes first because the current camera has to leave the cell tree while the tree still
    // exists.
    this->SetRootCell(nullptr);
    this->delayedRemovals.Clear();
    this->curCamera = nullptr;
    this->defaultCamera = nullptr;
    this->rootCell = nullptr;
}

void
Level::SetRootCell(Cell* cell)
{
    if (this->rootCell.isvalid())
    {
        // The camera is taken out before the old tree is told that it leaves the level. With a
        // null cell the level then stays without a current camera.
        this->SetCamera(nullptr);
        this->rootCell->OnRemoveFromLevel();
    }
    this->rootCell = cell;
    if (this->rootCell.isvalid())
    {
        // The tree must be attached before the camera is set, since SetCamera inserts the camera
        // into it. A camera chosen for the previous tree is not carried over.
        this->rootCell->OnAttachToLevel(this);
        this->SetCamera(this->defaultCamera);
    }
}

void
Level::SetCamera(CameraEntity* camera)
{
    if (this->curCamera.isvalid())
    {
        this->RemoveEntity(this->curCamera);
    }
    this->curCamera = camera;
    if (this->curCamera.isvalid())
    {
        this->AttachEntity(this->curCamera);
    }
}

//------------------------------------------------------------------------------
//  Entities
//------------------------------------------------------------------------------
void
Level::AttachEntity(Entity* entity)
{
    if (entity->IsActive())
    {
        return;
    }
    n_assert(this->rootCell != 0);
    // Activation precedes insertion, and RemoveEntity undoes the two in reverse order. An entity
    // that is already active returns above and keeps its cell.
    entity->OnActivate();
    this->rootCell->InsertEntity(entity);
}

void
Level::RemoveEntity(Entity* entity)
{
    if (!entity->IsActive())
    {
        return;
    }
    // the cell may hold the last reference
    Ptr<Entity> keep(entity);
    if (entity->GetCell())
    {
        entity->GetCell()->RemoveEntity(entity);
    }
    entity->OnDeactivate();
}

void
Level::RemoveEntityDelayed(Entity* entity, double delay)
{
    n_assert(entity);
    if (0.0 == delay)
    {
        this->RemoveEntity(entity);
    }
    else if (entity->IsActive())
    {
        // The entry holds a reference, so the entity lives at least until its removal is due.
        // Queuing it twice is allowed: the second removal finds it inactive and does nothing.
        DelayedRemoval removal;
        removal.requestTime = Game::GameTimeSource::Instance()->GetTime();
        removal.delay = delay;
        removal.entity = entity;
        this->delayedRemovals.Append(removal);
    }
}

//------------------------------------------------------------------------------
//  The frame
//------------------------------------------------------------------------------
bool
Level::BeginRender()
{
    n_assert(this->rootCell != 0);
    n_assert(this->curCamera != 0);
    CameraEntity* camera = this->curCamera;
    // AddLink appends, so last frame's links have to go before new ones are gathered.
    this->rootCell->ClearLinks();

    const Frustum& frustum = camera->GetFrustum();
    VisibilityServer::Instance()->UpdateVisibility(camera->GetTransform().GetPosition(), frustum);

    this->rootCell->UpdateLinks(camera, ShapeAndLightMask, Entity::CameraLink);
    // Light walks fill LightLink, not the camera's CameraLink, so the count can be read once. With
    // two shapes and one light seen, numSeen is 3 and one light walk follows.
    const int numSeen = camera->GetNumLinks(Entity::CameraLink);
    for (int i = 0; i < numSeen; i++)
    {
        Entity* seen = camera->GetLinkAt(Entity::CameraLink, i);
        if (Entity::Light == seen->GetType())
        {
            this->rootCell->UpdateLinks(seen, ShapeMask, Entity::LightLink);
        }
    }

    camera->OnRenderBefore();
    nGfxServer2::Instance()->SetTime(Server::Instance()->GetTime());
    return nSceneServer::Instance()->BeginScene(camera->GetTransform());
}

void
Level::Render()
{
    n_assert(this->curCamera != 0);
    Forest2::TreeServer* treeServer = Forest2::TreeServer::Instance();
    treeServer->BeginRender();
    this->curCamera->Render();
    treeServer->EndRender();
    nSceneServer* sceneServer = nSceneServer::Instance();
    sceneServer->EndScene();
    sceneServer->RenderScene();
}

bool
Level::BeginOverlayRender()
{
    n_assert(this->curCamera != 0);
    nGfxServer2::Instance()->SetTime(Server::Instance()->GetTime());
    return nSceneServer::Instance()->BeginScene(this->curCamera->GetTransform());
}

void
Level::RenderOverlays()
{
    nSceneServer* sceneServer = nSceneServer::Instance();
    sceneServer->EndScene();
    sceneServer->RenderOverlays();
}

void
Level::RenderDebug()
{
    n_assert(this->rootCell != 0);
    nGfxServer2* gfx = nGfxServer2::Instance();
    gfx->BeginShapes();
    this->rootCell->RenderDebug();
    gfx->EndShapes();
}

void
Level::EndRender()
{
    const double now = Game::GameTimeSource::Instance()->GetTime();
    for (int i = 0; i < this->delayedRemovals.Size();)
    {
        const DelayedRemoval& removal = this->delayedRemovals[i];
        // The comparison is strict: a removal requested at time 10 with delay 2 waits while the
        // time is 12 and goes at the first call after that.
        if ((removal.requestTime + removal.delay) < now)
        {
            // Copied before the erase, because removal refers to the array slot that EraseIndex
            // takes away. The index stays put, as the next entry moves into this place.
            Ptr<Entity> entity = removal.entity;
            this->delayedRemovals.EraseIndex(i);
            this->RemoveEntity(entity);
        }
        else
        {
            i++;
        }
    }
}
} // namespace Graphics
