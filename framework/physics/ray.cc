//------------------------------------------------------------------------------
//  physics/ray.cc
//------------------------------------------------------------------------------
#include "physics/ray.h"
#include "physics/entity.h"
#include "physics/rigidbody.h"
#include "physics/server.h"
#include "physics/shape.h"
#include "physics/valuecheck.h"

namespace Physics
{
// Casts a ray into the current level's common space and turns each hit into a contact point. A
// check puts the origin and vector into world space, loads them into one reusable ODE ray geometry
// and starts a space query; the callback then descends into nested spaces, drops excluded shapes
// and appends to the caller's array. The callback is static, so it reaches the ray through its
// data pointer and the array through a static member, which is why only one check can run at a
// time.
FrameworkImplementClass(Physics::Ray, Foundation::RefCounted);

Util::Array<ContactPoint>* Ray::contactsArray = nullptr;

namespace
{
/// the most contacts taken from one touched geometry
const int MaxContactsPerGeom = 16;
} // namespace

Ray::Ray() :
    vec(0.0f, 1.0f, 0.0f),
    normVector(0.0f, 0.0f, 0.0f),
    odeRayId(nullptr)
{
    OdeCompat::Init();
    // Created in no space, so the ray takes part only in the queries DoRayCheck starts.
    this->odeRayId = dCreateRay(nullptr, 1.0f);
}

Ray::~Ray()
{
    n_assert(0 == contactsArray);
    dGeomDestroy(this->odeRayId);
    this->odeRayId = nullptr;
    OdeCompat::Close();
}

void
Ray::SetVector(const vector3& v)
{
    this->vec = v;
    this->normVector = v;
    this->normVector.Normalize();
}

int
Ray::DoRayCheck(const matrix44& m, Util::Array<ContactPoint>& contacts, bool backfaceCull)
{
    SizeT oldSize = contacts.Size();
    // Both ends are transformed, so the direction picks up the rotation and scale of m but not its
    // translation: with a scale of 2, a vector of length 5 gives a cast of length 10.
    this->checkStart = m.TransformPoint(this->origin);
    vector3 end = m.TransformPoint(this->origin + this->vec);
    this->checkDirection = end - this->checkStart;
    if (!ValueCheck::IsFinite(this->checkStart) || !ValueCheck::IsUsableRay(this->checkDirection))
    {
        n_warning("Physics::Ray::DoRayCheck(): refused a zero-length or non-finite ray\n");
        return 0;
    }
    float length = this->checkDirection.Length();
    this->checkDirection.Normalize();

    dGeomSetCategoryBits(this->odeRayId, 0xffffffff);
    dGeomSetCollideBits(this->odeRayId, this->excludeSet.GetCollideBits());
    dGeomRaySet(this->odeRayId, this->checkStart.x, this->checkStart.y, this->checkStart.z,
                this->checkDirection.x, this->checkDirection.y, this->checkDirection.z);
    dGeomRaySetLength(this->odeRayId, length);
    dGeomRaySetFirstContact(this->odeRayId, 0);
    dGeomRaySetBackfaceCull(this->odeRayId, backfaceCull ? 1 : 0);

    contactsArray = &contacts;
    dSpaceCollide2((dGeomID)Server::Instance()->GetOdeCommonSpaceId(), this->odeRayId, this, OdeRayCallback);
    contactsArray = nullptr;
    return contacts.Size() - oldSize;
}

void
Ray::OdeRayCallback(void* data, dGeomID o1, dGeomID o2)
{
    n_assert(data != 0);
    n_assert(o1 != o2);
    n_assert(Ray::contactsArray);
    Ray* self = (Ray*)data;
    n_assert(self->IsInstanceOf(Ray::RTTI));
    // A space can arrive as one side of a pair; colliding it again goes down to the geometries
    // inside.
    if (dGeomIsSpace(o1) || dGeomIsSpace(o2))
    {
        dSpaceCollide2(o1, o2, data, OdeRayCallback);
        return;
    }
    dGeomID otherGeom = (o1 == self->odeRayId) ? o2 : o1;
    Shape* otherShape = (Shape*)dGeomGetData(otherGeom);
    n_assert(otherShape);
    if (self->excludeSet.CheckShape(otherShape))
    {
        return;
    }
    dContactGeom odeContacts[MaxContactsPerGeom];
    int num = dCollide(otherGeom, self->odeRayId, MaxContactsPerGeom, odeContacts, OdeCompat::ContactGeomStride);
    for (int i = 0; i < num; i++)
    {
        ContactPoint point;
        float depth = (float)odeContacts[i].depth;
        // For a ray, ODE reports the distance from its start as the depth, and checkDirection has
        // unit length by now: start (1, 0, 0), direction (0, 0, 1) and depth 4 give (1, 0, 4).
        point.SetPosition(self->checkStart + self->checkDirection * depth);
        point.SetUpVector(OdeCompat::ToVector3(odeContacts[i].normal));
        point.SetDepth(depth);
        if (otherShape->GetEntity())
        {
            point.SetEntityId(otherShape->GetEntity()->GetUniqueId());
        }
        if (otherShape->GetRigidBody())
        {
            point.SetRigidBodyId(otherShape->GetRigidBody()->GetUniqueId());
        }
        point.SetMaterial(otherShape->GetMaterialType());
        contactsArray->Append(point);
    }
}
} // namespace Physics
