//------------------------------------------------------------------------------
//  physics/server.cc
//------------------------------------------------------------------------------
#include "physics/server.h"
#include "foundation/calllog.h"
#include "gfx2/ngfxserver2.h"
#include "managers/debugmanager.h"
#include "mathlib/line3.h"
#include "physics/amotor.h"
#include "physics/balljoint.h"
#include "physics/boxshape.h"
#include "physics/capsuleshape.h"
#include "physics/composite.h"
#include "physics/entity.h"
#include "physics/hinge2joint.h"
#include "physics/hingejoint.h"
#include "physics/impulse.h"
#include "physics/level.h"
#include "physics/materialtable.h"
#include "physics/meshcache.h"
#include "physics/meshshape.h"
#include "physics/ragdoll.h"
#include "physics/ray.h"
#include "physics/rigidbody.h"
#include "physics/sliderjoint.h"
#include "physics/sphereshape.h"
#include "physics/universaljoint.h"

namespace
{
/// the stamp of the latest volume query; each query takes the next one
int CollisionStamp = 0;
} // namespace

namespace Physics
{
FrameworkImplementClass(Physics::Server, Foundation::RefCounted);
ImplementSingleton(Physics::Server);

// The server starts closed and without a level; Open must run before SetLevel, Trigger or Close,
// which assert it.
Server::Server() :
    contactPoints(256, 256),
    time(0.0),
    isOpen(false)
{
    ConstructSingleton;
}

Server::~Server()
{
    n_assert(!this->isOpen);
    n_assert(this->curLevel == 0);
    DestructSingleton;
}

bool
Server::Open()
{
    n_assert(!this->isOpen);
    Foundation::CallLog::Record("Physics::Server::Open");
    // ODE and the material table have to be ready before the ray and the probe shapes are made, as
    // those need ODE geometry and a material type.
    OdeCompat::Init();
    MaterialTable::Setup();
    int woodType = MaterialTable::StringToMaterialType("Wood");
    for (const char* name : { "Wood", "Metal" })
    {
        if (-1 == MaterialTable::StringToMaterialType(name))
        {
            n_error("Physics::Server::Open(): the material table names no material '%s'!", name);
        }
    }
    this->meshCache = MeshCache::Create();
    this->ray = Ray::Create();
    // The probes are made once and reused by the volume queries, which only change their filter
    // bits, placement and size.
    this->probeSphereShape = this->CreateSphereShape(matrix44::identity, woodType, 1.0f, 2);
    this->SetupProbe(this->probeSphereShape.GetRaw());
    this->probeBoxShape = this->CreateBoxShape(matrix44::identity, woodType, vector3(1.0f, 1.0f, 1.0f), 2);
    this->SetupProbe(this->probeBoxShape.GetRaw());
    this->isOpen = true;
    return true;
}

// Calls Attach but, unlike RigidBody::Attach, no AttachToSpace: a probe is collided with the
// level's common space on request and needs no place in it.
template<class SHAPE> void
Server::SetupProbe(SHAPE* shape)
{
    shape->SetCategoryBits(0xffff);
    shape->Attach();
}

void
Server::Close()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Physics::Server::Close");
    // The level goes first, while isOpen is still true, because SetLevel asserts it and
    // OnDeactivate then still finds a complete server.
    this->SetLevel(nullptr);
    this->probeSphereShape->Detach();
    this->probeBoxShape->Detach();
    // The probes and the ray are let go before OdeCompat::Close, so that their geometry is given
    // up while ODE is still running.
    this->probeSphereShape = nullptr;
    this->probeBoxShape = nullptr;
    this->ray = nullptr;
    this->meshCache = nullptr;
    OdeCompat::Close();
    this->isOpen = false;
}

bool
Server::IsOpen() const
{
    return this->isOpen;
}

void
Server::Trigger()
{
    n_assert(this->isOpen);
    Foundation::CallLog::Record("Physics::Server::Trigger");
    if (this->curLevel.isvalid())
    {
        // The level gets the time before it runs; SetTime on the server alone does not reach it.
        // Without a level the call does nothing but log.
        this->curLevel->SetTime(this->time);
        this->curLevel->Trigger();
    }
}

// This and the following factories return a new object on every call and keep no record of it in
// the server.
Composite*
Server::CreateComposite()
{
    return Composite::Create();
}

Ragdoll*
Server::CreateRagdoll()
{
    return Ragdoll::Create();
}

RigidBody*
Server::CreateRigidBody()
{
    return RigidBody::Create();
}

HingeJoint*
Server::CreateHingeJoint()
{
    return HingeJoint::Create();
}

Hinge2Joint*
Server::CreateHinge2Joint()
{
    return Hinge2Joint::Create();
}

UniversalJoint*
Server::CreateUniversalJoint()
{
    return UniversalJoint::Create();
}

SliderJoint*
Server::CreateSliderJoint()
{
    return SliderJoint::Create();
}

BallJoint*
Server::CreateBallJoint()
{
    return BallJoint::Create();
}

AMotor*
Server::CreateAMotor()
{
    return AMotor::Create();
}

