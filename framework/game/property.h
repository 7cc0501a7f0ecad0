#pragma once
//------------------------------------------------------------------------------
//  Game::Property
//
//  One piece of an entity's behaviour: a message port attached to a single
//  entity. A property states the messages it accepts, the attribute columns
//  its category needs, the pools it works in and the per-frame hooks it
//  wants (SetupCallbacks registers it in its entity's callback lists). The
//  base hooks are fatal errors, so a property registered for a hook it does
//  not override is caught the first time the hook fires.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "message/port.h"

namespace Game
{
class Entity;

class Property : public Message::Port
{
    FrameworkDeclareClass(Property);

public:
    /// constructor, inactive and without entity
    Property();

    /// the pools (Entity::LivePool, Entity::SleepingPool bits) the property works in; both by default
    virtual int GetActiveEntityPools() const;
    /// add the attribute columns the property needs to the category being set up
    virtual void SetupCategoryAttrs();
    /// register in the entity's callback lists for the hooks the class overrides
    virtual void SetupCallbacks();
    /// called when the entity activates the property
    virtual void OnActivate();
    /// called when the entity deactivates the property
    virtual void OnDeactivate();
    /// read attributes after the entity's row is filled
    virtual void OnLoad();
    /// start behaviour once every entity of the level is loaded
    virtual void OnStart();
    /// write state back to attributes
    virtual void OnSave();

    /// hook of the callback list BeginFrame
    virtual void OnBeginFrame();
    /// hook of the callback list MoveBefore
    virtual void OnMoveBefore();
    /// hook of the callback list MoveAfter
    virtual void OnMoveAfter();
    /// hook of the callback list Render
    virtual void OnRender();
    /// hook of the callback list RenderDebug
    virtual void OnRenderDebug();
    /// hook of the callback list LoseActivity
    virtual void OnLoseActivity();
    /// hook of the callback list GainActivity
    virtual void OnGainActivity();
    /// hook of the callback list ConvertToLive
    virtual void OnConvertToLive();
    /// hook of the callback list ConvertToSleeping
    virtual void OnConvertToSleeping();
    /// hook of the callback list Heartbeat
    virtual void OnHeartbeat();

    /// attach to an entity; the property must not have one
    void SetEntity(Entity* e);
    /// forget the entity
    void ClearEntity();
    /// true when attached to an entity
    bool HasEntity() const;
    /// the entity, or null
    Entity* GetEntity() const;
    /// true between OnActivate and OnDeactivate
    bool IsActive() const;

protected:
    /// destructor; the entity must have removed the property
    virtual ~Property();

private:
    Ptr<Entity> entity;
    bool active;
};

//------------------------------------------------------------------------------
inline bool
Property::HasEntity() const
{
    return this->entity.isvalid();
}

inline Entity*
Property::GetEntity() const
{
    return this->entity.GetRaw();
}

inline bool
Property::IsActive() const
{
    return this->active;
}
} // namespace Game
