#pragma once
//------------------------------------------------------------------------------
//  Physics::Level
//
//  One simulated world: the ODE world, a common space holding a dynamic and
//  a static hash space, and the joint group of the contacts of one step. It
//  holds the physics entities and static shapes living in it and advances
//  in fixed steps, sending a collide message to both game entities of every
//  touching pair.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "mathlib/bbox3.h"
#include "mathlib/vector3.h"
#include "physics/entity.h"
#include "physics/odecompat.h"
#include "physics/shape.h"
#include "util/array.h"

namespace Physics
{
class Level : public Foundation::RefCounted
{
    FrameworkDeclareClass(Level);

public:
    /// constructor: inactive
    Level();

    /// build the ODE world and spaces
    virtual void OnActivate();
    /// forget the entities and static shapes and destroy the ODE world and spaces
    virtual void OnDeactivate();
    /// advance the simulation to the time in whole steps
    virtual void Trigger();

    /// set the time to advance to
    void SetTime(double t);
    /// the time to advance to
    double GetTime() const;
    /// the time up to which the world has been stepped
    double GetSimTimeStamp() const;
    /// the seconds per step
    double GetStepSize() const;
    /// the number of steps the latest Trigger ran, 0 before any
    int GetNumStepsThisFrame() const;
    /// set the gravity (before activation)
    void SetGravity(const vector3& g);
    /// the gravity
    const vector3& GetGravity() const;
    /// set the level's box
    void SetBoundingBox(const bbox3& box);
    /// the level's box
    const bbox3& GetBoundingBox() const;

    /// add a static shape with geometry, in no space yet, to the static space
    void AttachShape(Shape* shape);
    /// take a static shape out of the level
    void RemoveShape(Shape* shape);
    /// the number of static shapes
    int GetNumShapes() const;
    /// a static shape (sorted by address)
    Shape* GetShapeAt(int index) const;

    /// activate an entity and attach it
    void AttachEntity(Entity* entity);
    /// detach an entity and deactivate it
    void RemoveEntity(Entity* entity);
    /// the number of entities
    int GetNumEntities() const;
    /// an entity in attach order
    Entity* GetEntityAt(int index) const;

    /// debug drawing of the static shapes and the entities
    void RenderDebug();

    /// the ODE world, null while inactive
    dWorldID GetOdeWorldId() const;
    /// the common space, null while inactive
    dSpaceID GetOdeCommonSpaceId() const;
    /// the static space, null while inactive
    dSpaceID GetOdeStaticSpaceId() const;
    /// the dynamic space, null while inactive
    dSpaceID GetOdeDynamicSpaceId() const;

protected:
    /// destructor
    virtual ~Level();

private:
    /// one simulation step over the first entities
    void Step(int numEntities);
    /// the collision callback of a step
    static void NearCallback(void* data, dGeomID o1, dGeomID o2);
    /// send a collide message to the game entity of a physics entity
    static void SendCollide(Entity* receiver, Entity* other);

    double time;
    double stepSize;
    Util::Array<Ptr<Entity>> entityArray;
    Util::Array<Ptr<Shape>> staticShapeArray;
    vector3 gravity;
    dWorldID odeWorldId;
    dSpaceID odeCommonSpaceId;
    dSpaceID odeStaticSpaceId;
    dSpaceID odeDynamicSpaceId;
    double simTimeStamp;
    dJointGroupID contactJointGroup;
    int numStepsThisFrame;
    bbox3 box;
};
} // namespace Physics