// Like the other shape factories, sets no body or entity on the shape; RigidBody::AddShape does
// that.
BoxShape*
Server::CreateBoxShape(const matrix44& m, int matType, const vector3& size, int shapeTag)
{
    BoxShape* shape = BoxShape::Create();
    shape->SetTransform(m);
    n_assert(!shape->IsAttached());
    shape->SetMaterialType(matType);
    shape->SetSize(size);
    shape->SetShapeTag(shapeTag);
    return shape;
}

SphereShape*
Server::CreateSphereShape(const matrix44& m, int matType, float radius, int shapeTag)
{
    SphereShape* shape = SphereShape::Create();
    shape->SetTransform(m);
    n_assert(!shape->IsAttached());
    shape->SetMaterialType(matType);
    shape->SetRadius(radius);
    shape->SetShapeTag(shapeTag);
    return shape;
}

CapsuleShape*
Server::CreateCapsuleShape(const matrix44& m, int matType, float radius, float length, int shapeTag)
{
    CapsuleShape* shape = CapsuleShape::Create();
    shape->SetTransform(m);
    n_assert(!shape->IsAttached());
    shape->SetMaterialType(matType);
    shape->SetRadius(radius);
    shape->SetLength(length);
    shape->SetShapeTag(shapeTag);
    return shape;
}

MeshShape*
Server::CreateMeshShape(const matrix44& m, int matType, const nString& meshFilename, int meshGroupIndex,
                        int shapeTag)
{
    MeshShape* shape = MeshShape::Create();
    shape->SetTransform(m);
    n_assert(!shape->IsAttached());
    shape->SetMaterialType(matType);
    shape->SetFileName(meshFilename);
    shape->SetMeshGroupIndex(meshGroupIndex);
    shape->SetShapeTag(shapeTag);
    return shape;
}

// Origin and vector are in the space of the matrix later given to DoRayCheck. The exclusion filter
// is not set here.
Ray*
Server::CreateRay(const vector3& origin, const vector3& vec)
{
    Ray* newRay = Ray::Create();
    newRay->SetOrigin(origin);
    newRay->SetVector(vec);
    return newRay;
}

void
Server::RenderDebug()
{
    Foundation::CallLog::Record("Physics::Server::RenderDebug");
    Managers::DebugManager* debugManager = Managers::DebugManager::Instance();
    if (debugManager->IsDebugFlagSet(2) || debugManager->IsDebugFlagSet(4))
    {
        n_assert(this->curLevel);
        nGfxServer2* gfxServer = nGfxServer2::Instance();
        gfxServer->BeginShapes();
        this->curLevel->RenderDebug();
        gfxServer->EndShapes();
    }
}

void
Server::SetTime(double t)
{
    this->time = t;
}

double
Server::GetTime() const
{
    return this->time;
}

void
Server::SetLevel(Level* level)
{
    n_assert(this->isOpen);
    if (this->curLevel.isvalid())
    {
        // The old level is still current while it deactivates, and the new one already is when it
        // activates, so code called from either can reach its level through GetLevel. Passing null
        // just removes the current level.
        this->curLevel->OnDeactivate();
        this->curLevel = nullptr;
    }
    if (level)
    {
        this->curLevel = level;
        this->curLevel->OnActivate();
    }
}

Level*
Server::GetLevel() const
{
    // Null when no level is set, unlike the ODE getters below, which assert one.
    return this->curLevel.GetRaw();
}

dWorldID
Server::GetOdeWorldId() const
{
    n_assert(this->curLevel.isvalid());
    return this->curLevel->GetOdeWorldId();
}

dSpaceID
Server::GetOdeStaticSpaceId() const
{
    n_assert(this->curLevel.isvalid());
    return this->curLevel->GetOdeStaticSpaceId();
}

dSpaceID
Server::GetOdeDynamicSpaceId() const
{
    n_assert(this->curLevel.isvalid());
    return this->curLevel->GetOdeDynamicSpaceId();
}

dSpaceID
Server::GetOdeCommonSpaceId() const
{
    n_assert(this->curLevel.isvalid());
    return this->curLevel->GetOdeCommonSpaceId();
}

void
Server::ApplyImpulse(Impulse* impulse)
{
    n_assert(impulse);
    impulse->Apply();
}

void
Server::RegisterEntity(Entity* entity)
{
    n_assert(entity);
    this->entityRegistry.Add(entity->GetUniqueId(), entity);
}

void
Server::UnregisterEntity(Entity* entity)
{
    n_assert(entity);
    n_assert(this->entityRegistry.Size() > 0);
    IndexT index = this->entityRegistry.FindIndex(entity->GetUniqueId());
    // An entity that was not registered is ignored as long as others are; with an empty registry
    // the assert above fires.
    if (InvalidIndex != index)
    {
        this->entityRegistry.EraseAtIndex(index);
    }
}

Entity*
Server::FindEntityByUniqueId(int uniqueId) const
{
    // Id 0 counts as no entity and is not searched for.
    if ((0 == uniqueId) || this->entityRegistry.IsEmpty())
    {
        return nullptr;
    }
    IndexT index = this->entityRegistry.FindIndex(uniqueId);
    return (InvalidIndex == index) ? nullptr : this->entityRegistry.ValueAtIndex(index);
}

