// Minimal: no debug drawing of the triangles yet.
#pragma once
//------------------------------------------------------------------------------
//  Physics::MeshShape
//
//  A static collide shape made of one group of a shared collide mesh, as an
//  ODE triangle mesh without mass. Ray tests against mesh shapes share one
//  ray geometry, which holds its own reference on the library until the
//  application destroys it at exit.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "physics/mesh.h"
#include "physics/shape.h"
#include "util/nstring.h"

namespace Physics
{
class MeshShape : public Shape
{
    FrameworkDeclareClass(MeshShape);

public:
    /// constructor: environment category; creates the shared ray geometry once
    MeshShape();

    /// build the triangle mesh geometry of the mesh group
    bool Attach() override;
    /// the local box of the mesh group
    void UpdateBoundingBox() override;
    /// debug drawing (not drawn yet)
    void RenderDebug(const matrix44& parent) override;

    /// set the mesh file name as the mesh cache takes it
    void SetFileName(const nString& name);
    /// the mesh file name
    const nString& GetFileName() const;
    /// set the mesh group that forms the shape
    void SetMeshGroupIndex(int i);
    /// the mesh group that forms the shape
    int GetMeshGroupIndex() const;
    /// use a mesh built in memory
    void SetMesh(const Ptr<Mesh>& mesh);
    /// the shared mesh, null before it is loaded or set
    Mesh* GetMesh() const;
    /// take the shared mesh of the file name from the mesh cache
    void LoadMesh();

    /// intersect a line (start, vector) with the mesh; true and the contact position on a hit
    bool RayCheck(const vector3& start, const vector3& vec, vector3& contact);
    /// destroy the shared ray geometry when it exists
    static void DestroyOdeRayGeom();

protected:
    /// destructor
    virtual ~MeshShape();

private:
    nString fileName;
    int meshGroupIndex;
    Ptr<Mesh> sharedMesh;

    static dGeomID odeRayGeomId;
};

//------------------------------------------------------------------------------
inline const nString&
MeshShape::GetFileName() const
{
    return this->fileName;
}

inline int
MeshShape::GetMeshGroupIndex() const
{
    return this->meshGroupIndex;
}

inline Mesh*
MeshShape::GetMesh() const
{
    return this->sharedMesh.GetRaw();
}
} // namespace Physics
