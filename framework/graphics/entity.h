#pragma once
//------------------------------------------------------------------------------
//  Graphics::Entity
//
//  The framework's renderable object: one instance of a scene resource
//  placed in the world by a transform, with its own render context, world
//  box, clock and visibility rules. A level's cell tree holds it, links it
//  with the camera and the lights every frame, and the camera has it hand
//  its render context to the scene server.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "graphics/visibilitychecker.h"
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"
#include "scene/nrendercontext.h"
#include "util/array.h"
#include "util/fixedarray.h"
#include "util/nstring.h"
#include "variable/nvariable.h"

#include <cstdint>

namespace Game
{
class TimeSource;
}

namespace Graphics
{
class Cell;
class Resource;

class Entity : public Foundation::RefCounted
{
    FrameworkDeclareClass(Entity);

public:
    /// entity types, one cell pool each
    enum Type : int32_t
    {
        Shape = 0,
        Light,
        Camera,

        NumTypes,
    };

    /// link types, one link array each
    enum LinkType
    {
        CameraLink = 0,
        LightLink,

        NumLinkTypes,
    };

    /// where a box lies against an observer
    enum ClipStatus
    {
        InvalidClipStatus = 0,
        Inside = 1,
        Outside = 2,
        Clipped = 3,
    };

    /// constructor: visible, identity transform, render contexts with "time", "one" and "wind"
    Entity();

    /// the entity's type
    virtual Type GetType() const;
    /// activate: take the class distances, reset the clock, load the resources
    virtual void OnActivate();
    /// deactivate: drop links and resources
    virtual void OnDeactivate();
    /// remember the cell that holds the entity
    virtual void SetCell(Cell* c);
    /// forget the cell and the links
    virtual void ClearCell();
    /// called before the scene is collected on every entity the camera sees
    virtual void OnRenderBefore();
    /// called after rendering on every entity the camera sees
    virtual void OnRenderAfter();
    /// hand the render contexts to the scene server
    virtual void Render();
    /// draw the shadow box in the cell's debug colour
    virtual void RenderDebug();
    /// set the world transform
    virtual void SetTransform(const matrix44& m);
    /// clip status of a box against the world box
    virtual ClipStatus GetBoxClipStatus(const bbox3& box);
    /// true when the current camera may see the entity
    virtual bool ComputeCameraClipStatus();
    /// load the resources when missing
    virtual void ValidateResource();
    /// write transform and entity time into the render contexts
    virtual void UpdateRenderContextVariables();
    /// recompute the world box from the local box and the transform
    virtual void UpdateGlobalBox();

    /// set the scene resource name (before activation)
    void SetResourceName(const nString& name);
    /// the scene resource name
    const nString& GetResourceName() const;
    /// set the optional shadow resource name (before activation)
    void SetShadowResourceName(const nString& name);
    /// the shadow resource name
    const nString& GetShadowResourceName() const;
    /// the loaded resource, null while inactive
    Resource* GetResource() const;
    /// the loaded shadow resource, null while inactive or without one
    Resource* GetShadowResource() const;
    /// set the visible flag
    void SetVisible(bool b);
    /// the visible flag
    bool GetVisible() const;
    /// make the entity global: a huge fixed box, always visible
    void SetGlobal(bool b);
    /// true for a global entity
    bool IsGlobal() const;
    /// let the shadow box be the world box (true) or reach toward the shadow-casting lights
    void SetShadowBoxIsGlobalBox(bool b);
    /// true while the entity is between activation and deactivation
    bool IsActive() const;

    /// set an own clock; null uses the graphics server's time
    void SetTimeSource(Game::TimeSource* source);
    /// the own clock or null
    Game::TimeSource* GetTimeSource() const;
    /// set the clock's speed, keeping the entity time continuous
    void SetTimeFactor(float f);
    /// the clock's speed
    float GetTimeFactor() const;
    /// set the time at which the entity time was 0
    void SetActivationTime(double t);
    /// the activation time
    double GetActivationTime() const;
    /// the entity time becomes 0 now
    void ResetActivationTime();
    /// the entity time, never negative
    double GetEntityTime() const;

    /// the world transform
    const matrix44& GetTransform() const;
    /// the world box
    const bbox3& GetBox();
    /// the box that also covers the shadows
    const bbox3& GetShadowBox();
    /// the resource's box in its own space
    const bbox3& GetLocalBox() const;
    /// the cell that holds the entity, or null
    Cell* GetCell() const;
    /// move the entity to the cell that contains it now
    void UpdateCellPlacement();