const Util::Array<ContactPoint>&
Server::GetContactPoints() const
{
    return this->contactPoints;
}

bool
Server::RayCheck(const vector3& start, const vector3& vec, const FilterSet& excludeSet, bool backfaceCull)
{
    // The ray and volume queries share contactPoints, so a ray check discards the results of the
    // query before it.
    this->contactPoints.Clear();
    this->ray->SetOrigin(start);
    this->ray->SetVector(vec);
    this->ray->SetExcludeFilterSet(excludeSet);
    // The identity matrix makes start and vec world coordinates. A ray that DoRayCheck refuses
    // appends nothing, so the result is false.
    this->ray->DoRayCheck(matrix44::identity, this->contactPoints, backfaceCull);
    return !this->contactPoints.IsEmpty();
}

// Looks at every contact, since the ray delivers them unsorted. The returned pointer refers into
// contactPoints and is good only until the next query changes that array.
const ContactPoint*
Server::GetClosestContactAlongRay(const vector3& start, const vector3& vec, const FilterSet& filterSet)
{
    this->RayCheck(start, vec, filterSet, true);
    const ContactPoint* closest = nullptr;
    // The search starts at the ray's full length and accepts only smaller distances: for length 10
    // and contacts at 7, 3, 3 and 10, the first 3 wins, while a lone contact at exactly 10 gives
    // null.
    float bestDistance = vec.Length();
    for (const ContactPoint& contact : this->contactPoints)
    {
        float distance = vector3::Distance(contact.GetPosition(), start);
        if (bestDistance > distance)
        {
            bestDistance = distance;
            closest = &contact;
        }
    }
    return closest;
}

const ContactPoint*
Server::GetClosestContactUnderMouse(const vector2& mousePos, float length, const FilterSet& filterSet)
{
    line3 mouseRay = nGfxServer2::Instance()->ComputeWorldMouseRay(mousePos, length);
    return this->GetClosestContactAlongRay(mouseRay.start, mouseRay.direction, filterSet);
}

// Adds each touched entity once per query and passes over contacts without one. The fresh stamp
// marks those already taken: contacts on entities A, A and B append A and B and return 2. Entities
// already in result from an earlier query carry an older stamp and can be added again.
int
Server::AppendContactEntities(Util::Array<Ptr<Entity>>& result)
{
    SizeT oldSize = result.Size();
    const int stamp = ++CollisionStamp;
    for (const ContactPoint& contact : this->contactPoints)
    {
        Entity* entity = contact.GetEntity();
        if (entity && (entity->GetStamp() != stamp))
        {
            entity->SetStamp(stamp);
            result.Append(entity);
        }
    }
    return result.Size() - oldSize;
}

// Moves and resizes the shared probe, lets it gather contacts in contactPoints and reduces them to
// entities. Returns the number added, not the size of result.
int
Server::GetEntitiesInSphere(const vector3& pos, float radius, const FilterSet& filterSet,
    Util::Array<Ptr<Entity>>& result)
{
    n_assert(this->GetLevel());
    n_assert(radius >= 0.0f);
    matrix44 m;
    m.SetPosition(pos);
    this->probeSphereShape->SetCollideBits(filterSet.GetCollideBits());
    this->probeSphereShape->SetTransform(m);
    this->probeSphereShape->SetRadius(radius);
    this->probeSphereShape->Collide(filterSet, this->GetOdeCommonSpaceId(), this->contactPoints);
    return this->AppendContactEntities(result);
}

int
Server::GetEntitiesInBox(const vector3& scale, const matrix44& m, const FilterSet& filterSet,
    Util::Array<Ptr<Entity>>& result)
{
    n_assert(this->GetLevel());
    n_assert(scale.x >= 0 && scale.y >= 0 && scale.z >= 0);
    if ((0.0f == scale.x) || (0.0f == scale.y) || (0.0f == scale.z))
    {
        // the axis rows would be divided by zero
        this->contactPoints.Clear();
        return 0;
    }
    // m carries the box size in its axis rows while the probe gets the size separately, so each
    // row is divided by its scale to leave the rotation: with scale (2, 1, 4), row 0 (2, 0, 0)
    // becomes (1, 0, 0) and row 2 (0, 0, 4) becomes (0, 0, 1). Row 3, the position, stays as it
    // is.
    matrix44 probe = m;
    const float divisors[3] = { scale.x, scale.y, scale.z };
    for (int row = 0; row < 3; row++)
    {
        for (int col = 0; col < 3; col++)
        {
            probe.m[row][col] /= divisors[row];
        }
    }
    this->probeBoxShape->SetCollideBits(filterSet.GetCollideBits());
    this->probeBoxShape->SetTransform(probe);
    this->probeBoxShape->SetSize(scale);
    this->probeBoxShape->Collide(filterSet, this->GetOdeCommonSpaceId(), this->contactPoints);
    return this->AppendContactEntities(result);
}
} // namespace Physics
