//------------------------------------------------------------------------------
//  physics/rigidbody.cc
//------------------------------------------------------------------------------
#include "physics/rigidbody.h"
#include "physics/level.h"
#include "physics/server.h"
#include "physics/valuecheck.h"

#include <algorithm>
#include <cmath>

namespace
{
// Couples one ODE body to a list of shapes and a cached world transform. Shapes are added between
// BeginShapes and EndShapes; Attach then creates the body, sums the shape masses and places it.
// Around a simulation step, OnStepBefore files the shapes under the space matching the body's
// sleep state and damps it, and OnStepAfter copies the new pose back into the cache. The ODE body
// id doubles as the attached flag, and several methods pass it straight to ODE, so they need an
// attached body.
int UniqueIdCounter = 0;

/// the mass a body without massive shapes gets
const dReal DefaultMass = 0.1;
const dReal DefaultMassRadius = 0.1;
/// the speed limits damping keeps
const dReal MaxAngularVelocity = 30.0;
const dReal MaxLinearVelocity = 50.0;

/// scale a library vector by a factor in [0, 1], then clamp its length
void
DampVector(dReal* v, dReal damping, dReal maxLength)
{
    // Clamped so that a damping above 1 stops the vector instead of reversing it, and a negative
    // one cannot speed it up.
    dReal factor = std::clamp(1.0 - damping, 0.0, 1.0);
    dReal lengthSquared = 0.0;
    for (int i = 0; i < 3; i++)
    {
        v[i] *= factor;
        lengthSquared += v[i] * v[i];
    }
    // Compared as squares, so the root is taken only when the limit is passed. With damping 0.005
    // and limit 50, (60, 80, 0) becomes (59.7, 79.6, 0) of length 99.5, and scaling by 50 / 99.5
    // gives (30, 40, 0).
    if (lengthSquared > maxLength * maxLength)
    {
        dReal scale = maxLength / std::sqrt(lengthSquared);
        for (int i = 0; i < 3; i++)
        {
            v[i] *= scale;
        }
    }
}
} // namespace

