#pragma once
//------------------------------------------------------------------------------
//  Physics::RigidBody
//
//  One ODE body with the shapes that give it collision geometry and mass.
//  Sleeping bodies keep their shapes in the level's static space, awake ones
//  in its dynamic space; every step damps their velocities.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector3.h"
#include "physics/odecompat.h"
#include "physics/shape.h"
#include "util/fixedarray.h"
#include "util/nstring.h"

namespace Physics
{
class Composite;
class Entity;

class RigidBody : public Foundation::RefCounted
{
    FrameworkDeclareClass(RigidBody);

public:
    /// the kinds of link names
    enum LinkType
    {
        ModelNode = 0,
        ShadowNode,
        JointNode,

        NumLinkTypes,
    };

    /// constructor
    RigidBody();

    /// size the shape list for a number of shapes
    void BeginShapes(int num);
    /// add the next shape
    void AddShape(Shape* shape);
    /// check that every shape was added
    void EndShapes();
    /// the number of shapes
    int GetNumShapes() const;
    /// the shape at an index
    Shape* GetShapeAt(int index) const;

    /// create the ODE body in a world, its shapes' geometries in a space, and place it
    void Attach(dWorldID worldId, dSpaceID spaceId, const matrix44& m);
    /// destroy the shapes' geometries and the ODE body
    void Detach();
    /// true while the ODE body exists
    bool IsAttached() const;
    /// set the world transform, moving the ODE body when attached
    void SetTransform(const matrix44& m);
    /// the world transform
    const matrix44& GetTransform() const;
    /// true while ODE keeps the body awake
    bool IsEnabled() const;
    /// wake or put the body to sleep
    void SetEnabled(bool b);
    /// the linear velocity
    vector3 GetLinearVelocity() const;
    /// stop the body
    void Reset();
    /// apply an impulse at a world position, optionally multiplied by the body's mass
    void ApplyImpulseAtPos(const vector3& impulse, const vector3& pos, bool multiplyByMass);
    /// a world point in the body's frame
    vector3 GlobalToLocalPoint(const vector3& p) const;
    /// a point of the body's frame in the world
    vector3 LocalToGlobalPoint(const vector3& p) const;

    /// before each step: move the shapes to the space of the body's state and damp it
    void OnStepBefore();
    /// after each step: take the transform from ODE
    void OnStepAfter();
    /// before each frame's steps (nothing)
    void OnFrameBefore();
    /// after each frame's steps (nothing)
    void OnFrameAfter();
    /// debug drawing of the shapes
    void RenderDebug();

    /// set whether the body is damped every step
    void SetAutoDamping(bool b);
    /// true when the body is damped every step
    bool GetAutoDamping() const;
    /// set the angular damping per step
    void SetAngularDamping(float d);
    /// the angular damping per step
    float GetAngularDamping() const;
    /// set the linear damping per step
    void SetLinearDamping(float d);
    /// the linear damping per step
    float GetLinearDamping() const;
    /// set whether joined bodies collide (kept for the composite file)
    void SetJointCollide(bool b);
    /// whether joined bodies collide
    bool GetJointCollide() const;
    /// set the name
    void SetName(const nString& n);
    /// the name
    const nString& GetName() const;
    /// set a link name
    void SetLinkName(LinkType type, const nString& n);
    /// a link name
    const nString& GetLinkName(LinkType type) const;
    /// true when a link name is set
    bool IsLinkValid(LinkType type) const;
    /// set the index of the graphics entity showing the body
    void SetLinkIndex(int i);
    /// the index of the graphics entity showing the body
    int GetLinkIndex() const;
    /// set the placement inside the composite (its inverse is kept too)
    void SetInitialTransform(const matrix44& m);
    /// the placement inside the composite
    const matrix44& GetInitialTransform() const;
    /// the inverse placement inside the composite
    const matrix44& GetInverseInitialTransform() const;
    /// set the owning composite
    void SetComposite(Composite* c);
    /// the owning composite
    Composite* GetComposite() const;
    /// set the physics entity, on every shape too
    void SetEntity(Entity* e);
    /// the physics entity
    Entity* GetEntity() const;
    /// the unique id (counted from 1)
    int GetUniqueId() const;
    /// the ODE body, null while detached
    dBodyID GetOdeBodyId() const;
    /// the body's mass record
    const dMass& GetMass() const;

protected:
    /// destructor
    virtual ~RigidBody();

private:
    /// the summed shape masses as ODE accepts them: centred, or a small default when massless
    void SetupMass();
    /// move every shape not in a space into it
    void MoveShapesTo(dSpaceID spaceId);
    /// damp the velocities
    void Damp();

    matrix44 initialTransform;
    matrix44 inverseInitialTransform;
    matrix44 transform;
    int uniqueId;
    nString name;
    nString linkNames[NumLinkTypes];
    int linkIndex;
    Composite* composite;
    Entity* entity;
    dBodyID odeBodyId;
    dMass mass;
    int curShapeIndex;
    Util::FixedArray<Ptr<Shape>> shapeArray;
    bool jointCollide;
    float angularDamping;
    float linearDamping;
    bool autoDamping;
};

//------------------------------------------------------------------------------
inline int
RigidBody::GetNumShapes() const
{
    return this->shapeArray.Size();
}

inline Shape*
RigidBody::GetShapeAt(int index) const
{
    return this->shapeArray[index];
}

inline bool
RigidBody::IsAttached() const
{
    return 0 != this->odeBodyId;
}

inline const matrix44&
RigidBody::GetTransform() const
{
    return this->transform;
}

inline int
RigidBody::GetUniqueId() const
{
    return this->uniqueId;
}

inline dBodyID
RigidBody::GetOdeBodyId() const
{
    return this->odeBodyId;
}

inline const dMass&
RigidBody::GetMass() const
{
    return this->mass;
}

inline Entity*
RigidBody::GetEntity() const
{
    return this->entity;
}

inline Composite*
RigidBody::GetComposite() const
{
    return this->composite;
}
} // namespace Physics
