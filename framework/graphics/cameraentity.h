#pragma once
//------------------------------------------------------------------------------
//  Graphics::CameraEntity
//
//  The graphics entity a level is seen through: holds a camera description,
//  derives view, view-projection and the world-space view volume from its
//  transform, answers box clip queries against that volume and forwards the
//  render calls to the entities it sees.
//------------------------------------------------------------------------------
#include "gfx2/ncamera2.h"
#include "graphics/entity.h"
#include "graphics/frustum.h"

namespace Graphics
{
class CameraEntity : public Entity
{
    FrameworkDeclareClass(CameraEntity);

public:
    /// constructor: 60 degrees, aspect 1.25, near 0.1, far 3000, visibility checker off
    CameraEntity();

    /// the entity's type: Camera
    Type GetType() const override;
    /// activate and take the display's aspect ratio
    void OnActivate() override;
    /// become the device's camera and forward to the entities seen
    void OnRenderBefore() override;
    /// forward to the entities seen
    void OnRenderAfter() override;
    /// render the entities seen
    void Render() override;
    /// set the transform; the derived matrices go stale
    void SetTransform(const matrix44& m) override;
    /// clip status of a box against the view volume
    ClipStatus GetBoxClipStatus(const bbox3& box) override;

    /// set the camera description
    void SetCamera(const nCamera2& cam);
    /// the camera description
    nCamera2& GetCamera();
    /// the view matrix, the inverse of the transform
    const matrix44& GetView();
    /// view × projection
    const matrix44& GetViewProjection();
    /// the view volume's planes in world space
    const Frustum& GetFrustum();
    /// take the aspect ratio of the graphics server's display mode
    void AdoptDisplayAspect();

protected:
    /// destructor
    virtual ~CameraEntity();

private:
    /// recompute view, view-projection and frustum
    void UpdateViewProjection();
    /// local box = the description's view-volume box; the world boxes go stale
    void TakeCameraBox();
    /// check a camera link before forwarding to it
    Entity* CheckedLink(int index) const;

    nCamera2 camera;
    matrix44 viewProjection;
    matrix44 view;
    Frustum frustum;
    bool viewProjDirty;
};
} // namespace Graphics
