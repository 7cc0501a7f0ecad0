#pragma once
//------------------------------------------------------------------------------
//  Util::MeshGroupGeometry
//
//  A compact copy of one group of an engine mesh: the vertices the group
//  uses, in the order its indices first use them, and the group's indices
//  renumbered for them. A plain value object; set up once, cleared to set
//  it up again.
//------------------------------------------------------------------------------
#include "core/types.h"

class nMesh2;

namespace Util
{
class MeshGroupGeometry
{
public:
    /// constructor: empty, not valid
    MeshGroupGeometry();
    /// destructor, frees the arrays when valid
    ~MeshGroupGeometry();
    MeshGroupGeometry(const MeshGroupGeometry&) = delete;
    MeshGroupGeometry& operator=(const MeshGroupGeometry&) = delete;

    /// copy one group of a mesh
    void Setup(nMesh2* mesh, int groupIndex);
    /// free the arrays
    void Clear();
    /// true while the arrays are held
    bool IsValid() const;
    /// number of vertices copied
    int GetNumVertices() const;
    /// number of indices of the group
    int GetNumIndices() const;
    /// floats per vertex, as in the mesh
    int GetVertexWidth() const;
    /// the vertices, GetNumVertices() * GetVertexWidth() floats
    const float* GetVertices() const;
    /// the renumbered indices
    const ushort* GetIndices() const;

private:
    /// renumber the group's indices; fills indices and the list of used source vertices
    void RemapIndices(nMesh2* mesh, int firstIndex, ushort* usedVertices);
    /// copy the used source vertices in order of first use
    void CopyVertices(nMesh2* mesh, const ushort* usedVertices);

    int numVertices;
    int numIndices;
    int vertexWidth;
    float* vertices;
    ushort* indices;
    bool valid;
};

//------------------------------------------------------------------------------
inline bool
MeshGroupGeometry::IsValid() const
{
    return this->valid;
}

inline int
MeshGroupGeometry::GetNumVertices() const
{
    return this->numVertices;
}

inline int
MeshGroupGeometry::GetNumIndices() const
{
    return this->numIndices;
}

inline int
MeshGroupGeometry::GetVertexWidth() const
{
    return this->vertexWidth;
}

inline const float*
MeshGroupGeometry::GetVertices() const
{
    return this->vertices;
}

inline const ushort*
MeshGroupGeometry::GetIndices() const
{
    return this->indices;
}
} // namespace Util
