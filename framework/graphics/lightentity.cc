//------------------------------------------------------------------------------
//  graphics/lightentity.cc
//------------------------------------------------------------------------------
#include "graphics/lightentity.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/cameraentity.h"
#include "graphics/server.h"
#include "kernel/nkernelserver.h"
#include "mathlib/sphere.h"

#include <algorithm>

namespace Graphics
{
// Represents a light as an entity whose scene resource is a light node it creates itself. SetLight
// stores the description and may be called before or during activation; OnActivate creates the
// node, fills it through UpdateLightNode and only then lets the base class load it by name. While
// the light is active, UpdateRenderContextVariables refreshes the flickering parts. Visibility and
// clip tests work from the description and the entity transform, so flicker does not affect them.
FrameworkImplementClass(Graphics::LightEntity, Graphics::Entity);

/// numbers the light nodes; never reused
static int LightCounter = 0;
/// the reach of a directional light
static const float DirectionalReach = 100000.0f;

LightEntity::LightEntity() :
    flickerIntensity(1.0f)
{
}

LightEntity::~LightEntity()
{
    this->refLightNode.invalidate();
}

Entity::Type
LightEntity::GetType() const
{
    return Light;
}

void
LightEntity::OnActivate()
{
    n_assert(!this->IsActive());
    n_assert(!this->GetResource());
    n_assert(!this->refLightNode.isvalid());
    nString nodeName;
    // The counter rises with each activation, so a light that is activated again gets a new name:
    // lights/light0 the first time, perhaps lights/light1 the next.
    nodeName.Format("lights/light%d", LightCounter++);
    nKernelServer* kernel = nKernelServer::Instance();
    nRoot* pool = kernel->Lookup("/res/gfx");
    n_assert(pool);
    // The node name is relative, so the pool is made the current directory for New and the former
    // one is restored right after.
    kernel->PushCwd(pool);
    this->refLightNode = static_cast<nLightNode*>(kernel->New("nlightnode", nodeName.Get()));
    kernel->PopCwd();
    // The node gets its values, and the entity its resource name, before Entity::OnActivate, which
    // loads the resource by that name.
    this->UpdateLightNode();
    this->SetResourceName(nodeName);
    Entity::OnActivate();
}

void
LightEntity::OnDeactivate()
{
    n_assert(this->refLightNode.isvalid());
    // The base class gives its resource back before the node behind it is released.
    Entity::OnDeactivate();
    this->refLightNode->Release();
    this->refLightNode.invalidate();
}

float
LightEntity::GetReach() const
{
    return (nLight::Directional == this->light.GetType()) ? DirectionalReach : this->light.GetRange();
}

void
LightEntity::UpdateLightNode()
{
    // Needs a valid node: OnActivate calls this after creating it, and SetLight checks first.
    nLightNode* node = this->refLightNode.get();
    node->SetType(this->light.GetType());
    node->SetCastShadows(this->light.GetCastShadows());
    node->SetVector(nShaderState::LightDiffuse, this->light.GetDiffuse() * this->flickerIntensity);
    node->SetVector(nShaderState::LightSpecular, this->light.GetSpecular());
    node->SetVector(nShaderState::LightAmbient, this->light.GetAmbient());
    node->SetVector(nShaderState::LightBackColor, this->light.GetBackLightColor());
    node->SetFloat(nShaderState::LightBackFactor, this->light.GetBackLightFactor());
    node->SetFloat(nShaderState::LightShadowIntensity, this->light.GetShadowIntensity());
    const float r = this->GetReach();
    node->SetLocalBox(bbox3(vector3(0.0f, 0.0f, 0.0f), vector3(r, r, r)));
    node->SetFloat(nShaderState::LightRange, r);
    // The shadow setting is kept twice, on the node and as a flag on the render contexts, and both
    // have to change together.
    this->SetRenderFlag(nRenderContext::CastShadows, this->light.GetCastShadows());
}

void
LightEntity::SetLight(const nLight& l)
{
    this->light = l;
    // Without a node the description is just stored; OnActivate writes it to the node later.
    if (this->refLightNode.isvalid())
    {
        this->UpdateLightNode();
    }
    if (nLight::Point == this->light.GetType())
    {
        const float r = this->light.GetRange();
        // The transform is rebuilt from range and position alone, so a rotation it held is lost.
        // Other light types keep their transform.
        matrix44 m;
        m.Scale(vector3(r, r, r));
        m.Translate(this->GetTransform().GetPosition());
        this->SetTransform(m);
    }
}

Entity::ClipStatus
LightEntity::GetBoxClipStatus(const bbox3& box)
{
    if (nLight::Directional == this->light.GetType())
    {
        return Inside;
    }
    if (nLight::Point != this->light.GetType())
    {
        n_error("LightEntity::GetBoxClipStatus() Invalid light type!");
        return Outside;
    }
    const vector3 c = this->GetTransform().GetPosition();
    const float r = this->light.GetRange();
    // Inside is tested against the cube around the light's sphere, with strict comparisons: a box
    // that ends exactly at the range is not Inside.
    if ((c.x - r < box.vmin.x) && (c.x + r > box.vmax.x) && (c.y - r < box.vmin.y) && (c.y + r > box.vmax.y) &&
        (c.z - r < box.vmin.z) && (c.z + r > box.vmax.z))
    {
        return Inside;
    }
    const float centre[3] = { c.x, c.y, c.z };
    const float lo[3] = { box.vmin.x, box.vmin.y, box.vmin.z };
    const float hi[3] = { box.vmax.x, box.vmax.y, box.vmax.z };
    float d = 0.0f;
    for (int axis = 0; axis < 3; axis++)
    {
        // The gap is how far the centre lies outside the box on this axis, and zero or negative
        // when it lies within. The sum of squares is the squared distance to the nearest point of
        // the box. With centre 0, range 5 and a box from 3 to 8 on x that spans the centre on y
        // and z, d is 9, at most 25, so the result is Clipped; from 6 to 8 it is 36 and Outside.
        const float gap = std::max(lo[axis] - centre[axis], centre[axis] - hi[axis]);
        if (gap > 0.0f)
        {
            d += gap * gap;
        }
    }
    return (d <= r * r) ? Clipped : Outside;
}

bool
LightEntity::ComputeCameraClipStatus()
{
    // a directional light reaches everything: where it stands means nothing, global or not
    if (nLight::Directional == this->light.GetType())
    {
        return true;
    }
    VisibilityChecker& checker = this->GetVisibilityChecker();
    if (!checker.CheckClusterVisibility() || !checker.CheckBoxVisibility())
    {
        return false;
    }
    CameraEntity* camera = Server::Instance()->GetCamera();
    n_assert(camera);
    const vector3 position = this->GetTransform().GetPosition();
    const float d = (camera->GetTransform().GetPosition() - position).Length();
    if (d > this->GetFarDistance())
    {
        return false;
    }
    // Closer than the near distance the light counts as seen whatever its size on the screen; the
    // size test below is for those between near and far.
    if (d < this->GetNearDistance())
    {
        return true;
    }
    nCamera2& description = camera->GetCamera();
    const rectangle rect = sphere(position, this->light.GetRange())
                               .GetScreenRect(camera->GetView(), description.GetProjection(), description.GetNearPlane());
    // The larger side decides: a rectangle of 0.1 by 0.02 passes a minimum of 0.05.
    return std::max(rect.Width(), rect.Height()) >= this->GetMinScreenSize();
}

void
LightEntity::UpdateRenderContextVariables()
{
    Entity::UpdateRenderContextVariables();
    if (this->refLightNode.isvalid())
    {
        // Only the diffuse colour depends on the flicker intensity, so it alone is written again
        // here; the other values change through UpdateLightNode.
        this->refLightNode->SetVector(nShaderState::LightDiffuse, this->light.GetDiffuse() * this->flickerIntensity);
    }
    // Must follow the base call, which writes the plain transform. The offset goes to the render
    // context only and leaves the entity's own transform as it is.
    this->GetRenderContext().SetTransform(this->flickerOffset * this->GetTransform());
}

void
LightEntity::RenderDebug()
{
    if (nLight::Directional == this->light.GetType())
    {
        return;
    }
    // Shows the range that GetBoxClipStatus uses, around the position without the flicker offset.
    const float r = this->light.GetRange();
    matrix44 m;
    m.Scale(vector3(r, r, r));
    m.Translate(this->GetTransform().GetPosition());
    nGfxServer2::Instance()->DrawShape(nGfxServer2::Sphere, m, vector4(1.0f, 1.0f, 0.0f, 0.05f));
}
} // namespace Graphics
