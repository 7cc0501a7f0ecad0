//------------------------------------------------------------------------------
//  physics/shape.cc
//------------------------------------------------------------------------------
#include "physics/shape.h"
#include "managers/debugmanager.h"
#include "physics/entity.h"
#include "physics/filterset.h"
#include "physics/materialtable.h"
#include "physics/rigidbody.h"

namespace
{
/// state of the running collision pass and of the running Collide test
bool CollisionPassRunning = false;
// Both pointers borrow the caller's objects and are non-null only while Shape::Collide runs.
// CollideCallback reads them because its single data argument already carries the shape under
// test, so a Collide started from inside another would overwrite them.
const Physics::FilterSet* CollideFilterSet = nullptr;
Util::Array<Physics::ContactPoint>* CollideContacts = nullptr;

/// the shapes whose bits wait for the end of the collision pass
Util::Array<Ptr<Physics::Shape>>&
PendingBits()
{
    // Holding Ptr references keeps a queued shape alive until EndCollisionPass has written its
    // bits and cleared the array.
    static Util::Array<Ptr<Physics::Shape>> shapes;
    return shapes;
}

/// normalise a matrix row as a vector, leaving a too short one
void
NormalizeRow(matrix44& m, int row)
{
    vector3 v(m.m[row][0], m.m[row][1], m.m[row][2]);
    // A row of (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8). A row of nearly zero length stays
    // as it is, which avoids dividing by zero.
    if (v.Length() > 0.0000001f)
    {
        v.Normalize();
        m.m[row][0] = v.x;
        m.m[row][1] = v.y;
        m.m[row][2] = v.z;
    }
}
} // namespace

