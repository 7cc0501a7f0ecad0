//------------------------------------------------------------------------------
//  physics/level.cc
//------------------------------------------------------------------------------
#include "physics/level.h"
#include "game/entity.h"
#include "managers/entitymanager.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "physics/materialtable.h"


namespace
{
// Runs a rigid-body world in fixed steps and reports touches to the game. Trigger steps until the
// simulated time reaches the requested time, and Step collides the spaces, integrates and throws
// the contacts away. The collisions come back through NearCallback, which looks up material
// values, sends collide messages and creates contact joints that live for that one step.
// OnActivate must run before stepping, and OnDeactivate before destruction, since the destructor
// asserts that the ODE ids are zero and both arrays empty.
const int MaxContacts = 16;
/// the contact records of the near callback, zeroed once; each call overwrites their geometry and surface
dContact Contacts[MaxContacts] = {};
/// a backlog longer than this is dropped
const double MaxBacklog = 0.5;

/// the game entity a physics entity's user data names, null when none lives
Game::Entity*
GameEntityOf(const Physics::Entity* entity)
{
    // Callers may pass null for a shape without an entity, and a missing entity manager is treated
    // like a missing entity.
    if ((nullptr == entity) || !Managers::EntityManager::HasInstance())
    {
        return nullptr;
    }
    // The user data is used as the game entity's unique id, narrowed to 32 bits.
    return Managers::EntityManager::Instance()->GetEntityByUniqueId((uint32_t)entity->GetUserData(), true);
}
} // namespace

