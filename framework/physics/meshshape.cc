//------------------------------------------------------------------------------
//  physics/meshshape.cc
//------------------------------------------------------------------------------
#include "physics/meshshape.h"
#include "physics/collidecategory.h"
#include "physics/meshcache.h"

namespace
{
/// the contact record of RayCheck
dContactGeom RayContact;
} // namespace

namespace Physics
{
FrameworkImplementClass(Physics::MeshShape, Physics::Shape);

dGeomID MeshShape::odeRayGeomId = 0;

MeshShape::MeshShape() :
    Shape(MeshShapeType),
    meshGroupIndex(0)
{
    if (0 == odeRayGeomId)
    {
        // the ray outlives every server and level: it keeps the library open until it goes
        OdeCompat::Init();
        odeRayGeomId = dCreateRay(0, 1.0);
        dGeomRaySetFirstContact(odeRayGeomId, 1);
        dGeomRaySetBackfaceCull(odeRayGeomId, 1);
        dGeomRaySetClosestHit(odeRayGeomId, 1);
    }
    this->SetCategoryBits(Environment);
    this->SetCollideBits(GetCollideMaskForCategory(Environment));
}

MeshShape::~MeshShape()
{
    if (this->IsValid())
    {
        this->Detach();
    }
}

void
MeshShape::DestroyOdeRayGeom()
{
    if (0 != odeRayGeomId)
    {
        dGeomDestroy(odeRayGeomId);
        odeRayGeomId = 0;
        OdeCompat::Close();
    }
}

void
MeshShape::SetFileName(const nString& name)
{
    this->fileName = name;
}

void
MeshShape::SetMeshGroupIndex(int i)
{
    this->meshGroupIndex = i;
}

void
MeshShape::SetMesh(const Ptr<Mesh>& mesh)
{
    n_assert(0 != mesh);
    this->sharedMesh = mesh;
    this->boundingBoxDirty = true;
}

void
MeshShape::LoadMesh()
{
    if (this->fileName.IsValid())
    {
        this->sharedMesh = MeshCache::Instance()->NewMesh(this->fileName);
    }
    this->boundingBoxDirty = true;
}

bool
MeshShape::Attach()
{
    if (!Shape::Attach())
    {
        return false;
    }
    if (this->fileName.IsValid())
    {
        this->sharedMesh = MeshCache::Instance()->NewMesh(this->fileName);
    }
    n_assert(0 != this->sharedMesh);
    n_assert((this->meshGroupIndex >= 0) && (this->meshGroupIndex < this->sharedMesh->GetNumGroups()));
    this->boundingBoxDirty = true;
    this->AttachGeom(dCreateTriMesh(0, this->sharedMesh->GetGroupTriMeshDataId(this->meshGroupIndex), 0, 0, 0));
    return true;
}

void
MeshShape::UpdateBoundingBox()
{
    n_assert(0 != this->sharedMesh);
    this->boundingBox = this->sharedMesh->GetGroupBoundingBox(this->meshGroupIndex);
}

void
MeshShape::RenderDebug(const matrix44& /*parent*/)
{
}

bool
MeshShape::RayCheck(const vector3& start, const vector3& vec, vector3& contact)
{
    const float length = vec.Length();
    n_assert(0 < length);
    n_assert(0 != MeshShape::odeRayGeomId);
    vector3 dir = vec;
    dir.Normalize();
    dGeomRaySetLength(odeRayGeomId, length);
    dGeomRaySet(odeRayGeomId, start.x, start.y, start.z, dir.x, dir.y, dir.z);
    if (0 == dCollide(this->GetGeomId(), odeRayGeomId, 1, &RayContact, OdeCompat::ContactGeomStride))
    {
        return false;
    }
    contact = OdeCompat::ToVector3(RayContact.pos);
    return true;
}
} // namespace Physics