namespace Physics
{
FrameworkImplementClass(Physics::Shape, Foundation::RefCounted);

Shape::Shape() :
    Shape(InvalidShapeType)
{
}

// With these default bits two shapes always pass ODE's pair test, which needs the category bits of
// one to overlap the collide bits of the other: 0xffff & 0xffffffff is not zero.
Shape::Shape(int t) :
    boundingBoxDirty(true),
    shapeTag(0),
    type(t),
    materialType(MaterialTable::StringToMaterialType("Metal")),
    rigidBody(nullptr),
    entity(nullptr),
    categoryBits(0xffff),
    collideBits(0xffffffff),
    odeGeomId(0),
    odeSpaceId(0)
{
    dMassSetZero(&this->mass);
    this->boundingBox.vmin.Set(0.0f, 0.0f, 0.0f);
    this->boundingBox.vmax.Set(0.0f, 0.0f, 0.0f);
}

// Virtual calls no longer reach a derived class from here, so only Shape::Detach can run. A kind
// that keeps its own geometry id detaches in its own destructor, as SphereShape does, and this one
// then finds the shape invalid.
Shape::~Shape()
{
    if (this->IsValid())
    {
        this->Detach();
    }
}

void
Shape::RenderDebug(const matrix44& /*parent*/)
{
}

bool
Shape::Attach()
{
    n_assert(!this->IsValid());
    return true;
}

void
Shape::Detach()
{
    n_assert(this->IsValid());
    n_assert(0 != this->odeGeomId);
    n_assert2(!InCollisionPass(), "shapes cannot leave the world during the collision pass");
    // ODE takes a destroyed geometry out of the space that holds it, so no RemoveFromSpace is
    // needed first and clearing the space id is enough.
    dGeomDestroy(this->odeGeomId);
    this->odeGeomId = 0;
    this->odeSpaceId = 0;
}

void
Shape::UpdateBoundingBox()
{
}

void
Shape::SetTransform(const matrix44& m)
{
    this->transform = m;
    // Normalising the three axis rows drops any scale, since ODE expects a pure rotation. The
    // position row is not touched.
    for (int row = 0; row < 3; row++)
    {
        NormalizeRow(this->transform, row);
    }
    // Only a static shape's geometry is moved here. For a shape with a body the matrix is an
    // offset, which AttachGeom and TransformMass read when the geometry is built.
    if ((nullptr == this->rigidBody) && this->IsValid())
    {
        n_assert2(!InCollisionPass(), "shapes cannot move during the collision pass");
        dMatrix3 rotation;
        OdeCompat::ToOdeRotation(this->transform, rotation);
        const vector3 pos = this->transform.GetPosition();
        dGeomSetPosition(this->odeGeomId, pos.x, pos.y, pos.z);
        dGeomSetRotation(this->odeGeomId, rotation);
    }
}

void
Shape::SetMaterialType(int t)
{
    n_assert(!this->IsAttached());
    this->materialType = t;
}

void
Shape::SetRigidBody(RigidBody* body)
{
    // The body must be known before the geometry exists, because AttachGeom chooses between a body
    // offset and a world placement only once.
    n_assert(!this->IsAttached());
    n_assert(0 == this->odeGeomId);
    this->rigidBody = body;
}

void
Shape::SetCategoryBits(uint32_t bits)
{
    this->categoryBits = bits;
    this->ApplyBits();
}

void
Shape::SetCollideBits(uint32_t bits)
{
    this->collideBits = bits;
    this->ApplyBits();
}

void
Shape::ApplyBits()
{
    // Without a geometry the values simply stay in the members, and AttachGeom writes them later.
    if (!this->IsValid())
    {
        return;
    }
    if (InCollisionPass())
    {
        // A shape is queued once however often its bits change. Setting the category to 1 and then
        // 2 during a pass leaves one entry, and the geometry receives 2 at the end.
        if (InvalidIndex == PendingBits().FindIndex(this))
        {
            PendingBits().Append(this);
        }
        return;
    }
    dGeomSetCategoryBits(this->odeGeomId, this->categoryBits);
    dGeomSetCollideBits(this->odeGeomId, this->collideBits);
}

void
Shape::AttachToSpace(dSpaceID spaceId)
{
    // A geometry can be in one space at a time, so a shape has to leave its old space with
    // RemoveFromSpace before it joins another.
    n_assert(0 == this->odeSpaceId);
    n_assert(0 != this->odeGeomId);
    n_assert2(!InCollisionPass(), "spaces cannot change during the collision pass");
    this->odeSpaceId = spaceId;
    dSpaceAdd(spaceId, this->odeGeomId);
}

void
Shape::RemoveFromSpace()
{
    n_assert(0 != this->odeSpaceId);
    n_assert(0 != this->odeGeomId);
    n_assert2(!InCollisionPass(), "spaces cannot change during the collision pass");
    dSpaceRemove(this->odeSpaceId, this->odeGeomId);
    this->odeSpaceId = 0;
}

const bbox3&
Shape::GetBoundingBox()
{
    // The virtual UpdateBoundingBox runs only after a change has set the flag. Setters that alter
    // the size must set it again, or the old box is returned.
    if (this->boundingBoxDirty)
    {
        this->UpdateBoundingBox();
        this->boundingBoxDirty = false;
    }
    return this->boundingBox;
}

// The contacts array is emptied first, so results of an earlier test never mix with new ones. The
// shape needs its geometry here, but it does not have to be in a space itself.
void
Shape::Collide(const FilterSet& filterSet, dSpaceID spaceId, Util::Array<ContactPoint>& contacts)
{
    contacts.Clear();
    CollideFilterSet = &filterSet;
    CollideContacts = &contacts;
    dSpaceCollide2((dGeomID)spaceId, this->odeGeomId, this, CollideCallback);
    CollideFilterSet = nullptr;
    CollideContacts = nullptr;
}

void
Shape::CollideCallback(void* data, dGeomID o1, dGeomID o2)
{
    // A space can contain other spaces. Such a pair is passed down again until both sides are
    // plain geometries, whose data pointers hold the Shape set in AttachGeom.
    if (dGeomIsSpace(o1) || dGeomIsSpace(o2))
    {
        dSpaceCollide2(o1, o2, data, CollideCallback);
        return;
    }
    Shape* self = (Shape*)data;
    Shape* shape1 = (Shape*)dGeomGetData(o1);
    Shape* shape2 = (Shape*)dGeomGetData(o2);
    Shape* otherShape = nullptr;
    // ODE gives no fixed order for the pair, so the tested shape may arrive on either side.
    if (shape1 == self)
    {
        otherShape = shape2;
    }
    else if (shape2 == self)
    {
        otherShape = shape1;
    }
    n_assert(0 != otherShape);
    // CheckShape returning true means the shape is excluded, and it is skipped before the costlier
    // dCollide.
    if (CollideFilterSet->CheckShape(otherShape))
    {
        return;
    }
    dContactGeom contact;
    // Passing the tested shape first, whatever order the callback had, keeps the contact normal in
    // the same sense for each hit. The limit of 1 gives at most one contact for a geometry, even
    // where the overlap has several.
    if (dCollide(self->odeGeomId, otherShape->odeGeomId, 1, &contact, OdeCompat::ContactGeomStride) > 0)
    {
        ContactPoint point;
        point.SetPosition(OdeCompat::ToVector3(contact.pos));
        point.SetUpVector(OdeCompat::ToVector3(contact.normal));
        point.SetDepth((float)contact.depth);
        if (otherShape->entity)
        {
            point.SetEntityId(otherShape->entity->GetUniqueId());
        }
        if (otherShape->rigidBody)
        {
            point.SetRigidBodyId(otherShape->rigidBody->GetUniqueId());
        }
        point.SetMaterial(otherShape->materialType);
        CollideContacts->Append(point);
    }
}

vector4
Shape::GetDebugVisualizationColor() const
{
    // Static shapes are yellow, shapes of an enabled body green and those of a disabled body blue.
    if (nullptr == this->rigidBody)
    {
        return vector4(1.0f, 1.0f, 0.0f, 0.3f);
    }
    if (this->rigidBody->IsEnabled())
    {
        return vector4(0.0f, 1.0f, 0.0f, 0.035f);
    }
    return vector4(0.0f, 0.0f, 1.0f, 0.035f);
}

void
Shape::BeginCollisionPass()
{
    // Passes do not nest: a second begin without an end stops at this assert.
    n_assert(!CollisionPassRunning);
    CollisionPassRunning = true;
}

void
Shape::EndCollisionPass()
{
    n_assert(CollisionPassRunning);
    // The flag must drop before the loop. While it is set, ApplyBits would find each shape already
    // queued and return, and the Clear below would then lose the bits.
    CollisionPassRunning = false;
    Util::Array<Ptr<Shape>>& pending = PendingBits();
    for (const Ptr<Shape>& shape : pending)
    {
        shape->ApplyBits();
    }
    pending.Clear();
}

bool
Shape::InCollisionPass()
{
    return CollisionPassRunning;
}

// Called by a kind's Attach with a geometry that is in no space yet. It also makes the shape valid
// by storing the id.
void
Shape::AttachGeom(dGeomID geomId)
{
    n_assert(0 != geomId);
    n_assert(!this->IsAttached());
    dMatrix3 rotation;
    OdeCompat::ToOdeRotation(this->transform, rotation);
    const vector3 pos = this->transform.GetPosition();
    if (this->rigidBody)
    {
        dBodyID odeBodyId = this->rigidBody->GetOdeBodyId();
        n_assert(0 != odeBodyId);
        // ODE accepts an offset only for a geometry that has a body, so the body is set before the
        // two offset calls.
        dGeomSetBody(geomId, odeBodyId);
        dGeomSetOffsetPosition(geomId, pos.x, pos.y, pos.z);
        dGeomSetOffsetRotation(geomId, rotation);
    }
    else
    {
        dGeomSetPosition(geomId, pos.x, pos.y, pos.z);
        dGeomSetRotation(geomId, rotation);
    }
    this->odeGeomId = geomId;
    dGeomSetCategoryBits(geomId, this->categoryBits);
    dGeomSetCollideBits(geomId, this->collideBits);
    dGeomSetData(geomId, this);
}

void
Shape::TransformMass()
{
    dMatrix3 rotation;
    OdeCompat::ToOdeRotation(this->transform, rotation);
    const vector3 pos = this->transform.GetPosition();
    // Rotation comes first because it turns the mass about the origin. With an offset of (2, 0, 0)
    // and a quarter turn about z, a centred mass ends at (2, 0, 0); in the reverse order it would
    // swing round to (0, 2, 0).
    dMassRotate(&this->mass, rotation);
    dMassTranslate(&this->mass, pos.x, pos.y, pos.z);
}

bool
Shape::IsDebugVisualizationEnabled()
{
    return Managers::DebugManager::HasInstance() && Managers::DebugManager::Instance()->IsDebugFlagSet(2);
}
} // namespace Physics
