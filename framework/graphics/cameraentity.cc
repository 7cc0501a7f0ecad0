//------------------------------------------------------------------------------
//  graphics/cameraentity.cc
//------------------------------------------------------------------------------
#include "graphics/cameraentity.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/server.h"

#include <cmath>

namespace Graphics
{
FrameworkImplementClass(Graphics::CameraEntity, Graphics::Entity);

namespace
{
/// the plane where a weighted sum of a point's clip coordinates (x, y, z, w) under a transform is zero, the sum's
/// positive side inward; taken from the transform's columns, so that it is as exact as the clip coordinates
plane
ClipPlane(const matrix44& m, float wx, float wy, float wz, float ww)
{
    float k[4];
    for (int j = 0; j < 4; j++)
    {
        k[j] = wx * m.m[j][0] + wy * m.m[j][1] + wz * m.m[j][2] + ww * m.m[j][3];
    }
    const float length = std::sqrt(k[0] * k[0] + k[1] * k[1] + k[2] * k[2]);
    const float scale = (length > 0.0f) ? 1.0f / length : 1.0f;
    return plane(k[0] * scale, k[1] * scale, k[2] * scale, k[3] * scale);
}
} // namespace

CameraEntity::CameraEntity() :
    camera(60.0f, 1.25f, 0.1f, 3000.0f),
    viewProjDirty(true)
{
    this->GetVisibilityChecker().SetEnabled(false);
}

CameraEntity::~CameraEntity()
{
}

Entity::Type
CameraEntity::GetType() const
{
    return Camera;
}

void
CameraEntity::TakeCameraBox()
{
    this->localBox = this->camera.GetBox();
    this->globalBoxDirty = true;
    this->shadowBoxValid = false;
}

void
CameraEntity::OnActivate()
{
    Entity::OnActivate();
    this->AdoptDisplayAspect();
    this->TakeCameraBox();
}

void
CameraEntity::SetTransform(const matrix44& m)
{
    this->viewProjDirty = true;
    Entity::SetTransform(m);
}

void
CameraEntity::SetCamera(const nCamera2& cam)
{
    this->viewProjDirty = true;
    this->camera = cam;
    this->TakeCameraBox();
    this->UpdateCellPlacement();
}

nCamera2&
CameraEntity::GetCamera()
{
    return this->camera;
}

void
CameraEntity::AdoptDisplayAspect()
{
    const nDisplayMode2& mode = Server::Instance()->GetDisplayMode();
    n_assert(mode.GetWidth() > 0);
    n_assert(mode.GetHeight() > 0);
    this->camera.SetAspectRatio((float)mode.GetWidth() / (float)mode.GetHeight());
    this->viewProjDirty = true;
}

const matrix44&
CameraEntity::GetView()
{
    if (this->viewProjDirty)
    {
        this->UpdateViewProjection();
    }
    return this->view;
}

const matrix44&
CameraEntity::GetViewProjection()
{
    if (this->viewProjDirty)
    {
        this->UpdateViewProjection();
    }
    return this->viewProjection;
}

const Frustum&
CameraEntity::GetFrustum()
{
    if (this->viewProjDirty)
    {
        this->UpdateViewProjection();
    }
    return this->frustum;
}

void
CameraEntity::UpdateViewProjection()
{
    n_assert(this->viewProjDirty);
    this->viewProjDirty = false;
    this->view = this->GetTransform();
    this->view.InvertSimple();
    this->viewProjection = this->view * this->camera.GetProjection();

    // the view volume is 0 <= z <= w and -w <= x, y <= w in clip space: corners taken back through the inverse would
    // lose the far corners to the depth's precision and tilt the side planes
    const matrix44& m = this->viewProjection;
    plane* planes = this->frustum.planes;
    planes[Frustum::Near] = ClipPlane(m, 0.0f, 0.0f, 1.0f, 0.0f);
    planes[Frustum::Far] = ClipPlane(m, 0.0f, 0.0f, -1.0f, 1.0f);
    planes[Frustum::Left] = ClipPlane(m, 1.0f, 0.0f, 0.0f, 1.0f);
    planes[Frustum::Right] = ClipPlane(m, -1.0f, 0.0f, 0.0f, 1.0f);
    planes[Frustum::Top] = ClipPlane(m, 0.0f, -1.0f, 0.0f, 1.0f);
    planes[Frustum::Bottom] = ClipPlane(m, 0.0f, 1.0f, 0.0f, 1.0f);
}

Entity::ClipStatus
CameraEntity::GetBoxClipStatus(const bbox3& box)
{
    // per plane, the corner farthest along the normal tells whether all corners lie behind it (the AND of the
    // corners' clip codes), the nearest one whether any does (their OR)
    const Frustum& f = this->GetFrustum();
    bool anyBehind = false;
    for (int i = 0; i < Frustum::NumPlanes; i++)
    {
        const plane& p = f.planes[i];
        const vector3 farthest((p.a >= 0.0f) ? box.vmax.x : box.vmin.x, (p.b >= 0.0f) ? box.vmax.y : box.vmin.y,
                               (p.c >= 0.0f) ? box.vmax.z : box.vmin.z);
        if ((p.a * farthest.x + p.b * farthest.y + p.c * farthest.z + p.d) < 0.0f)
        {
            return Outside;
        }
        const vector3 nearest((p.a >= 0.0f) ? box.vmin.x : box.vmax.x, (p.b >= 0.0f) ? box.vmin.y : box.vmax.y,
                              (p.c >= 0.0f) ? box.vmin.z : box.vmax.z);
        anyBehind = anyBehind || ((p.a * nearest.x + p.b * nearest.y + p.c * nearest.z + p.d) < 0.0f);
    }
    return anyBehind ? Clipped : Inside;
}

Entity*
CameraEntity::CheckedLink(int index) const
{
    Entity* link = this->GetLinkAt(CameraLink, index);
    n_assert(link && (link != this));
    return link;
}

void
CameraEntity::OnRenderBefore()
{
    nGfxServer2::Instance()->SetCamera(this->camera);
    const int num = this->GetNumLinks(CameraLink);
    for (int i = 0; i < num; i++)
    {
        this->CheckedLink(i)->OnRenderBefore();
    }
}

void
CameraEntity::OnRenderAfter()
{
    const int num = this->GetNumLinks(CameraLink);
    for (int i = 0; i < num; i++)
    {
        this->CheckedLink(i)->OnRenderAfter();
    }
}

void
CameraEntity::Render()
{
    const int num = this->GetNumLinks(CameraLink);
    for (int i = 0; i < num; i++)
    {
        Entity* link = this->GetLinkAt(CameraLink, i);
        n_assert(link && (link != this) && (link->GetVisible()));
        link->Render();
    }
}
} // namespace Graphics
