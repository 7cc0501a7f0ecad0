#pragma once
//------------------------------------------------------------------------------
//  Physics::Mesh
//
//  The triangle data of one nvx2 mesh file held for collision: vertices,
//  32-bit indices, the mesh groups with their boxes and one ODE triangle
//  mesh data block per group over the shared vertex array. A mesh can also
//  be assembled from other loaded meshes placed by transforms. The file is
//  outside input: counts, widths, group ranges and indices are checked at
//  load.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "gfx2/nmeshgroup.h"
#include "mathlib/matrix44.h"
#include "physics/odecompat.h"
#include "util/array.h"
#include "util/fixedarray.h"
#include "util/nstring.h"

#include <cstdint>

namespace Physics
{
class Mesh : public Foundation::RefCounted
{
    FrameworkDeclareClass(Mesh);

public:
    /// constructor: empty
    Mesh();

    /// set the nvx2 file name
    void SetFilename(const nString& name);
    /// the file name
    const nString& GetFilename() const;
    /// read the file; a file that cannot be read or breaks the format is fatal
    bool Load();
    /// free the arrays and the ODE data blocks
    void Unload();
    /// true while loaded
    bool IsLoaded() const;

    /// start assembling a mesh of fixed vertex and index counts in one group
    void BeginAppend(int numVerts, int numInds, int vertWidth);
    /// append a loaded mesh placed by a transform; false and nothing written when it does not fit
    bool Append(const Ptr<Mesh>& other, const matrix44& transform);
    /// finish assembling once every vertex and index was appended
    void EndAppend();

    /// the number of groups
    int GetNumGroups() const;
    /// a group's index count
    int GetGroupNumIndices(int group) const;
    /// a group's first index
    const uint32_t* GetGroupIndexPointer(int group) const;
    /// a group's bounding box
    const bbox3& GetGroupBoundingBox(int group) const;
    /// a group's ODE triangle mesh data
    dTriMeshDataID GetGroupTriMeshDataId(int group) const;
    /// the vertices
    const float* GetVertexPointer() const;
    /// the number of vertices
    int GetNumVertices() const;
    /// floats per vertex
    int GetVertexWidth() const;
    /// the indices
    const uint32_t* GetIndexPointer() const;
    /// the number of indices
    int GetNumIndices() const;

protected:
    /// destructor
    virtual ~Mesh();

private:
    /// end the program naming the file
    [[noreturn]] void Fail(const char* reason) const;
    /// check counts, width, group ranges and indices read from the file
    void CheckLoaded() const;
    /// each group's box over the vertices its indices name
    void UpdateGroupBoundingBoxes();
    /// one ODE data block per group
    void BuildOdeTriMeshDatas();
    /// allocate both arrays for the counts
    void AllocArrays();

    nString filename;
    int vertexWidth;
    int numVertices;
    int numIndices;
    float* vertices;
    uint32_t* indices;
    bool isLoaded;
    bool inAppend;
    int appendVertexIndex;
    int appendIndicesIndex;
    Util::Array<nMeshGroup> meshGroups;
    Util::FixedArray<dTriMeshDataID> triMeshIds;
};

//------------------------------------------------------------------------------
inline void
Mesh::SetFilename(const nString& name)
{
    this->filename = name;
}

inline const nString&
Mesh::GetFilename() const
{
    return this->filename;
}

inline bool
Mesh::IsLoaded() const
{
    return this->isLoaded;
}

inline int
Mesh::GetNumGroups() const
{
    return this->meshGroups.Size();
}

inline int
Mesh::GetGroupNumIndices(int group) const
{
    n_assert(this->isLoaded);
    return this->meshGroups[group].numIndices;
}

inline const uint32_t*
Mesh::GetGroupIndexPointer(int group) const
{
    n_assert(this->isLoaded);
    return this->indices + this->meshGroups[group].firstIndex;
}

inline const bbox3&
Mesh::GetGroupBoundingBox(int group) const
{
    n_assert(this->isLoaded);
    return this->meshGroups[group].bbox;
}

inline dTriMeshDataID
Mesh::GetGroupTriMeshDataId(int group) const
{
    n_assert(this->isLoaded);
    return this->triMeshIds[group];
}

inline const float*
Mesh::GetVertexPointer() const
{
    n_assert(this->isLoaded && this->vertices);
    return this->vertices;
}

inline int
Mesh::GetNumVertices() const
{
    return this->numVertices;
}

inline int
Mesh::GetVertexWidth() const
{
    return this->vertexWidth;
}

inline const uint32_t*
Mesh::GetIndexPointer() const
{
    n_assert(this->isLoaded && this->indices);
    return this->indices;
}

inline int
Mesh::GetNumIndices() const
{
    return this->numIndices;
}
} // namespace Physics
