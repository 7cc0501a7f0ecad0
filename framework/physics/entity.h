#pragma once
//------------------------------------------------------------------------------
//  Physics::Entity
//
//  The physics body of one game object: one composite in the current level,
//  a process-wide unique id, the collide category and mask of its shapes and
//  a lock that keeps it in place. Its user data holds the unique id of its
//  game entity; the level calls its hooks around every frame and step.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "physics/composite.h"
#include "util/nstring.h"

#include <cstdint>

namespace Physics
{
class Level;

class Entity : public Foundation::RefCounted
{
    FrameworkDeclareClass(Entity);

public:
    /// constructor: takes the next unique id and registers with the physics server
    Entity();

    /// debug drawing of the composite
    virtual void RenderDebug();
    /// put the composite (set or loaded by name) into the current level's world
    virtual void OnActivate();
    /// take the composite out of the world
    virtual void OnDeactivate();
    /// called when attached to a level: the bodies go to sleep
    virtual void OnAttachedToLevel(Level* levl);
    /// called when removed from its level
    virtual void OnRemovedFromLevel();
    /// called before each simulation step
    virtual void OnStepBefore();
    /// called after each simulation step; a locked entity snaps back
    virtual void OnStepAfter();
    /// called before a frame's steps
    virtual void OnFrameBefore();
    /// called after a frame's steps
    virtual void OnFrameAfter();
    /// move the entity (and its composite)
    virtual void SetTransform(const matrix44& m);
    /// the composite's transform, or the entity's own without composite
    virtual matrix44 GetTransform() const;
    /// true when the composite moved during the last frame
    virtual bool HasTransformChanged() const;
    /// the linear velocity of the master body, zero without one
    virtual vector3 GetVelocity() const;

    /// set the name of the composite file loaded at activation when no composite is set
    void SetResourceName(const nString& name);
    /// the name of the composite file
    const nString& GetResourceName() const;
    /// set the composite, making this entity its owner
    void SetComposite(Composite* c);
    /// the composite, null when none
    Composite* GetComposite() const;
    /// wake or put to sleep every body of an attached composite
    void SetEnabled(bool b);
    /// whether the composite is awake; false without composite or while its bodies are detached
    bool IsEnabled() const;
    /// true when the composite is attached to a world
    bool IsAttached() const;
    /// stop every body of an attached composite
    void Reset();
    /// keep the entity at its current transform
    void Lock();
    /// let the entity move again from its locked transform
    void Unlock();
    /// true while locked
    bool IsLocked() const;
    /// apply an impulse at a world position to every body
    void ApplyImpulseAtPos(const vector3& impulse, const vector3& pos, bool multiplyByMass);
    /// set the category bits of the shapes
    void SetCollideCategory(uint32_t bits);
    /// the category bits of the shapes
    uint32_t GetCollideCategory() const;
    /// set the collide bits of the shapes
    void SetCollideMask(uint32_t bits);
    /// the collide bits of the shapes
    uint32_t GetCollideMask() const;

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
    /// set the stamp of the latest volume query that reported the entity
    void SetStamp(int s);
    /// the stamp of the latest volume query that reported the entity
    int GetStamp() const;

protected:
    /// destructor
    virtual ~Entity();
    /// set the active flag of a kind that activates on its own
    void SetActive(bool b);

private:
    /// the first composite of the resource file
    Ptr<Composite> LoadComposite() const;

    nString resourceName;
    Ptr<Composite> composite;
    bool active;
    bool locked;
    matrix44 lockedTransform;
    Level* level;
    matrix44 transform;
    int uniqueId;
    int userData;
    int stamp;
    uint32_t collideCategory;
    uint32_t collideMask;
};

//------------------------------------------------------------------------------
inline const nString&
Entity::GetResourceName() const
{
    return this->resourceName;
}

inline Composite*
Entity::GetComposite() const
{
    return this->composite.GetRaw();
}

inline bool
Entity::IsLocked() const
{
    return this->locked;
}

inline uint32_t
Entity::GetCollideCategory() const
{
    return this->collideCategory;
}

inline uint32_t
Entity::GetCollideMask() const
{
    return this->collideMask;
}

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

inline void
Entity::SetStamp(int s)
{
    this->stamp = s;
}

inline int
Entity::GetStamp() const
{
    return this->stamp;
}
} // namespace Physics
