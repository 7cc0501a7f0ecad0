//------------------------------------------------------------------------------
//  graphics/cameraentity.cc
//------------------------------------------------------------------------------
#include "graphics/cameraentity.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/server.h"

namespace Graphics
{
FrameworkImplementClass(Graphics::CameraEntity, Graphics::Entity);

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

    matrix44 inverse = this->viewProjection;
    inverse.Invert();
    static const vector3 cube[8] = {
        vector3(-1.0f, 1.0f, 1.0f), vector3(1.0f, 1.0f, 1.0f), vector3(-1.0f, -1.0f, 1.0f), vector3(1.0f, -1.0f, 1.0f),
        vector3(-1.0f, 1.0f, 0.0f), vector3(1.0f, 1.0f, 0.0f), vector3(-1.0f, -1.0f, 0.0f), vector3(1.0f, -1.0f, 0.0f),
    };
    vector3 c[8];
    for (int i = 0; i < 8; i++)
    {
        c[i] = inverse.TransformCoord(cube[i]);
    }
    plane* planes = this->frustum.planes;
    planes[Frustum::Near].SetFromPoints(c[5], c[4], c[6]);
    planes[Frustum::Far].SetFromPoints(c[0], c[1], c[3]);
    planes[Frustum::Left].SetFromPoints(c[2], c[6], c[4]);
    planes[Frustum::Right].SetFromPoints(c[1], c[5], c[7]);
    planes[Frustum::Top].SetFromPoints(c[4], c[5], c[1]);
    planes[Frustum::Bottom].SetFromPoints(c[2], c[3], c[7]);
}

Entity::ClipStatus
CameraEntity::GetBoxClipStatus(const bbox3& box)
{
    const Frustum& f = this->GetFrustum();
    int andFlags = 0xffff;
    int orFlags = 0;
    for (int i = 0; i < 8; i++)
    {
        const int code = f.ClipCode(box.Corner(i));
        andFlags &= code;
        orFlags |= code;
    }
    if (0 == orFlags)
    {
        return Inside;
    }
    return (0 != andFlags) ? Outside : Clipped;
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
