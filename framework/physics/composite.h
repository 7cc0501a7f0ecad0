#pragma once
//------------------------------------------------------------------------------
//  Physics::Composite
//
//  The physical make-up of one physics entity: rigid bodies (the first is the
//  master body), the joints between them and static shapes that belong to no
//  body. Filled once through Begin/Add/End triples, then attached to a level's
//  world and spaces. While attached its transform follows the master body.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "physics/joint.h"
#include "physics/odecompat.h"
#include "physics/rigidbody.h"
#include "physics/shape.h"
#include "util/fixedarray.h"
#include "util/nstring.h"

#include <cstdint>

namespace Physics
{
class Entity;

class Composite : public Foundation::RefCounted
{
    FrameworkDeclareClass(Composite);

public:
    /// constructor: empty, identity transform, detached
    Composite();

    /// put bodies, joints and static shapes into a world and its spaces
    virtual void Attach(dWorldID world, dSpaceID dynamicSpace, dSpaceID staticSpace);
    /// take everything out of the world again; static shapes keep their geometry
    virtual void Detach();
    /// drop the bodies held so far and make room for a number of bodies
    virtual void BeginBodies(int num);
    /// add the next body
    virtual void AddBody(RigidBody* body);
    /// check that every announced body was added
    virtual void EndBodies();
    /// drop the joints held so far and make room for a number of joints
    virtual void BeginJoints(int num);
    /// add the next joint
    virtual void AddJoint(Joint* joint);
    /// check that every announced joint was added
    virtual void EndJoints();
    /// drop the static shapes held so far (their geometry first) and make room for a number of them
    virtual void BeginShapes(int num);
    /// add the next static shape, building its geometry at once
    virtual void AddShape(Shape* shape);
    /// check that every announced static shape was added
    virtual void EndShapes();

    /// true while attached
    bool IsAttached() const;
    /// set the name
    void SetName(const nString& n);
    /// the name
    const nString& GetName() const;
    /// the master body, null without bodies
    RigidBody* GetMasterBody() const;
    /// the number of bodies
    int GetNumBodies() const;
    /// a body
    RigidBody* GetBodyAt(int index) const;
    /// the number of joints
    int GetNumJoints() const;
    /// a joint
    Joint* GetJointAt(int index) const;
    /// the number of static shapes
    int GetNumShapes() const;
    /// a static shape
    Shape* GetShapeAt(int index) const;
    /// true when a body has the name
    bool HasBodyWithName(const nString& name) const;
    /// the first body of a name, which must exist
    RigidBody* GetBodyByName(const nString& name) const;
    /// the body of a unique id, null for 0 or an unknown id
    RigidBody* GetBodyByUniqueId(int id) const;
    /// true when a body has a link name of the type
    bool HasLinkType(RigidBody::LinkType type) const;
    /// the composite's own hash space, null when it has none
    dSpaceID GetSpaceId() const;

    /// the world transform
    const matrix44& GetTransform() const;
    /// true when the composite moved during the last frame
    bool HasTransformChanged() const;
    /// move the composite with all its parts
    void SetTransform(const matrix44& m);
    /// true without master body, else whether the attached master body is awake
    bool IsEnabled() const;
    /// wake or put to sleep every body (attached bodies only)
    void SetEnabled(bool b);
    /// stop every body
    void Reset();
    /// set the owning entity, on every body and static shape too
    void SetEntity(Entity* e);
    /// the owning entity
    Entity* GetEntity() const;
    /// set the category bits of every shape
    void SetCollideCategory(uint32_t bits);
    /// the category bits
    uint32_t GetCollideCategory() const;
    /// set the collide bits of every shape
    void SetCollideMask(uint32_t bits);
    /// the collide bits
    uint32_t GetCollideMask() const;

    /// before each step
    void OnStepBefore();
    /// after each step: follow the master body
    void OnStepAfter();
    /// before each frame's steps
    void OnFrameBefore();
    /// after each frame's steps: decide whether the composite moved
    void OnFrameAfter();
    /// debug drawing of bodies, joints and static shapes
    void RenderDebug();

protected:
    /// destructor: detaches when attached
    virtual ~Composite();

private:
    nString name;
    matrix44 frameBeforeTransform;
    matrix44 transform;
    bool hasTransformChanged;
    bool transformWasSet;
    Util::FixedArray<Ptr<RigidBody>> bodyArray;
    Util::FixedArray<Ptr<Joint>> jointArray;
    Util::FixedArray<Ptr<Shape>> shapeArray;
    int curBodyIndex;
    int curJointIndex;
    int curShapeIndex;
    Entity* entity;
    bool inBeginBodies;
    bool inBeginJoints;
    bool inBeginShapes;
    bool isAttached;
    dSpaceID compositeSpaceId;
    uint32_t collideCategory;
    uint32_t collideMask;
};

//------------------------------------------------------------------------------
inline bool
Composite::IsAttached() const
{
    return this->isAttached;
}

inline const nString&
Composite::GetName() const
{
    return this->name;
}

inline int
Composite::GetNumBodies() const
{
    return this->bodyArray.Size();
}

inline RigidBody*
Composite::GetBodyAt(int index) const
{
    return this->bodyArray[index];
}

inline int
Composite::GetNumJoints() const
{
    return this->jointArray.Size();
}

inline Joint*
Composite::GetJointAt(int index) const
{
    return this->jointArray[index];
}

inline int
Composite::GetNumShapes() const
{
    return this->shapeArray.Size();
}

inline Shape*
Composite::GetShapeAt(int index) const
{
    return this->shapeArray[index];
}

inline dSpaceID
Composite::GetSpaceId() const
{
    return this->compositeSpaceId;
}

inline const matrix44&
Composite::GetTransform() const
{
    return this->transform;
}

inline bool
Composite::HasTransformChanged() const
{
    return this->hasTransformChanged;
}

inline Entity*
Composite::GetEntity() const
{
    return this->entity;
}

inline uint32_t
Composite::GetCollideCategory() const
{
    return this->collideCategory;
}

inline uint32_t
Composite::GetCollideMask() const
{
    return this->collideMask;
}
} // namespace Physics
