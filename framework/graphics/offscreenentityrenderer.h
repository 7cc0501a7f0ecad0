#pragma once
//------------------------------------------------------------------------------
//  Graphics::OffscreenEntityRenderer
//
//  Renders a chosen set of graphics and light entities, which need not
//  belong to a level, through a camera entity of its own. It activates and
//  deactivates only the entities that no cell holds; a level owns the
//  others.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "graphics/cameraentity.h"
#include "graphics/lightentity.h"
#include "graphics/offscreenrendererbase.h"
#include "util/array.h"

namespace Graphics
{
class OffscreenEntityRenderer : public OffscreenRendererBase
{
    FrameworkDeclareClass(OffscreenEntityRenderer);

public:
    /// constructor
    OffscreenEntityRenderer();

    /// create the target and the camera entity
    void Open() override;
    /// drop the camera entity, the lights and the entities, then release the target
    void Close() override;
    /// render the entities lit by the lights through the camera entity
    void Render() override;

    /// the camera entity, for the owner to place and describe; null while closed
    CameraEntity* GetCameraEntity() const;
    /// add an entity, activating it when asked and no cell holds it
    void AddEntity(Entity* entity, bool activate);
    /// remove an entity, deactivating it when asked and no cell holds it
    void RemoveEntity(Entity* entity, bool deactivate);
    /// remove every entity, from the last to the first
    void RemoveAllEntities(bool deactivate);
    /// the entities
    const Util::Array<Ptr<Entity>>& GetEntities() const;
    /// add a light, activating it when no cell holds it
    void AddLight(LightEntity* light);
    /// remove a light, deactivating it when no cell holds it
    void RemoveLight(LightEntity* light);
    /// remove every light, from the last to the first
    void RemoveAllLights();
    /// the lights
    const Util::Array<Ptr<LightEntity>>& GetLights() const;

protected:
    /// destructor
    virtual ~OffscreenEntityRenderer();

private:
    /// link the camera with the lights and the visible entities, and the lights with those entities
    void LinkEntities();
    /// clear the links of both types on the camera, the lights and the entities
    void ClearLinks();

    Ptr<CameraEntity> cameraEntity;
    Util::Array<Ptr<LightEntity>> lightEntities;
    Util::Array<Ptr<Entity>> graphicsEntities;
};

//------------------------------------------------------------------------------
inline CameraEntity*
OffscreenEntityRenderer::GetCameraEntity() const
{
    return this->cameraEntity.GetRaw();
}

inline const Util::Array<Ptr<Entity>>&
OffscreenEntityRenderer::GetEntities() const
{
    return this->graphicsEntities;
}

inline const Util::Array<Ptr<LightEntity>>&
OffscreenEntityRenderer::GetLights() const
{
    return this->lightEntities;
}
} // namespace Graphics