namespace Physics
{
FrameworkImplementClass(Physics::Level, Foundation::RefCounted);

Level::Level() :
    time(0.0),
    stepSize(0.02),
    gravity(0.0f, -9.81f, 0.0f),
    odeWorldId(0),
    odeCommonSpaceId(0),
    odeStaticSpaceId(0),
    odeDynamicSpaceId(0),
    simTimeStamp(0.0),
    contactJointGroup(0),
    numStepsThisFrame(0)
{
}

Level::~Level()
{
    n_assert(0 == this->odeWorldId);
    n_assert(0 == this->odeDynamicSpaceId);
    n_assert(0 == this->odeStaticSpaceId);
    n_assert(0 == this->odeCommonSpaceId);
    n_assert(this->staticShapeArray.Size() == 0);
    n_assert(this->entityArray.Size() == 0);
}

void
Level::OnActivate()
{
    OdeCompat::Init();
    this->odeWorldId = dWorldCreate();
    dWorldSetQuickStepNumIterations(this->odeWorldId, 20);
    this->odeCommonSpaceId = dSimpleSpaceCreate(0);
    this->odeDynamicSpaceId = dHashSpaceCreate(this->odeCommonSpaceId);
    this->odeStaticSpaceId = dHashSpaceCreate(this->odeCommonSpaceId);
    // Gravity is copied into the world here, so a later SetGravity changes only the stored value
    // until the next activation.
    dWorldSetGravity(this->odeWorldId, this->gravity.x, this->gravity.y, this->gravity.z);
    dWorldSetContactSurfaceLayer(this->odeWorldId, 0.001);
    dWorldSetContactMaxCorrectingVel(this->odeWorldId, 100.0);
    dWorldSetERP(this->odeWorldId, 0.2);
    dWorldSetCFM(this->odeWorldId, 0.001);
    // ODE hands these settings to bodies as they are created, so they are set before entities
    // attach. A body slower than both thresholds for 5 steps, 0.1 s at 0.02 s a step, is put to
    // sleep until something wakes it.
    dWorldSetAutoDisableFlag(this->odeWorldId, 1);
    dWorldSetAutoDisableSteps(this->odeWorldId, 5);
    dWorldSetAutoDisableLinearThreshold(this->odeWorldId, 0.05);
    dWorldSetAutoDisableAngularThreshold(this->odeWorldId, 0.1);
    this->contactJointGroup = dJointGroupCreate(0);
}

void
Level::OnDeactivate()
{
    n_assert(0 != this->odeWorldId);
    n_assert(0 != this->odeDynamicSpaceId);
    n_assert(0 != this->odeStaticSpaceId);
    n_assert(0 != this->odeCommonSpaceId);
    for (const Ptr<Shape>& shape : this->staticShapeArray)
    {
        shape->Detach();
    }
    this->staticShapeArray.Clear();
    // entities let go of their bodies before the world that holds them goes
    for (const Ptr<Entity>& entity : this->entityArray)
    {
        entity->OnRemovedFromLevel();
        if (entity->IsActive())
        {
            entity->OnDeactivate();
        }
    }
    this->entityArray.Clear();
    dJointGroupDestroy(this->contactJointGroup);
    // The inner spaces go before the common one: an ODE space by default destroys what it
    // contains, so the reverse order would leave these two ids dangling.
    dSpaceDestroy(this->odeDynamicSpaceId);
    dSpaceDestroy(this->odeStaticSpaceId);
    dSpaceDestroy(this->odeCommonSpaceId);
    dWorldDestroy(this->odeWorldId);
    OdeCompat::Close();
    // The destructor asserts on the world and space ids, and the getters promise null while
    // inactive.
    this->contactJointGroup = 0;
    this->odeWorldId = 0;
    this->odeCommonSpaceId = 0;
    this->odeStaticSpaceId = 0;
    this->odeDynamicSpaceId = 0;
}

void
Level::Trigger()
{
    // After a long stall the lost time is skipped instead of simulated: a backlog of 0.6 s moves
    // the stamp straight to the current time and this call runs no step.
    if (this->time - this->simTimeStamp > MaxBacklog)
    {
        this->simTimeStamp = this->time;
    }
    this->numStepsThisFrame = 0;
    // The count is taken once, so an entity appended during the callbacks gets its first ones in
    // the next Trigger.
    const int numEntities = this->entityArray.Size();
    for (int i = 0; i < numEntities; i++)
    {
        this->entityArray[i]->OnFrameBefore();
    }
    // The stamp may end up to one step ahead of the time. From 0.95 to a time of 1.0 it runs three
    // steps, to 0.97, 0.99 and 1.01, and a following Trigger at 1.005 runs none. The frame
    // callbacks still run then.
    while (this->time > this->simTimeStamp)
    {
        this->Step(numEntities);
        this->simTimeStamp += this->stepSize;
        this->numStepsThisFrame++;
    }
    for (int i = 0; i < numEntities; i++)
    {
        this->entityArray[i]->OnFrameAfter();
    }
}

void
Level::Step(int numEntities)
{
    for (int i = 0; i < numEntities; i++)
    {
        this->entityArray[i]->OnStepBefore();
    }
    Shape::BeginCollisionPass();
    // Dynamic shapes are tested against static ones, then among themselves; static shapes are
    // never tested against each other. ODE lets a space be passed as a geom, hence the casts.
    dSpaceCollide2((dGeomID)this->odeDynamicSpaceId, (dGeomID)this->odeStaticSpaceId, this, NearCallback);
    dSpaceCollide(this->odeDynamicSpaceId, this, NearCallback);
    Shape::EndCollisionPass();
    // The step uses the contact joints NearCallback has just created. They must be emptied
    // afterwards, or old contacts would go on acting in the next step.
    dWorldQuickStep(this->odeWorldId, (float)this->stepSize);
    dJointGroupEmpty(this->contactJointGroup);
    for (int i = 0; i < numEntities; i++)
    {
        this->entityArray[i]->OnStepAfter();
    }
}

void
Level::NearCallback(void* data, dGeomID o1, dGeomID o2)
{
    // A nested space is opened by calling back for its geoms against the other side. Pairs inside
    // one nested space are not produced by this call.
    if (dGeomIsSpace(o1) || dGeomIsSpace(o2))
    {
        dSpaceCollide2(o1, o2, data, NearCallback);
        return;
    }
    Level* self = (Level*)data;
    dBodyID body1 = dGeomGetBody(o1);
    dBodyID body2 = dGeomGetBody(o2);
    // Fails for two geoms of one body and for two geoms without a body.
    n_assert(body1 != body2);
    // Bodies linked by a real joint do not collide with each other. Contact joints are excluded
    // from the test, otherwise the first touching pair of shapes would hide further pairs of the
    // same two bodies.
    if (body1 && body2 && dAreConnectedExcluding(body1, body2, dJointTypeContact))
    {
        return;
    }
    // the records start zeroed and dCollide writes only their geometry, so the surfaces
    // are filled for the contacts found and every other field stays zero
    int numContacts = dCollide(o1, o2, MaxContacts, &Contacts[0].geom, OdeCompat::ContactStride);
    // At most MaxContacts records are filled, and a pair that only overlaps by bounding box ends
    // here without a message.
    if (numContacts <= 0)
    {
        return;
    }
    Shape* shape1 = (Shape*)dGeomGetData(o1);
    Shape* shape2 = (Shape*)dGeomGetData(o2);
    // Both shapes need a valid material type, because the table asserts on its range.
    const float friction = MaterialTable::GetFriction(shape1->GetMaterialType(), shape2->GetMaterialType());
    const float bounce = MaterialTable::GetBounce(shape1->GetMaterialType(), shape2->GetMaterialType());
    for (int i = 0; i < numContacts; i++)
    {
        dSurfaceParameters& surface = Contacts[i].surface;
        // These flags make ODE read bounce, bounce_vel and soft_cfm; impacts slower than
        // bounce_vel do not bounce.
        surface.mode = dContactBounce | dContactSoftCFM;
        surface.mu = friction;
        surface.mu2 = 0.0;
        surface.bounce = bounce;
        surface.bounce_vel = 1.0;
        surface.soft_erp = 0.2;
        surface.soft_cfm = 0.0001;
    }
    Entity* entity1 = shape1->GetEntity();
    Entity* entity2 = shape2->GetEntity();
    // Either side may lack an entity. The other side is still told, and the message then carries a
    // null collided entity.
    if (entity2)
    {
        SendCollide(entity2, entity1);
    }
    if (entity1)
    {
        SendCollide(entity1, entity2);
    }
    for (int i = 0; i < numContacts; i++)
    {
        dJointID joint = dJointCreateContact(self->odeWorldId, self->contactJointGroup, &Contacts[i]);
        // A static shape has body 0, which ties the contact to the static world.
        dJointAttach(joint, body1, body2);
    }
}

void
Level::SendCollide(Entity* receiver, Entity* other)
{
    // Without a living game entity for the receiver no message is created.
    Game::Entity* gameEntity = GameEntityOf(receiver);
    if (nullptr == gameEntity)
    {
        return;
    }
    Ptr<Message::Collide> msg = Message::Collide::Create();
    msg->SetCollidedEntity(GameEntityOf(other));
    gameEntity->GetDispatcher()->HandleMessage(msg);
}

void
Level::SetTime(double t)
{
    this->time = t;
}

double
Level::GetTime() const
{
    return this->time;
}

double
Level::GetSimTimeStamp() const
{
    return this->simTimeStamp;
}

double
Level::GetStepSize() const
{
    return this->stepSize;
}

int
Level::GetNumStepsThisFrame() const
{
    return this->numStepsThisFrame;
}

void
Level::SetGravity(const vector3& g)
{
    this->gravity = g;
}

const vector3&
Level::GetGravity() const
{
    return this->gravity;
}

void
Level::SetBoundingBox(const bbox3& b)
{
    this->box = b;
}

const bbox3&
Level::GetBoundingBox() const
{
    return this->box;
}

void
Level::AttachShape(Shape* shape)
{
    n_assert(shape && shape->IsValid() && !shape->IsAttached());
    // Kept sorted because RemoveShape finds the shape by binary search; appending would break that
    // lookup.
    this->staticShapeArray.InsertSorted(shape);
    shape->AttachToSpace(this->odeStaticSpaceId);
}

void
Level::RemoveShape(Shape* shape)
{
    n_assert(shape);
    IndexT shapeArrayIndex = this->staticShapeArray.BinarySearchIndex(shape);
    n_assert(InvalidIndex != shapeArrayIndex);
    shape->RemoveFromSpace();
    this->staticShapeArray.EraseIndex(shapeArrayIndex);
}

int
Level::GetNumShapes() const
{
    return this->staticShapeArray.Size();
}

Shape*
Level::GetShapeAt(int index) const
{
    return this->staticShapeArray[index];
}

void
Level::AttachEntity(Entity* entity)
{
    n_assert(entity);
    n_assert(entity->GetLevel() == 0);
    n_assert(!this->entityArray.Find(entity));
    // The entity is activated before it learns its level, and joins the array last, so the
    // callbacks of a step only reach entities already set up.
    entity->OnActivate();
    entity->OnAttachedToLevel(this);
    this->entityArray.Append(entity);
}

void
Level::RemoveEntity(Entity* entity)
{
    n_assert(entity);
    n_assert(entity->GetLevel() == this);
    n_assert(entity->GetRefCount() > 0);
    IndexT index = this->entityArray.FindIndex(entity);
    n_assert(InvalidIndex != index);
    this->entityArray.EraseIndex(index);
    entity->OnRemovedFromLevel();
    entity->OnDeactivate();
}

int
Level::GetNumEntities() const
{
    return this->entityArray.Size();
}

Entity*
Level::GetEntityAt(int index) const
{
    return this->entityArray[index];
}

void
Level::RenderDebug()
{
    for (const Ptr<Shape>& shape : this->staticShapeArray)
    {
        shape->RenderDebug(matrix44::identity);
    }
    for (const Ptr<Entity>& entity : this->entityArray)
    {
        entity->RenderDebug();
    }
}

dWorldID
Level::GetOdeWorldId() const
{
    return this->odeWorldId;
}

dSpaceID
Level::GetOdeCommonSpaceId() const
{
    return this->odeCommonSpaceId;
}

dSpaceID
Level::GetOdeStaticSpaceId() const
{
    return this->odeStaticSpaceId;
}

dSpaceID
Level::GetOdeDynamicSpaceId() const
{
    return this->odeDynamicSpaceId;
}
} // namespace Physics