    /// append a link of a type
    void AddLink(LinkType linkType, Entity* entity);
    /// empty the links of a type
    void ClearLinks(LinkType linkType);
    /// number of links of a type
    int GetNumLinks(LinkType linkType) const;
    /// a link of a type
    Entity* GetLinkAt(LinkType linkType, int index) const;
    /// the links of a type
    const Util::Array<Ptr<Entity>>& GetLinks(LinkType linkType) const;

    /// set or clear a render flag on the render contexts
    void SetRenderFlag(nRenderContext::Flag flag, bool b);
    /// the render context
    nRenderContext& GetRenderContext();
    /// the render context of the shadow resource
    nRenderContext& GetShadowRenderContext();
    /// the visibility checker
    VisibilityChecker& GetVisibilityChecker();

    /// the near distance of the class triple taken at activation
    float GetNearDistance() const;
    /// the far distance of the class triple taken at activation
    float GetFarDistance() const;
    /// the minimum screen size of the class triple taken at activation
    float GetMinScreenSize() const;

protected:
    /// destructor, the entity must have left its cell
    virtual ~Entity();
    /// the clock's current time: the own source's or the graphics server's
    double GetNow() const;
    /// extend the shadow box toward the shadow-casting lights (shapes only)
    void UpdateShadowBox();
    /// the projected size of the box's bounding sphere, a fraction of the screen
    float ComputeScreenSize();

    /// the local box, set by the derived classes that have no resource
    bbox3 localBox;
    bool globalBoxDirty;
    bool shadowBoxValid;

private:
    /// load a scene resource and make its node the root of a render context
    static Ptr<Resource> LoadInto(const nString& name, nRenderContext& context);
    /// give a resource back and tell its node the render context is gone
    static void UnloadFrom(Ptr<Resource>& res, nRenderContext& context);
    /// give a render context its three local variables
    void AddVariables(nRenderContext& context);

    bool active;
    bool visible;
    bool shadowBoxIsGlobalBox;
    Cell* cell;
    nString resourceName;
    nString shadowResourceName;
    Ptr<Resource> resource;
    Ptr<Resource> shadowResource;
    bbox3 globalBox;
    bbox3 shadowBox;
    nVariable::Handle timeHandle;
    nVariable::Handle oneHandle;
    nVariable::Handle windHandle;
    nRenderContext renderContext;
    nRenderContext shadowRenderContext;
    matrix44 transform;
    double activationTime;
    float timeFactor;
    Ptr<Game::TimeSource> timeSource;
    float farDistance;
    float nearDistance;
    float minScreenSize;
    bool isGlobal;
    Util::FixedArray<Util::Array<Ptr<Entity>>> linkArray;
    VisibilityChecker visibilityChecker;
};

//------------------------------------------------------------------------------
inline const nString&
Entity::GetResourceName() const
{
    return this->resourceName;
}

inline const nString&
Entity::GetShadowResourceName() const
{
    return this->shadowResourceName;
}

inline bool
Entity::GetVisible() const
{
    return this->visible;
}

inline bool
Entity::IsGlobal() const
{
    return this->isGlobal;
}

inline bool
Entity::IsActive() const
{
    return this->active;
}

inline float
Entity::GetTimeFactor() const
{
    return this->timeFactor;
}

inline double
Entity::GetActivationTime() const
{
    return this->activationTime;
}

inline const matrix44&
Entity::GetTransform() const
{
    return this->transform;
}

inline const bbox3&
Entity::GetLocalBox() const
{
    return this->localBox;
}

inline Cell*
Entity::GetCell() const
{
    return this->cell;
}

inline int
Entity::GetNumLinks(LinkType linkType) const
{
    return this->linkArray[linkType].Size();
}

inline Entity*
Entity::GetLinkAt(LinkType linkType, int index) const
{
    n_assert(linkArray[linkType][index] != 0);
    return this->linkArray[linkType][index];
}

inline const Util::Array<Ptr<Entity>>&
Entity::GetLinks(LinkType linkType) const
{
    return this->linkArray[linkType];
}

inline nRenderContext&
Entity::GetRenderContext()
{
    return this->renderContext;
}

inline nRenderContext&
Entity::GetShadowRenderContext()
{
    return this->shadowRenderContext;
}

inline VisibilityChecker&
Entity::GetVisibilityChecker()
{
    return this->visibilityChecker;
}

inline float
Entity::GetNearDistance() const
{
    return this->nearDistance;
}

inline float
Entity::GetFarDistance() const
{
    return this->farDistance;
}

inline float
Entity::GetMinScreenSize() const
{
    return this->minScreenSize;
}
} // namespace Graphics
