#pragma once
//------------------------------------------------------------------------------
//  Graphics::Level
//
//  The graphics side of one loaded world: the cell tree that holds every
//  active graphics entity, the current camera and a queue of entities to be
//  removed after a delay. Once per frame it links the camera with what it
//  sees and each seen light with the seen shapes it touches, then has the
//  camera render them through the scene server.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "graphics/cameraentity.h"
#include "graphics/cell.h"
#include "util/array.h"

namespace Graphics
{
class Level : public Foundation::RefCounted
{
    FrameworkDeclareClass(Level);

public:
    /// constructor, a default camera and no cell tree
    Level();

    /// replace the cell tree (null: none) and make the default camera current
    void SetRootCell(Cell* cell);
    /// the root cell, null when the level has none
    Cell* GetRootCell() const;
    /// make a camera current (null: none)
    void SetCamera(CameraEntity* camera);
    /// the current camera, or null
    CameraEntity* GetCamera() const;
    /// activate an entity and insert it into the cell tree
    void AttachEntity(Entity* entity);
    /// take an entity out of the cell tree and deactivate it
    void RemoveEntity(Entity* entity);
    /// remove an entity now (delay 0) or after a delay in game time
    void RemoveEntityDelayed(Entity* entity, double delay);
    /// number of queued delayed removals
    int GetNumDelayedRemovals() const;

    /// build the frame's links and begin the scene; false when the scene cannot begin
    bool BeginRender();
    /// render what the camera sees
    void Render();
    /// begin the scene without building links, for a frame that draws only the overlays; false when it cannot begin
    bool BeginOverlayRender();
    /// draw the overlays over the picture the last drawn frame kept
    void RenderOverlays();
    /// draw the entity boxes
    void RenderDebug();
    /// carry out the due delayed removals
    void EndRender();

protected:
    /// destructor
    virtual ~Level();

private:
    /// an entity waiting for its removal
    struct DelayedRemoval
    {
        double requestTime = 0.0;
        double delay = 0.0;
        Ptr<Entity> entity;
    };

    Ptr<Cell> rootCell;
    Ptr<CameraEntity> defaultCamera;
    Ptr<CameraEntity> curCamera;
    Util::Array<DelayedRemoval> delayedRemovals;
};

//------------------------------------------------------------------------------
inline Cell*
Level::GetRootCell() const
{
    return this->rootCell.GetRaw();
}

inline CameraEntity*
Level::GetCamera() const
{
    return this->curCamera.GetRaw();
}

inline int
Level::GetNumDelayedRemovals() const
{
    return this->delayedRemovals.Size();
}
} // namespace Graphics
