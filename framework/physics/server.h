#pragma once
//------------------------------------------------------------------------------
//  Physics::Server
//
//  The physics server: opens the rigid-body library and the material table,
//  holds the current level and steps it, keeps the registry of physics
//  entities by unique id, creates the physics objects and answers queries.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/singleton.h"
#include "foundation/refcounted.h"
#include "mathlib/matrix44.h"
#include "mathlib/vector2.h"
#include "mathlib/vector3.h"
#include "physics/contactpoint.h"
#include "physics/filterset.h"
#include "physics/odecompat.h"
#include "util/array.h"
#include "util/dictionary.h"
#include "util/nstring.h"

namespace Physics
{
class AMotor;
class BallJoint;
class BoxShape;
class CapsuleShape;
class Composite;
class Entity;
class Hinge2Joint;
class HingeJoint;
class Impulse;
class Level;
class MeshCache;
class MeshShape;
class Ragdoll;
class Ray;
class RigidBody;
class SliderJoint;
class SphereShape;
class UniversalJoint;

class Server : public Foundation::RefCounted
{
    FrameworkDeclareClass(Server);
    DeclareSingleton(Server);

public:
    /// constructor
    Server();

    /// open the server
    virtual bool Open();
    /// close the server
    virtual void Close();
    /// true while open
    bool IsOpen() const;
    /// hand the time to the current level and let it step
    virtual void Trigger();
    /// a new, empty composite
    virtual Composite* CreateComposite();
    /// a new, empty ragdoll
    virtual Ragdoll* CreateRagdoll();
    /// a new rigid body
    virtual RigidBody* CreateRigidBody();
    /// a new hinge joint
    virtual HingeJoint* CreateHingeJoint();
    /// a new hinge-2 joint
    virtual Hinge2Joint* CreateHinge2Joint();
    /// a new universal joint
    virtual UniversalJoint* CreateUniversalJoint();
    /// a new slider joint
    virtual SliderJoint* CreateSliderJoint();
    /// a new ball-and-socket joint
    virtual BallJoint* CreateBallJoint();
    /// a new angular motor
    virtual AMotor* CreateAMotor();
    /// a new box shape without geometry
    virtual BoxShape* CreateBoxShape(const matrix44& m, int matType, const vector3& size, int shapeTag);
    /// a new sphere shape without geometry
    virtual SphereShape* CreateSphereShape(const matrix44& m, int matType, float radius, int shapeTag);
    /// a new capsule shape without geometry
    virtual CapsuleShape* CreateCapsuleShape(const matrix44& m, int matType, float radius, float length,
                                             int shapeTag);
    /// a new, unattached mesh shape for a mesh file
    virtual MeshShape* CreateMeshShape(const matrix44& m, int matType, const nString& meshFilename,
                                       int meshGroupIndex, int shapeTag);
    /// a new ray of an origin and a vector (direction and length)
    virtual Ray* CreateRay(const vector3& origin, const vector3& vec);
    /// debug drawing of the current level while physics or border shapes are asked for
    virtual void RenderDebug();

    /// deactivate the current level and activate a level (or none); the same level again is reactivated
    void SetLevel(Level* level);
    /// the current level, null when none
    Level* GetLevel() const;
    /// the current level's ODE world
    dWorldID GetOdeWorldId() const;
    /// the current level's static space
    dSpaceID GetOdeStaticSpaceId() const;
    /// the current level's dynamic space
    dSpaceID GetOdeDynamicSpaceId() const;
    /// the current level's common space
    dSpaceID GetOdeCommonSpaceId() const;
    /// apply an impulse object
    void ApplyImpulse(Impulse* impulse);

    /// set the time
    void SetTime(double t);
    /// the time
    double GetTime() const;

    /// add a physics entity to the registry under its unique id
    void RegisterEntity(Entity* entity);
    /// remove a physics entity from the registry
    void UnregisterEntity(Entity* entity);
    /// the registered physics entity of a unique id, null for 0 or an unknown id
    Entity* FindEntityByUniqueId(int uniqueId) const;

    /// cast the server's ray (start, vector) into the current level; true when it hit something
    bool RayCheck(const vector3& start, const vector3& vec, const FilterSet& excludeSet, bool backfaceCull);
    /// the contacts of the last query
    const Util::Array<ContactPoint>& GetContactPoints() const;
    /// the contact strictly nearest to the start along a ray (start, vector), null when none
    const ContactPoint* GetClosestContactAlongRay(const vector3& start, const vector3& vec, const FilterSet& filterSet);
    /// the contact nearest to the camera along the mouse ray, null when none
    const ContactPoint* GetClosestContactUnderMouse(const vector2& mousePos, float length, const FilterSet& filterSet);
    /// append the physics entities touching a sphere; returns their number
    int GetEntitiesInSphere(const vector3& pos, float radius, const FilterSet& filterSet, Util::Array<Ptr<Entity>>& result);
    /// append the physics entities touching a box of the size scale placed by a transform; returns their number
    /// (0 without a query for a box with a zero edge)
    int GetEntitiesInBox(const vector3& scale, const matrix44& m, const FilterSet& filterSet, Util::Array<Ptr<Entity>>& result);

protected:
    /// destructor
    virtual ~Server();

private:
    /// append the entities of contactPoints not yet stamped by this query; returns their number
    int AppendContactEntities(Util::Array<Ptr<Entity>>& result);
    /// a probe shape of the volume queries, in no space
    template<class SHAPE> void SetupProbe(SHAPE* shape);

    Util::Array<ContactPoint> contactPoints;
    Ptr<Level> curLevel;
    Ptr<MeshCache> meshCache;
    Ptr<Ray> ray;
    double time;
    bool isOpen;
    Ptr<SphereShape> probeSphereShape;
    Ptr<BoxShape> probeBoxShape;
    Util::Dictionary<int, Entity*> entityRegistry;
};
} // namespace Physics
