//------------------------------------------------------------------------------
//  graphics/entity.cc
//------------------------------------------------------------------------------
#include "graphics/entity.h"
#include "game/timesource.h"
#include "gfx2/ngfxserver2.h"
#include "graphics/cameraentity.h"
#include "graphics/cell.h"
#include "graphics/lightentity.h"
#include "graphics/resource.h"
#include "graphics/resourcemanager.h"
#include "graphics/server.h"
#include "scene/nsceneserver.h"
#include "scene/ntransformnode.h"
#include "variable/nvariableserver.h"

#include <algorithm>

namespace Graphics
{
// Gives a graphics object its resources, its own clock, its world boxes and its place among the
// cells, and hands it to the scene server. Activation loads the resources into two render
// contexts, one for the visible shape and an optional one for its shadow. Moving the entity marks
// its boxes stale and may shift it to another cell; the world box is rebuilt when next asked for.
// Render brings the shadow box, variables and light links up to date before it attaches the
// contexts. The entity must have left its cell before it is destroyed.
FrameworkImplementClass(Graphics::Entity, Foundation::RefCounted);

/// the one box of every global entity
static const bbox3 GlobalEntityBox(vector3(0.0f, 0.0f, 0.0f), vector3(10000.0f, 10000.0f, 10000.0f));

Entity::Entity() :
    globalBoxDirty(false),
    shadowBoxValid(false),
    active(false),
    visible(true),
    shadowBoxIsGlobalBox(true),
    cell(0),
    timeHandle(nVariableServer::Instance()->GetVariableHandleByName("time")),
    oneHandle(nVariableServer::Instance()->GetVariableHandleByName("one")),
    windHandle(nVariableServer::Instance()->GetVariableHandleByName("wind")),
    activationTime(0.0),
    timeFactor(1.0f),
    farDistance(10000.0f),
    nearDistance(0.0f),
    minScreenSize(0.0f),
    isGlobal(false),
    linkArray(NumLinkTypes)
{
    this->AddVariables(this->renderContext);
    this->AddVariables(this->shadowRenderContext);
}

Entity::~Entity()
{
    n_assert(this->cell == 0);
    if (this->active)
    {
        // Within a destructor this call runs Entity's own version, so a subclass whose override
        // has work to do must be deactivated earlier.
        this->OnDeactivate();
    }
}

// Runs once for each context in the constructor. UpdateRenderContextVariables later writes the
// time through GetVariable's result without a null test, so the variable has to exist by then.
void
Entity::AddVariables(nRenderContext& context)
{
    context.AddVariable(nVariable(this->timeHandle, 0.0f));
    context.AddVariable(nVariable(this->oneHandle, 1.0f));
    context.AddVariable(nVariable(this->windHandle, nFloat4{ 1.0f, 0.0f, 0.0f, 0.5f }));
}

Entity::Type
Entity::GetType() const
{
    return Shape;
}

//------------------------------------------------------------------------------
//  Activation and resources
//------------------------------------------------------------------------------
void
Entity::OnActivate()
{
    n_assert(!this->active);
    Server::Instance()->GetEntityClassDistances(this->GetRtti(), this->nearDistance, this->farDistance,
                                                this->minScreenSize);
    this->ResetActivationTime();
    if (Camera != this->GetType())
    {
        this->ValidateResource();
    }
    this->shadowBoxValid = false;
    this->active = true;
}

void
Entity::OnDeactivate()
{
    n_assert(this->active);
    // Links are counted references; two entities linked to each other would keep one another alive
    // until the links are cleared.
    this->ClearLinks(CameraLink);
    this->ClearLinks(LightLink);
    UnloadFrom(this->resource, this->renderContext);
    UnloadFrom(this->shadowResource, this->shadowRenderContext);
    this->visibilityChecker.Clear();
    this->active = false;
}

Ptr<Resource>
Entity::LoadInto(const nString& name, nRenderContext& context)
{
    Ptr<Resource> res = ResourceManager::Instance()->LoadResource(name);
    nSceneNode* node = res->GetNode();
    n_assert(node);
    context.SetRootNode(node);
    // The context has its root node before the node is told about it. UnloadFrom makes the
    // matching RenderContextDestroyed call.
    node->RenderContextCreated(&context);
    return res;
}

void
Entity::UnloadFrom(Ptr<Resource>& res, nRenderContext& context)
{
    if (res.isvalid())
    {
        nSceneNode* node = res->GetNode();
        n_assert(node);
        // The node belongs to the resource, so it is told first, while the resource is still held.
        // Nulling the pointer afterwards makes a second unload do nothing and lets
        // ValidateResource load again.
        node->RenderContextDestroyed(&context);
        ResourceManager::Instance()->UnloadResource(res);
        res = nullptr;
    }
}

void
Entity::ValidateResource()
{
    if (this->resource.isvalid())
    {
        return;
    }
    this->resource = LoadInto(this->resourceName, this->renderContext);
    this->localBox = this->resource->GetNode()->GetLocalBox();
    this->globalBoxDirty = true;
    this->shadowBoxValid = false;
    // The shadow resource is optional: without a name the pointer stays null, and Render leaves
    // the shadow context out.
    if (this->shadowResource.isvalid() || this->shadowResourceName.IsEmpty())
    {
        return;
    }
    this->shadowResource = LoadInto(this->shadowResourceName, this->shadowRenderContext);
}

// Only stores the name. A resource already held stays in use until OnDeactivate drops it, since
// ValidateResource returns early while there is one.
void
Entity::SetResourceName(const nString& name)
{
    this->resourceName = name;
}

void
Entity::SetShadowResourceName(const nString& name)
{
    this->shadowResourceName = name;
}

Resource*
Entity::GetResource() const
{
    return this->resource.GetRaw();
}

Resource*
Entity::GetShadowResource() const
{
    return this->shadowResource.GetRaw();
}

void
Entity::SetVisible(bool b)
{
    this->visible = b;
}

void
Entity::SetGlobal(bool b)
{
    this->isGlobal = b;
}

void
Entity::SetShadowBoxIsGlobalBox(bool b)
{
    this->shadowBoxIsGlobalBox = b;
}

//------------------------------------------------------------------------------
//  Time
//------------------------------------------------------------------------------
void
Entity::SetTimeSource(Game::TimeSource* source)
{
    this->timeSource = source;
}

Game::TimeSource*
Entity::GetTimeSource() const
{
    return this->timeSource.GetRaw();
}

double
Entity::GetNow() const
{
    return this->timeSource.isvalid() ? this->timeSource->GetTime() : Server::Instance()->GetTime();
}

void
Entity::SetTimeFactor(float f)
{
    n_assert(f > 0);
    if (!this->timeSource.isvalid())
    {
        double now = this->GetNow();
        // Moves the activation time so that the entity time does not jump. At now 10, activation 4
        // and factor 1 the entity time is 6; a new factor 2 gives activation 10 - 6 / 2 = 7, and 2
        // * (10 - 7) is 6 again. The factor is a divisor here, hence the assert. With a time
        // source GetEntityTime ignores the factor, so nothing needs moving.
        this->activationTime = now - (this->timeFactor * (now - this->activationTime)) / f;
    }
    this->timeFactor = f;
}

void
Entity::SetActivationTime(double t)
{
    if (this->timeSource.isvalid())
    {
        this->activationTime = t;
    }
    else
    {
        double now = this->GetNow();
        // Scales the offset so that the entity time right after the call is now - t whatever the
        // factor: now 10, t 4 and factor 2 store 7, which GetEntityTime turns back into 6.
        this->activationTime = now - (now - t) / this->timeFactor;
    }
}

void
Entity::ResetActivationTime()
{
    this->SetActivationTime(this->GetNow());
}

double
Entity::GetEntityTime() const
{
    double elapsed = this->GetNow() - this->activationTime;
    double t = this->timeSource.isvalid() ? elapsed : this->timeFactor * elapsed;
    // An activation time still in the future yields 0, not a negative time.
    return std::max(t, 0.0);
}

//------------------------------------------------------------------------------
//  Placement and boxes
//------------------------------------------------------------------------------
void
Entity::SetTransform(const matrix44& m)
{
    this->transform = m;
    // The boxes are marked stale before the cell search, so that a search asking for the box gets
    // the one at the new position.
    this->globalBoxDirty = true;
    this->shadowBoxValid = false;
    this->UpdateCellPlacement();
}

void
Entity::SetCell(Cell* c)
{
    n_assert(c);
    // A cell can only be set on an entity without one, so a change of cell has to pass through
    // ClearCell.
    n_assert(this->cell == 0);
    this->cell = c;
}

void
Entity::ClearCell()
{
    n_assert(this->cell != 0);
    this->cell = 0;
    // Leaving a cell drops the camera and light links, so none gathered there are carried into the
    // next cell.
    this->ClearLinks(CameraLink);
    this->ClearLinks(LightLink);
}

void
Entity::UpdateCellPlacement()
{
    if (0 == this->cell)
    {
        return;
    }
    Cell* newCell = this->cell->FindEntityContainmentCell(this);
    n_assert(newCell);
    if (newCell != this->cell)
    {
        // the old cell may hold the last reference
        Ptr<Entity> keep(this);
        this->cell->RemoveEntity(this);
        newCell->AttachEntity(this);
    }
}

const bbox3&
Entity::GetBox()
{
    if (this->isGlobal)
    {
        return GlobalEntityBox;
    }
    if (this->globalBoxDirty)
    {
        this->UpdateGlobalBox();
    }
    return this->globalBox;
}

void
Entity::UpdateGlobalBox()
{
    n_assert(this->globalBoxDirty);
    this->globalBoxDirty = false;
    matrix44 m = this->transform;
    if (this->resource.isvalid())
    {
        nTransformNode* node = dynamic_cast<nTransformNode*>(this->resource->GetNode());
        if (node)
        {
            // The root node's own transform applies first, then the entity's. A root that is no
            // transform node leaves just the entity's.
            m = node->GetTransform() * this->transform;
        }
    }
    this->globalBox = this->localBox;
    this->globalBox.Transform(m);
    // The checker learns of a new box only here, thus not before someone calls GetBox on a stale
    // entity.
    this->visibilityChecker.SetBoundingBox(this->globalBox);
}

const bbox3&
Entity::GetShadowBox()
{
    // After a move the plain box stands in until the next Render has stretched the shadow box
    // again.
    return this->shadowBoxValid ? this->shadowBox : this->GetBox();
}

void
Entity::UpdateShadowBox()
{
    if (Shape != this->GetType())
    {
        return;
    }
    const bbox3& box = this->GetBox();
    this->shadowBox = box;
    // Returning before the box is marked valid keeps GetShadowBox on its fallback, the plain box.
    if (this->shadowBoxIsGlobalBox)
    {
        return;
    }
    this->shadowBoxValid = true;
    const float height = box.vmax.y - box.vmin.y;
    const Util::Array<Ptr<Entity>>& lights = this->linkArray[LightLink];
    for (int i = 0; i < lights.Size(); i++)
    {
        // The cast is unchecked and relies on the light list holding nothing but LightEntity
        // objects.
        LightEntity* lightEntity = static_cast<LightEntity*>(lights[i].get());
        const nLight& light = lightEntity->GetLight();
        if (!light.GetCastShadows())
        {
            continue;
        }
        if (nLight::Directional == light.GetType())
        {
            vector3 d = lightEntity->GetTransform().GetZAxis();
            d.Normalize();
            // The light shines along its negative z axis, so the corners are pushed that way by
            // the box's height. For a box from y 0 to 2 and d (0, 1, 0) they land at y -2 and 0,
            // and the shadow box spans -2 to 2.
            this->shadowBox.Extend(box.vmin - d * height);
            this->shadowBox.Extend(box.vmax - d * height);
        }
        else if (nLight::Point == light.GetType())
        {
            const vector3 lightPos = lightEntity->GetTransform().GetPosition();
            vector3 d = this->transform.GetPosition() - lightPos;
            d.Normalize();
            // Stretches the box to where the ray from the light through the entity's position
            // reaches the light's range: light at x 0, entity at x 3 and range 10 extend it to x
            // 10.
            this->shadowBox.Extend(lightPos + d * light.GetRange());
        }
    }
}

Entity::ClipStatus
Entity::GetBoxClipStatus(const bbox3& box)
{
    const bbox3& own = this->GetBox();
    // Inside means that the given box lies within this entity's box, not the other way round.
    if (own.Contains(box))
    {
        return Inside;
    }
    return own.Intersects(box) ? Clipped : Outside;
}

//------------------------------------------------------------------------------
//  Visibility
//------------------------------------------------------------------------------
bool
Entity::ComputeCameraClipStatus()
{
    if (this->isGlobal)
    {
        return true;
    }
    if (!this->visibilityChecker.CheckClusterVisibility())
    {
        return false;
    }
    // When the checker reports dirty boxes, its box test waits until distance and screen size have
    // passed, so an entity rejected by those never needs it.
    const bool boxTestDeferred = this->visibilityChecker.AreBoxesDirty();
    if (!boxTestDeferred && !this->visibilityChecker.CheckBoxVisibility())
    {
        return false;
    }
    CameraEntity* camera = Server::Instance()->GetCamera();
    n_assert(camera);
    const float d = (camera->GetTransform().GetPosition() - this->transform.GetPosition()).Length();
    if (d > this->farDistance)
    {
        return false;
    }
    // Closer than nearDistance counts as visible at once, without the size test. With near 5 and
    // far 100, distance 3 passes, 120 fails and 50 goes on to the screen size.
    if (d < this->nearDistance)
    {
        return true;
    }
    if (this->ComputeScreenSize() < this->minScreenSize)
    {
        return false;
    }
    return boxTestDeferred ? this->visibilityChecker.CheckBoxVisibility() : true;
}

float
Entity::ComputeScreenSize()
{
    CameraEntity* camera = Server::Instance()->GetCamera();
    const bbox3& box = this->GetBox();
    const float radius = box.DiagonalSize() * 0.5f;
    nCamera2& description = camera->GetCamera();
    const matrix44& projection = description.GetProjection();
    const float nearPlane = description.GetNearPlane();

    vector3 c = camera->GetView().TransformPoint(box.Center());
    // View space looks down negative z. Pulling a centre that is behind or too close back to the
    // near plane keeps the perspective division from flipping sign or dividing by zero.
    c.z = std::min(c.z, -nearPlane);
    vector4 p = projection.TransformVector4(vector4(c, 1.0f));
    const float px = p.x / p.w, py = -p.y / p.w;
    // The radius is projected at the depth of the sphere's front, not its centre, so the size errs
    // on the large side.
    const float z = std::min(c.z + radius, -nearPlane);
    vector4 q = projection.TransformVector4(vector4(radius, radius, z, 1.0f));
    const float qx = q.x / q.w, qy = -q.y / q.w;

    auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    // Maps -1..1 to 0..1 and cuts at the screen edge, so only the part on screen counts: px 0.9
    // and qx 0.2 give left 0.85 and right 1, a width of 0.15. Since qy is negative, py + qy is the
    // upper edge.
    const float left = clamp01((px - qx + 1.0f) * 0.5f);
    const float top = clamp01((py + qy + 1.0f) * 0.5f);
    const float right = clamp01((px + qx + 1.0f) * 0.5f);
    const float bottom = clamp01((py - qy + 1.0f) * 0.5f);
    // The larger side decides, from 0 off screen to 1 for full width or height, and minScreenSize
    // is a fraction on that scale.
    return std::max(right - left, bottom - top);
}

//------------------------------------------------------------------------------
//  Links
//------------------------------------------------------------------------------
void
Entity::AddLink(LinkType linkType, Entity* entity)
{
    // Duplicates are not filtered: a light added twice is linked twice in Render.
    n_assert(entity);
    this->linkArray[linkType].Append(entity);
}

void
Entity::ClearLinks(LinkType linkType)
{
    this->linkArray[linkType].Clear();
}

void
Entity::SetRenderFlag(nRenderContext::Flag flag, bool b)
{
    this->renderContext.SetFlag(flag, b);
    if (this->shadowResource.isvalid())
    {
        this->shadowRenderContext.SetFlag(flag, b);
    }
}

//------------------------------------------------------------------------------
//  Rendering
//------------------------------------------------------------------------------
void
Entity::OnRenderBefore()
{
}

void
Entity::OnRenderAfter()
{
}

void
Entity::UpdateRenderContextVariables()
{
    const float t = (float)this->GetEntityTime();
    this->renderContext.SetTransform(this->transform);
    this->renderContext.GetVariable(this->timeHandle)->SetFloat(t);
    // The shadow context gets the same transform and time, so the shadow stays in step with the
    // shape.
    if (this->shadowResource.isvalid())
    {
        this->shadowRenderContext.SetTransform(this->transform);
        this->shadowRenderContext.GetVariable(this->timeHandle)->SetFloat(t);
    }
}

void
Entity::Render()
{
    if (!this->visible)
    {
        return;
    }
    // Has to come before GetShadowBox below, which would otherwise return the plain box after a
    // move.
    this->UpdateShadowBox();
    this->UpdateRenderContextVariables();
    this->renderContext.SetFrameId((uint)Server::Instance()->GetFrameId());
    const Util::Array<Ptr<Entity>>& lights = this->linkArray[LightLink];
    // The context is given pointers to the lights' own contexts, so its list is rebuilt from the
    // current links on each Render.
    this->renderContext.ClearLinks();
    for (int i = 0; i < lights.Size(); i++)
    {
        n_assert_text(lights[i].isvalid(), "link");
        this->renderContext.AddLink(&lights[i]->GetRenderContext());
    }
    // A light is attached with its plain box; a shape's may be stretched to cover its shadow as
    // well.
    const bbox3& box = (Light == this->GetType()) ? this->GetBox() : this->GetShadowBox();
    this->renderContext.SetGlobalBox(box);
    nSceneServer* sceneServer = nSceneServer::Instance();
    sceneServer->Attach(&this->renderContext);
    if (this->shadowResource.isvalid())
    {
        this->shadowRenderContext.ClearLinks();
        for (int i = 0; i < lights.Size(); i++)
        {
            this->shadowRenderContext.AddLink(&lights[i]->GetRenderContext());
        }
        this->shadowRenderContext.SetGlobalBox(box);
        sceneServer->Attach(&this->shadowRenderContext);
    }
}

void
Entity::RenderDebug()
{
    // The colour comes from the cell, so an entity outside any cell cannot be drawn here.
    n_assert(this->cell);
    nGfxServer2::Instance()->DrawShape(nGfxServer2::Box, this->GetShadowBox().ToMatrix(), this->cell->GetDebugColor());
}
} // namespace Graphics
