//------------------------------------------------------------------------------
//  physics/composite.cc
//------------------------------------------------------------------------------
#include "physics/composite.h"
#include "physics/entity.h"
#include "physics/valuecheck.h"

#include <cmath>

namespace
{
/// the largest difference of two transform elements still taken as no move
const float MoveTolerance = 0.001f;

/// true when one of the first three elements of a row differs by more than the tolerance
bool
HasMoved(const matrix44& a, const matrix44& b)
{
    // Rows 0 to 2 hold the rotation and row 3 the position, so the fourth column carries nothing
    // to compare. A position going from 1.0 to 1.0005 counts as still, one going to 1.002 as
    // moved.
    for (int row = 0; row < 4; row++)
    {
        for (int col = 0; col < 3; col++)
        {
            if (std::fabs(a.m[row][col] - b.m[row][col]) > MoveTolerance)
            {
                return true;
            }
        }
    }
    return false;
}
} // namespace

namespace Physics
{
FrameworkImplementClass(Physics::Composite, Foundation::RefCounted);

// The category and mask set here are just recorded. Shapes receive such bits from
// SetCollideCategory and SetCollideMask.
Composite::Composite() :
    hasTransformChanged(false),
    transformWasSet(false),
    curBodyIndex(0),
    curJointIndex(0),
    curShapeIndex(0),
    entity(nullptr),
    inBeginBodies(false),
    inBeginJoints(false),
    inBeginShapes(false),
    isAttached(false),
    compositeSpaceId(0),
    collideCategory(0xffff),
    collideMask(0xffffffff)
{
}

// Detaching comes first because Detach walks the three arrays, which must still hold their parts.
// Called from a destructor, it runs Composite::Detach even if a subclass overrides it.
Composite::~Composite()
{
    if (this->IsAttached())
    {
        this->Detach();
    }
    this->jointArray.SetSize(0);
    this->bodyArray.SetSize(0);
    this->shapeArray.SetSize(0);
    this->name.Clear();
}

void
Composite::BeginBodies(int num)
{
    n_assert(!this->inBeginBodies);
    this->bodyArray.SetSize(0);
    // The slots stay empty until AddBody fills them in order, and the number cannot grow before
    // EndBodies.
    this->bodyArray.SetSize(num);
    this->curBodyIndex = 0;
    this->inBeginBodies = true;
}

void
Composite::AddBody(RigidBody* body)
{
    n_assert(this->inBeginBodies);
    n_assert(body);
    this->bodyArray[this->curBodyIndex++] = body;
    body->SetComposite(this);
}

void
Composite::EndBodies()
{
    n_assert(this->inBeginBodies);
    // A body too few would leave an empty slot, which Attach and the other loops would
    // dereference. With num = 2, two AddBody calls bring the index to 2 and the check holds.
    n_assert(this->bodyArray.Size() == this->curBodyIndex);
    this->inBeginBodies = false;
}

void
Composite::BeginJoints(int num)
{
    n_assert(!this->inBeginJoints);
    this->jointArray.SetSize(0);
    this->jointArray.SetSize(num);
    this->curJointIndex = 0;
    this->inBeginJoints = true;
}

void
Composite::AddJoint(Joint* joint)
{
    n_assert(this->inBeginJoints);
    n_assert(joint);
    this->jointArray[this->curJointIndex++] = joint;
}

void
Composite::EndJoints()
{
    n_assert(this->inBeginJoints);
    n_assert(this->jointArray.Size() == this->curJointIndex);
    this->inBeginJoints = false;
}

void
Composite::BeginShapes(int num)
{
    n_assert(!this->inBeginShapes);
    for (const Ptr<Shape>& shape : this->shapeArray)
    {
        // A slot may be empty or its shape may have no geometry, so both are tested before the
        // geometry is dropped.
        if (shape.isvalid() && shape->IsValid())
        {
            shape->Detach();
        }
    }
    this->shapeArray.SetSize(0);
    this->shapeArray.SetSize(num);
    this->curShapeIndex = 0;
    this->inBeginShapes = true;
}

void
Composite::AddShape(Shape* shape)
{
    n_assert(this->inBeginShapes);
    n_assert(shape);
    // Geometry is built here, before any space is known. Composite::Attach later just puts it into
    // the static space, which lets a composite be detached and attached again without rebuilding
    // it.
    shape->Attach();
    this->shapeArray[this->curShapeIndex++] = shape;
}

void
Composite::EndShapes()
{
    n_assert(this->inBeginShapes);
    n_assert(this->shapeArray.Size() == this->curShapeIndex);
    this->inBeginShapes = false;
}

// The order is bodies, then joints, then static shapes. Joints are skipped when there are no
// bodies, while static shapes enter the static space either way.
void
Composite::Attach(dWorldID world, dSpaceID dynamicSpace, dSpaceID staticSpace)
{
    n_assert(!this->IsAttached());
    if (!this->bodyArray.IsEmpty())
    {
        int numShapes = 0;
        for (const Ptr<RigidBody>& body : this->bodyArray)
        {
            numShapes += body->GetNumShapes();
        }
        dSpaceID bodySpace = dynamicSpace;
        // The count runs over all bodies: three bodies with one shape each give 3 and get a space
        // of their own, nested in the dynamic space. A total of one shape goes straight into the
        // dynamic space.
        if (numShapes > 1)
        {
            this->compositeSpaceId = dHashSpaceCreate(dynamicSpace);
            // ODE takes these as powers of two, so cell sizes run from 2^-3 = 0.125 to 2^2 = 4.
            dHashSpaceSetLevels(this->compositeSpaceId, -3, 2);
            bodySpace = this->compositeSpaceId;
        }
        for (const Ptr<RigidBody>& body : this->bodyArray)
        {
            // The body's own offset applies first, then the composite's placement. Without
            // rotation, an offset of (1, 0, 0) in a composite at (10, 0, 0) puts the body at (11,
            // 0, 0).
            body->Attach(world, bodySpace, body->GetInitialTransform() * this->transform);
        }
        // An ODE joint connects existing bodies, so the bodies have to be in the world by now.
        for (const Ptr<Joint>& joint : this->jointArray)
        {
            joint->Attach(world, 0, this->transform);
        }
    }
    for (const Ptr<Shape>& shape : this->shapeArray)
    {
        shape->SetTransform(this->transform);
        shape->AttachToSpace(staticSpace);
    }
    this->isAttached = true;
}

void
Composite::Detach()
{
    n_assert(this->IsAttached());
    for (const Ptr<RigidBody>& body : this->bodyArray)
    {
        body->Detach();
    }
    for (const Ptr<Joint>& joint : this->jointArray)
    {
        // In a composite without bodies, Attach left the joints alone, so they are not attached
        // here either.
        if (joint->IsAttached())
        {
            joint->Detach();
        }
    }
    for (const Ptr<Shape>& shape : this->shapeArray)
    {
        shape->RemoveFromSpace();
    }
    if (this->compositeSpaceId)
    {
        // By default ODE destroys the geoms still inside a space along with it, so the bodies are
        // detached before this.
        dSpaceDestroy(this->compositeSpaceId);
        // Cleared so that GetSpaceId reports no space and a later Detach does not destroy it
        // twice.
        this->compositeSpaceId = 0;
    }
    this->isAttached = false;
}

void
Composite::SetName(const nString& n)
{
    this->name = n;
}

RigidBody*
Composite::GetMasterBody() const
{
    return this->bodyArray.IsEmpty() ? nullptr : this->bodyArray[0].GetRaw();
}

bool
Composite::HasBodyWithName(const nString& n) const
{
    for (const Ptr<RigidBody>& body : this->bodyArray)
    {
        if (body->GetName() == n)
        {
            return true;
        }
    }
    return false;
}

RigidBody*
Composite::GetBodyByName(const nString& n) const
{
    n_assert(HasBodyWithName(n));
    for (const Ptr<RigidBody>& body : this->bodyArray)
    {
        if (body->GetName() == n)
        {
            return body;
        }
    }
    n_assert(false);
    return nullptr;
}

RigidBody*
Composite::GetBodyByUniqueId(int id) const
{
    if (0 == id)
    {
        return nullptr;
    }
    for (const Ptr<RigidBody>& body : this->bodyArray)
    {
        if (body->GetUniqueId() == id)
        {
            return body;
        }
    }
    return nullptr;
}

bool
Composite::HasLinkType(RigidBody::LinkType type) const
{
    for (const Ptr<RigidBody>& body : this->bodyArray)
    {
        if (body->IsLinkValid(type))
        {
            return true;
        }
    }
    return false;
}

void
Composite::SetTransform(const matrix44& m)
{
    // Checked before anything is stored: a refused matrix leaves the old transform, the bodies and
    // the moved flag as they were.
    if (!ValueCheck::IsUsableTransform(m))
    {
        n_warning("Physics::Composite::SetTransform(): '%s' refused a degenerate or non-finite transform\n",
                  this->name.Get());
        return;
    }
    this->transform = m;
    // Set even when the matrix equals the old one, so OnFrameAfter reports a change for any
    // accepted call made while attached.
    this->transformWasSet = true;
    if (this->IsAttached())
    {
        for (const Ptr<RigidBody>& body : this->bodyArray)
        {
            body->SetTransform(body->GetInitialTransform() * m);
        }
        for (const Ptr<Joint>& joint : this->jointArray)
        {
            if (joint->IsAttached())
            {
                joint->UpdateTransform(m);
            }
        }
        for (const Ptr<Shape>& shape : this->shapeArray)
        {
            shape->SetTransform(m);
        }
    }
}

bool
Composite::IsEnabled() const
{
    RigidBody* master = this->GetMasterBody();
    if (nullptr == master)
    {
        return true;
    }
    // The master body speaks for the whole composite; other bodies may be awake while this is
    // false.
    return this->IsAttached() && master->IsEnabled();
}

void
Composite::SetEnabled(bool b)
{
    n_assert(this->IsAttached());
    for (const Ptr<RigidBody>& body : this->bodyArray)
    {
        body->SetEnabled(b);
    }
}

void
Composite::Reset()
{
    n_assert(this->IsAttached());
    for (const Ptr<RigidBody>& body : this->bodyArray)
    {
        body->Reset();
    }
}

void
Composite::SetEntity(Entity* e)
{
    n_assert(e);
    this->entity = e;
    for (const Ptr<RigidBody>& body : this->bodyArray)
    {
        body->SetEntity(e);
    }
    for (const Ptr<Shape>& shape : this->shapeArray)
    {
        shape->SetEntity(e);
    }
}

// Reaches the static shapes and the shapes of the bodies held right now. Parts added later do not
// get these bits from here.
void
Composite::SetCollideCategory(uint32_t bits)
{
    this->collideCategory = bits;
    for (const Ptr<Shape>& shape : this->shapeArray)
    {
        shape->SetCategoryBits(bits);
    }
    for (const Ptr<RigidBody>& body : this->bodyArray)
    {
        for (int i = 0; i < body->GetNumShapes(); i++)
        {
            body->GetShapeAt(i)->SetCategoryBits(bits);
        }
    }
}

void
Composite::SetCollideMask(uint32_t bits)
{
    this->collideMask = bits;
    for (const Ptr<Shape>& shape : this->shapeArray)
    {
        shape->SetCollideBits(bits);
    }
    for (const Ptr<RigidBody>& body : this->bodyArray)
    {
        for (int i = 0; i < body->GetNumShapes(); i++)
        {
            body->GetShapeAt(i)->SetCollideBits(bits);
        }
    }
}

void
Composite::OnStepBefore()
{
    if (this->IsAttached())
    {
        for (const Ptr<RigidBody>& body : this->bodyArray)
        {
            body->OnStepBefore();
        }
    }
}

void
Composite::OnStepAfter()
{
    if (!this->IsAttached())
    {
        return;
    }
    for (const Ptr<RigidBody>& body : this->bodyArray)
    {
        body->OnStepAfter();
    }
    RigidBody* master = this->GetMasterBody();
    if (master)
    {
        // Undoes the product used in Attach: body = initial * composite, so composite =
        // inverse(initial) * body. With an initial offset of 1 and the body now at 12, the
        // composite is at 11.
        this->transform = master->GetInverseInitialTransform() * master->GetTransform();
    }
}

void
Composite::OnFrameBefore()
{
    if (this->IsAttached())
    {
        // Taken before the steps, as OnStepAfter overwrites the transform and OnFrameAfter needs
        // the old one to compare with.
        this->frameBeforeTransform = this->transform;
        this->hasTransformChanged = false;
        for (const Ptr<RigidBody>& body : this->bodyArray)
        {
            body->OnFrameBefore();
        }
    }
}

void
Composite::OnFrameAfter()
{
    if (this->IsAttached())
    {
        for (const Ptr<RigidBody>& body : this->bodyArray)
        {
            body->OnFrameAfter();
            // An awake body counts as movement even if it stayed in place. The loop does not stop
            // there, since the remaining bodies still need their OnFrameAfter call.
            if (body->IsEnabled())
            {
                this->hasTransformChanged = true;
            }
        }
        if (!this->hasTransformChanged)
        {
            // Reached when all bodies sleep or there are none: an accepted SetTransform or a
            // difference above the tolerance still counts as a move.
            this->hasTransformChanged = this->transformWasSet || HasMoved(this->frameBeforeTransform, this->transform);
        }
    }
    // Outside the attached check, so a transform set while detached is forgotten at the end of
    // that frame too.
    this->transformWasSet = false;
}

void
Composite::RenderDebug()
{
    for (const Ptr<RigidBody>& body : this->bodyArray)
    {
        body->RenderDebug();
    }
    for (const Ptr<Joint>& joint : this->jointArray)
    {
        joint->RenderDebug();
    }
    for (const Ptr<Shape>& shape : this->shapeArray)
    {
        shape->RenderDebug(matrix44::identity);
    }
}
} // namespace Physics
