// Minimal: unique id, user data, the level and activation bookkeeping and the empty step and frame hooks the level calls; no composite, transform, lock or collide settings yet.
#pragma once
//------------------------------------------------------------------------------
//  Physics::Entity
//
//  The physics body of one game object. Its user data holds the unique id
//  of its game entity; the level calls its hooks around every frame and step.
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"

namespace Physics
{
class Level;

class Entity : public Foundation::RefCounted
{
    FrameworkDeclareClass(Entity);

public:
    /// constructor: takes the next unique id
    Entity();

    /// debug drawing
    virtual void RenderDebug();
    /// called when the level takes the entity, before it learns the level
    virtual void OnActivate();
    /// called when the level lets the entity go, after it forgot the level
    virtual void OnDeactivate();
    /// called when attached to a level
    virtual void OnAttachedToLevel(Level* levl);
    /// called when removed from its level
    virtual void OnRemovedFromLevel();
    /// called before each simulation step
    virtual void OnStepBefore();
    /// called after each simulation step
    virtual void OnStepAfter();
    /// called before a frame's steps
    virtual void OnFrameBefore();
    /// called after a frame's steps
    virtual void OnFrameAfter();

    /// the unique id, counted from 1
    int GetUniqueId() const;
    /// set the unique id of the game entity owning this one
    void SetUserData(int d);
    /// the unique id of the game entity owning this one
    int GetUserData() const;
    /// the level the entity is attached to, null when none
    Level* GetLevel() const;
    /// true between OnActivate and OnDeactivate
    bool IsActive() const;

protected:
    /// destructor
    virtual ~Entity();

private:
    bool active;
    Level* level;
    int uniqueId;
    int userData;
};
FrameworkRegisterClass(Entity);

//------------------------------------------------------------------------------
inline int
Entity::GetUniqueId() const
{
    return this->uniqueId;
}

inline void
Entity::SetUserData(int d)
{
    this->userData = d;
}

inline int
Entity::GetUserData() const
{
    return this->userData;
}

inline Level*
Entity::GetLevel() const
{
    return this->level;
}

inline bool
Entity::IsActive() const
{
    return this->active;
}
} // namespace Physics
