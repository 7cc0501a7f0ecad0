#pragma once
//------------------------------------------------------------------------------
//  Graphics::OffscreenLevelRenderer
//
//  Renders the graphics server's current level into the texture, seen
//  through a camera entity of its own that stands in for the level's camera
//  during the render.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "graphics/cameraentity.h"
#include "graphics/offscreenrendererbase.h"

namespace Graphics
{
class OffscreenLevelRenderer : public OffscreenRendererBase
{
    FrameworkDeclareClass(OffscreenLevelRenderer);

public:
    /// constructor
    OffscreenLevelRenderer();

    /// create the target and the camera entity
    void Open() override;
    /// drop the camera entity and release the target
    void Close() override;
    /// render the current level through the camera entity
    void Render() override;

    /// the camera entity, for the owner to place and describe; null while closed
    CameraEntity* GetCameraEntity() const;

protected:
    /// destructor
    virtual ~OffscreenLevelRenderer();

private:
    Ptr<CameraEntity> cameraEntity;
};

//------------------------------------------------------------------------------
inline CameraEntity*
OffscreenLevelRenderer::GetCameraEntity() const
{
    return this->cameraEntity.GetRaw();
}
} // namespace Graphics
