//------------------------------------------------------------------------------
//  physics/meshshape.cc
//------------------------------------------------------------------------------
#include "physics/meshshape.h"
#include "physics/collidecategory.h"
#include "physics/meshcache.h"
#include "gfx2/ngfxserver2.h"
#include "managers/debugmanager.h"
#include "physics/valuecheck.h"

namespace
{
/// the contact record of RayCheck
dContactGeom RayContact;
/// the debug manager's flags that show physics shapes and the navigation border
const int PhysicsDebugFlag = 2;
const int NavigationDebugFlag = 4;
} // namespace

namespace Physics
{
FrameworkImplementClass(Physics::MeshShape, Physics::Shape);

// Zero means there is no ray. The first constructor call creates it, and so does the next one
// after DestroyOdeRayGeom.
dGeomID MeshShape::odeRayGeomId = 0;

MeshShape::MeshShape() :
    Shape(MeshShapeType),
    meshGroupIndex(0)
{
    if (0 == odeRayGeomId)
    {
        // the ray outlives every server and level: it keeps the library open until it goes
        OdeCompat::Init();
        // Belongs to no space, so it meets a mesh just when RayCheck collides the two directly.
        // The length of 1.0 is a placeholder that RayCheck overwrites.
        odeRayGeomId = dCreateRay(0, 1.0);
        dGeomRaySetFirstContact(odeRayGeomId, 1);
        // Triangles facing away from the ray are not reported, so a ray that starts inside a
        // closed mesh passes out through its wall without a hit.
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
        // The geom goes before the library reference taken for it, because ODE must still be open
        // to destroy it. Clearing the id makes a second call do nothing.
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
    // Without a file name a mesh given through SetMesh stays in use, and just its box is marked
    // for recomputing.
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
    // A file name takes precedence here: the cached mesh replaces one given through SetMesh. If
    // neither was supplied, the assert below stops the program.
    if (this->fileName.IsValid())
    {
        this->sharedMesh = MeshCache::Instance()->NewMesh(this->fileName);
    }
    n_assert(0 != this->sharedMesh);
    n_assert((this->meshGroupIndex >= 0) && (this->meshGroupIndex < this->sharedMesh->GetNumGroups()));
    this->boundingBoxDirty = true;
    // The geom refers to a data block owned by the mesh, so sharedMesh has to hold its reference
    // while the geom exists. The first 0 means no space and the last three mean no triangle
    // callbacks.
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
MeshShape::RenderDebug(const matrix44& parent)
{
    if (!this->IsAttached() || !Managers::DebugManager::HasInstance())
    {
        return;
    }
    Managers::DebugManager* debug = Managers::DebugManager::Instance();
    // This bit selects which debug flag applies. A border shape is drawn under the navigation flag
    // and any other shape under the physics flag, so with just the physics flag set a border shape
    // draws nothing.
    const bool border = 0 != (this->GetCategoryBits() & NavMapBorder);
    vector4 color;
    if (debug->IsDebugFlagSet(PhysicsDebugFlag) && !border)
    {
        color = this->GetDebugVisualizationColor();
    }
    else if (debug->IsDebugFlagSet(NavigationDebugFlag) && border)
    {
        color = vector4(1.0f, 0.3f, 0.2f, 0.5f);
    }
    else
    {
        return;
    }
    const Mesh* mesh = this->sharedMesh;
    // Three indices make a triangle, so a group of 12 draws 4. The whole vertex array is passed
    // because the group's indices count from its start, and the vertex width tells the renderer
    // how far apart the positions lie.
    nGfxServer2::Instance()->DrawShapeIndexedPrimitives(
        nGfxServer2::TriangleList, mesh->GetGroupNumIndices(this->meshGroupIndex) / 3,
        reinterpret_cast<const vector3*>(mesh->GetVertexPointer()), mesh->GetNumVertices(), mesh->GetVertexWidth(),
        const_cast<uint32_t*>(mesh->GetGroupIndexPointer(this->meshGroupIndex)), 1,
        this->GetTransform() * parent, color);
}

bool
MeshShape::RayCheck(const vector3& start, const vector3& vec, vector3& contact)
{
    const float length = vec.Length();
    n_assert(0 != MeshShape::odeRayGeomId);
    // Must precede Normalize, which has no direction to find in a zero-length vector.
    if (!ValueCheck::IsFinite(start) || !ValueCheck::IsUsableRay(vec))
    {
        n_warning("Physics::MeshShape::RayCheck(): refused a zero-length or non-finite ray\n");
        return false;
    }
    vector3 dir = vec;
    dir.Normalize();
    // ODE takes length and direction separately: a vec of (0, 0, -10) becomes length 10 along (0,
    // 0, -1), so nothing beyond the end of vec is hit.
    dGeomRaySetLength(odeRayGeomId, length);
    dGeomRaySet(odeRayGeomId, start.x, start.y, start.z, dir.x, dir.y, dir.z);
    // There is room for one record, and the stride is that of a bare dContactGeom, not of a
    // dContact. On a miss the caller's contact is left untouched.
    if (0 == dCollide(this->GetGeomId(), odeRayGeomId, 1, &RayContact, OdeCompat::ContactGeomStride))
    {
        return false;
    }
    contact = OdeCompat::ToVector3(RayContact.pos);
    return true;
}
} // namespace Physics