namespace Physics
{
FrameworkImplementClass(Physics::RigidBody, Foundation::RefCounted);

RigidBody::RigidBody() :
    uniqueId(++UniqueIdCounter),
    linkIndex(-1),
    composite(nullptr),
    entity(nullptr),
    odeBodyId(0),
    curShapeIndex(0),
    jointCollide(false),
    angularDamping(0.01f),
    linearDamping(0.005f),
    autoDamping(true)
{
    dMassSetZero(&this->mass);
}

RigidBody::~RigidBody()
{
    if (this->IsAttached())
    {
        this->Detach();
    }
}

void
RigidBody::BeginShapes(int num)
{
    // The list is sized once: a second call on a body that already has slots fails here.
    n_assert(this->shapeArray.Size() == 0);
    this->shapeArray.SetSize(num);
    this->curShapeIndex = 0;
}

void
RigidBody::AddShape(Shape* shape)
{
    n_assert(shape);
    shape->SetRigidBody(this);
    // The entity may still be null here; SetEntity passes a later one on to the shapes.
    shape->SetEntity(this->entity);
    this->shapeArray[this->curShapeIndex++] = shape;
}

void
RigidBody::EndShapes()
{
    n_assert(this->shapeArray.Size() == this->curShapeIndex);
}

void
RigidBody::Attach(dWorldID worldId, dSpaceID spaceId, const matrix44& m)
{
    n_assert(!this->IsAttached());
    this->odeBodyId = dBodyCreate(worldId);
    dBodySetData(this->odeBodyId, this);
    // Starts from zero at every attach, or a second one would add the shape masses to the old sum.
    dMassSetZero(&this->mass);
    for (IndexT i = 0; i < this->shapeArray.Size(); i++)
    {
        Shape* shape = this->shapeArray[i];
        shape->Attach();
        shape->AttachToSpace(spaceId);
        dMassAdd(&this->mass, &shape->GetMass());
    }
    this->SetupMass();
    this->SetTransform(m);
}

void
RigidBody::SetupMass()
{
    if (this->mass.mass <= 0.0)
    {
        n_warning("Physics::RigidBody::Attach(): body '%s' has no mass, using %g\n", this->name.Get(), DefaultMass);
        // ODE demands a positive mass, so a body without one is given a small solid sphere: mass
        // 0.1 and radius 0.1 yield an inertia of 0.4 * 0.1 * 0.01 = 0.0004 about each axis.
        dMassSetSphereTotal(&this->mass, DefaultMass, DefaultMassRadius);
    }
    // ODE wants the centre of mass at the body's origin; the summed inertia stays as it is
    this->mass.c[0] = this->mass.c[1] = this->mass.c[2] = 0.0;
    dBodySetMass(this->odeBodyId, &this->mass);
}

void
RigidBody::Detach()
{
    n_assert(this->IsAttached());
    for (IndexT i = 0; i < this->shapeArray.Size(); i++)
    {
        this->shapeArray[i]->Detach();
    }
    dBodyDestroy(this->odeBodyId);
    // Clearing the id makes IsAttached false, which lets the body be attached again and keeps the
    // destructor from detaching twice.
    this->odeBodyId = 0;
}

// Keeps the previous transform when m is refused. While the body is detached the new one is only
// stored, and a later Attach sets its own matrix over it.
void
RigidBody::SetTransform(const matrix44& m)
{
    if (!ValueCheck::IsUsableTransform(m))
    {
        n_warning("Physics::RigidBody::SetTransform(): body '%s' refused a degenerate or non-finite transform\n",
                  this->name.Get());
        return;
    }
    this->transform = m;
    if (this->IsAttached())
    {
        n_assert2(!Shape::InCollisionPass(), "bodies cannot move during the collision pass");
        dMatrix3 rotation;
        OdeCompat::ToOdeRotation(m, rotation);
        const vector3 pos = m.GetPosition();
        dBodySetPosition(this->odeBodyId, pos.x, pos.y, pos.z);
        dBodySetRotation(this->odeBodyId, rotation);
    }
}

bool
RigidBody::IsEnabled() const
{
    return dBodyIsEnabled(this->odeBodyId) > 0;
}

void
RigidBody::SetEnabled(bool b)
{
    if (b)
    {
        dBodyEnable(this->odeBodyId);
    }
    else
    {
        dBodyDisable(this->odeBodyId);
    }
}

vector3
RigidBody::GetLinearVelocity() const
{
    return OdeCompat::ToVector3(dBodyGetLinearVel(this->odeBodyId));
}

void
RigidBody::Reset()
{
    dBodySetLinearVel(this->odeBodyId, 0.0, 0.0, 0.0);
    dBodySetAngularVel(this->odeBodyId, 0.0, 0.0, 0.0);
}

void
RigidBody::ApplyImpulseAtPos(const vector3& impulse, const vector3& pos, bool multiplyByMass)
{
    n_assert(this->IsAttached());
    if (!ValueCheck::IsFinite(impulse) || !ValueCheck::IsFinite(pos))
    {
        n_warning("Physics::RigidBody::ApplyImpulseAtPos(): body '%s' refused a non-finite impulse\n",
                  this->name.Get());
        return;
    }
    Server* server = Server::Instance();
    dWorldID worldId = server->GetOdeWorldId();
    double stepSize = server->GetLevel()->GetStepSize();
    // Multiplying by the mass makes the impulse a change of velocity that is the same for light
    // and heavy bodies.
    vector3 scaled = multiplyByMass ? impulse * (float)this->mass.mass : impulse;
    // A sleeping body would not respond to the force, so it is woken first.
    dBodyEnable(this->odeBodyId);
    dVector3 force;
    // ODE takes forces, so the impulse is spread over one step by dividing it by the step size: an
    // impulse of 6 with a step of 0.01 becomes a force of 600. Several impulses before the same
    // step add up.
    dWorldImpulseToForce(worldId, stepSize, scaled.x, scaled.y, scaled.z, force);
    dBodyAddForceAtPos(this->odeBodyId, force[0], force[1], force[2], pos.x, pos.y, pos.z);
}

vector3
RigidBody::GlobalToLocalPoint(const vector3& p) const
{
    dVector3 result;
    dBodyGetPosRelPoint(this->odeBodyId, p.x, p.y, p.z, result);
    return OdeCompat::ToVector3(result);
}

vector3
RigidBody::LocalToGlobalPoint(const vector3& p) const
{
    dVector3 result;
    dBodyGetRelPointPos(this->odeBodyId, p.x, p.y, p.z, result);
    return OdeCompat::ToVector3(result);
}

void
RigidBody::OnStepBefore()
{
    Level* physicsLevel = Server::Instance()->GetLevel();
    n_assert(physicsLevel);
    if (!this->IsEnabled())
    {
        this->MoveShapesTo(physicsLevel->GetOdeStaticSpaceId());
        return;
    }
    this->MoveShapesTo(physicsLevel->GetOdeDynamicSpaceId());
    if (this->autoDamping)
    {
        this->Damp();
    }
}

void
RigidBody::MoveShapesTo(dSpaceID spaceId)
{
    for (IndexT i = 0; i < this->shapeArray.Size(); i++)
    {
        Shape* shape = this->shapeArray[i];
        // Shapes already in the right space are skipped, so a body whose state did not change
        // costs no space updates. A geometry belongs to one ODE space at a time, hence the removal
        // before the insertion.
        if (shape->GetSpaceId() != spaceId)
        {
            if (shape->IsAttached())
            {
                shape->RemoveFromSpace();
            }
            shape->AttachToSpace(spaceId);
        }
    }
}

void
RigidBody::Damp()
{
    n_assert(this->IsEnabled());
    if (this->angularDamping > 0.0f)
    {
        dVector3 w;
        // ODE returns a pointer to its own velocity, so the damping works on a copy and hands it
        // back through the setter.
        dCopyVector3(w, dBodyGetAngularVel(this->odeBodyId));
        DampVector(w, this->angularDamping, MaxAngularVelocity);
        dBodySetAngularVel(this->odeBodyId, w[0], w[1], w[2]);
    }
    if (this->linearDamping > 0.0f)
    {
        dVector3 v;
        dCopyVector3(v, dBodyGetLinearVel(this->odeBodyId));
        DampVector(v, this->linearDamping, MaxLinearVelocity);
        dBodySetLinearVel(this->odeBodyId, v[0], v[1], v[2]);
    }
}

void
RigidBody::OnStepAfter()
{
    n_assert(this->IsAttached());
    // Until the next step or SetTransform, GetTransform answers from this copy without asking ODE.
    this->transform = OdeCompat::FromOde(dBodyGetRotation(this->odeBodyId), dBodyGetPosition(this->odeBodyId));
}

void
RigidBody::OnFrameBefore()
{
}

void
RigidBody::OnFrameAfter()
{
}

void
RigidBody::RenderDebug()
{
    if (this->IsAttached())
    {
        for (IndexT i = 0; i < this->shapeArray.Size(); i++)
        {
            this->shapeArray[i]->RenderDebug(this->transform);
        }
    }
}

void
RigidBody::SetAutoDamping(bool b)
{
    this->autoDamping = b;
}

bool
RigidBody::GetAutoDamping() const
{
    return this->autoDamping;
}

void
RigidBody::SetAngularDamping(float d)
{
    this->angularDamping = d;
}

float
RigidBody::GetAngularDamping() const
{
    return this->angularDamping;
}

void
RigidBody::SetLinearDamping(float d)
{
    this->linearDamping = d;
}

float
RigidBody::GetLinearDamping() const
{
    return this->linearDamping;
}

void
RigidBody::SetJointCollide(bool b)
{
    this->jointCollide = b;
}

bool
RigidBody::GetJointCollide() const
{
    return this->jointCollide;
}

void
RigidBody::SetName(const nString& n)
{
    this->name = n;
}

const nString&
RigidBody::GetName() const
{
    return this->name;
}

void
RigidBody::SetLinkName(LinkType type, const nString& n)
{
    n_assert(type >= 0 && type < NumLinkTypes);
    this->linkNames[type] = n;
}

const nString&
RigidBody::GetLinkName(LinkType type) const
{
    n_assert(type >= 0 && type < NumLinkTypes);
    return this->linkNames[type];
}

bool
RigidBody::IsLinkValid(LinkType type) const
{
    // Says only that a name is set, not that a node of that name exists.
    return !this->GetLinkName(type).IsEmpty();
}

void
RigidBody::SetLinkIndex(int i)
{
    this->linkIndex = i;
}

int
RigidBody::GetLinkIndex() const
{
    return this->linkIndex;
}

void
RigidBody::SetInitialTransform(const matrix44& m)
{
    this->initialTransform = m;
    this->inverseInitialTransform = m;
    // Inverted once here so that readers get it at no cost; m has to be invertible.
    this->inverseInitialTransform.Invert();
}

const matrix44&
RigidBody::GetInitialTransform() const
{
    return this->initialTransform;
}

const matrix44&
RigidBody::GetInverseInitialTransform() const
{
    return this->inverseInitialTransform;
}

void
RigidBody::SetComposite(Composite* c)
{
    this->composite = c;
}

void
RigidBody::SetEntity(Entity* e)
{
    // Null is refused, so an entity once set can be replaced but not cleared this way.
    n_assert(e);
    this->entity = e;
    for (IndexT i = 0; i < this->shapeArray.Size(); i++)
    {
        // Slots stay empty between BeginShapes and the matching AddShape calls.
        if (this->shapeArray[i].isvalid())
        {
            this->shapeArray[i]->SetEntity(e);
        }
    }
}
} // namespace Physics
