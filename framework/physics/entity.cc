//------------------------------------------------------------------------------
//  physics/entity.cc
//------------------------------------------------------------------------------
#include "physics/entity.h"
#include "physics/compositeloader.h"
#include "physics/server.h"
#include "physics/valuecheck.h"

namespace
{
// Ties a composite to the server's physics world and keeps the state that has to exist without
// one: transform, collide bits and lock. Setting the transform or the bits stores the value and
// forwards it to a composite if there is one; OnActivate loads a missing composite, attaches it
// and applies what was stored. The frame and step hooks pass through to the composite, and
// OnStepAfter also enforces the lock. The counter is raised before use, so the first entity gets 1
// and 0 stays free to mean no entity.
int UniqueIdCounter = 0;
} // namespace

namespace Physics
{
FrameworkImplementClass(Physics::Entity, Foundation::RefCounted);

Entity::Entity() :
    active(false),
    locked(false),
    level(nullptr),
    uniqueId(++UniqueIdCounter),
    userData(0),
    stamp(0),
    collideCategory(0xffff),
    collideMask(0xffffffff)
{
    Server::Instance()->RegisterEntity(this);
}

Entity::~Entity()
{
    // The level has to let go through OnRemovedFromLevel before the last reference is dropped.
    n_assert(this->level == 0);
    if (this->active)
    {
        // Inside a destructor this virtual call reaches Entity's own version, never a derived
        // override.
        this->OnDeactivate();
    }
    Server::Instance()->UnregisterEntity(this);
    this->composite = nullptr;
    this->resourceName.Clear();
}

void
Entity::RenderDebug()
{
    if (this->composite.isvalid())
    {
        this->composite->RenderDebug();
    }
}

Ptr<Composite>
Entity::LoadComposite() const
{
    n_assert(this->composite == 0);
    Util::Array<Ptr<Composite>> composites = CompositeLoader::Load(this->resourceName);
    if (composites.IsEmpty())
    {
        n_error("Physics::Entity: physics file '%s' holds no composite!", this->resourceName.Get());
    }
    // Only the first composite in document order is used; others in the file are ignored.
    return composites[0];
}

void
Entity::OnActivate()
{
    n_assert(!this->active);
    n_assert(Server::HasInstance());
    if (!this->composite.isvalid())
    {
        if (this->resourceName.IsEmpty())
        {
            n_error("Physics::Entity: no valid physics composite name given!");
        }
        this->SetComposite(this->LoadComposite());
    }
    this->composite->SetTransform(this->transform);
    if (!this->composite->IsAttached())
    {
        Server* server = Server::Instance();
        this->composite->Attach(server->GetOdeWorldId(), server->GetOdeDynamicSpaceId(),
                                server->GetOdeStaticSpaceId());
    }
    // A lock taken before activation could not put detached bodies to sleep, so that is made up
    // for here.
    if (this->locked)
    {
        this->composite->SetEnabled(false);
    }
    // SetComposite hands over the transform but not the collide bits, so bits stored before a
    // composite existed reach its shapes here.
    this->composite->SetCollideCategory(this->collideCategory);
    this->composite->SetCollideMask(this->collideMask);
    this->active = true;
}

void
Entity::OnDeactivate()
{
    n_assert(this->active);
    if (this->IsAttached())
    {
        this->composite->Detach();
    }
    this->active = false;
}

void
Entity::SetActive(bool b)
{
    // Changes the flag alone. While it is set, the destructor runs OnDeactivate, which asserts it.
    this->active = b;
}

void
Entity::OnAttachedToLevel(Level* levl)
{
    n_assert(levl);
    n_assert(this->level == 0);
    this->level = levl;
    this->SetEnabled(false);
}

void
Entity::OnRemovedFromLevel()
{
    n_assert(this->level != 0);
    this->level = nullptr;
}

void
Entity::OnStepBefore()
{
    if (this->composite.isvalid())
    {
        this->composite->OnStepBefore();
    }
}

void
Entity::OnStepAfter()
{
    if (!this->composite.isvalid())
    {
        return;
    }
    this->composite->OnStepAfter();
    // ODE can wake a sleeping body when a moving one touches it. A locked composite found awake
    // after a step is put back at the locked transform and to sleep again; one still asleep needs
    // nothing.
    if (this->locked && this->IsAttached() && this->composite->IsEnabled())
    {
        this->SetTransform(this->lockedTransform);
        this->composite->SetEnabled(false);
    }
}

void
Entity::OnFrameBefore()
{
    if (this->composite.isvalid())
    {
        this->composite->OnFrameBefore();
    }
}

void
Entity::OnFrameAfter()
{
    if (this->composite.isvalid())
    {
        this->composite->OnFrameAfter();
    }
}

void
Entity::SetTransform(const matrix44& m)
{
    // Checked before anything is written, so a refused matrix leaves both the composite and the
    // stored transform as they were.
    if (!ValueCheck::IsUsableTransform(m))
    {
        n_warning("Physics::Entity::SetTransform(): refused a degenerate or non-finite transform\n");
        return;
    }
    if (this->composite.isvalid())
    {
        this->composite->SetTransform(m);
    }
    this->transform = m;
}

matrix44
Entity::GetTransform() const
{
    // Simulation moves the composite only; the stored transform keeps the last value given to
    // SetTransform.
    return this->composite.isvalid() ? this->composite->GetTransform() : this->transform;
}

bool
Entity::HasTransformChanged() const
{
    return this->composite.isvalid() && this->composite->HasTransformChanged();
}

vector3
Entity::GetVelocity() const
{
    if (this->IsAttached() && this->composite->GetMasterBody())
    {
        return this->composite->GetMasterBody()->GetLinearVelocity();
    }
    return vector3(0.0f, 0.0f, 0.0f);
}

void
Entity::SetResourceName(const nString& name)
{
    this->resourceName = name;
}

void
Entity::SetComposite(Composite* c)
{
    this->composite = c;
    if (c)
    {
        c->SetEntity(this);
        // A newly set composite starts at the entity's stored transform, not where simulation
        // carried a previous one.
        c->SetTransform(this->transform);
        if (this->locked && c->IsAttached())
        {
            c->SetEnabled(false);
        }
    }
}

void
Entity::SetEnabled(bool b)
{
    // the bodies reach ODE only while attached
    if (this->IsAttached())
    {
        this->composite->SetEnabled(b);
    }
}

bool
Entity::IsEnabled() const
{
    return this->composite.isvalid() && this->composite->IsEnabled();
}

bool
Entity::IsAttached() const
{
    return this->composite.isvalid() && this->composite->IsAttached();
}

void
Entity::Reset()
{
    if (this->IsAttached())
    {
        this->composite->Reset();
    }
}

void
Entity::Lock()
{
    // Locks do not nest: each Lock needs its own Unlock before the next.
    n_assert(!this->locked);
    this->locked = true;
    this->lockedTransform = this->GetTransform();
    this->SetEnabled(false);
}

void
Entity::Unlock()
{
    n_assert(this->locked);
    this->locked = false;
    this->SetTransform(this->lockedTransform);
    // Stops the bodies, so that they do not carry on with motion from before the lock.
    this->Reset();
}

void
Entity::ApplyImpulseAtPos(const vector3& impulse, const vector3& pos, bool multiplyByMass)
{
    n_assert(this->composite.isvalid());
    for (int i = 0; i < this->composite->GetNumBodies(); i++)
    {
        // Each body receives the full impulse, not a share: an impulse of 10 on three bodies is
        // passed on three times.
        this->composite->GetBodyAt(i)->ApplyImpulseAtPos(impulse, pos, multiplyByMass);
    }
}

void
Entity::SetCollideCategory(uint32_t bits)
{
    this->collideCategory = bits;
    if (this->composite.isvalid())
    {
        this->composite->SetCollideCategory(bits);
    }
}

void
Entity::SetCollideMask(uint32_t bits)
{
    this->collideMask = bits;
    if (this->composite.isvalid())
    {
        this->composite->SetCollideMask(bits);
    }
}
} // namespace Physics
