#pragma once
//------------------------------------------------------------------------------
//  Vegetation::GrassPlantMesh
//
//  The vertices and indices of one plant, taken once from a mesh group:
//  only the vertices the group references, renumbered in first-use order
//  and repacked into the six-word grass vertex (position transformed by the
//  plant's matrix, packed texture coordinates, a height/visibility word
//  filled per patch, colour or all bits set).
//------------------------------------------------------------------------------
#include "foundation/refcounted.h"
#include "kernel/nref.h"
#include "mathlib/matrix44.h"
#include "scene/nshapenode.h"

#include <cstdint>

class nMesh2;

namespace Vegetation
{
class GrassPlantMesh : public Foundation::RefCounted
{
    FrameworkDeclareClass(GrassPlantMesh);

public:
    /// constructor, empty
    GrassPlantMesh();

    /// extract the plant; false when the group references more distinct vertices than 16-bit indices can number
    bool Setup(nShapeNode* shapeNode, nMesh2* mesh, int groupIndex, const matrix44& m);
    /// copy the vertices, positions transformed by a matrix; the word after the last written vertex
    uint32_t* WriteVertices(uint32_t* dst, const matrix44& m) const;
    /// copy the indices plus a base; the position after the last written index
    ushort* WriteIndices(ushort* dst, ushort base) const;
    /// word offset of the height and visibility word in a vertex
    static int GetHeightComponentOffset();

    /// the plant's shape node in the library resource
    nShapeNode* GetShapeNode() const;
    /// vertices after re-indexing
    int GetNumVertices() const;
    /// 32-bit words per vertex
    int GetVertexWidth() const;
    /// indices of the plant's group
    int GetNumIndices() const;
    /// the vertices in grass vertex format
    const uint32_t* GetVertices() const;
    /// the indices, numbered from 0
    const ushort* GetIndices() const;

protected:
    /// destructor, frees vertices and indices
    virtual ~GrassPlantMesh();

private:
    /// renumber the group's source vertices; false on more than 65535 of them
    bool Reindex(nMesh2* mesh, const nMeshGroup& group, Util::Array<int>& vertexIndices);
    /// repack the listed source vertices
    void CopyVertices(nMesh2* mesh, const Util::Array<int>& vertexIndices, const matrix44& m);

    nRef<nShapeNode> shapeNode;
    int numVertices;
    int vertexWidth;
    int numIndices;
    uint32_t* vertices;
    ushort* indices;
};

//------------------------------------------------------------------------------
inline int
GrassPlantMesh::GetHeightComponentOffset()
{
    return 4;
}

inline nShapeNode*
GrassPlantMesh::GetShapeNode() const
{
    return this->shapeNode.isvalid() ? this->shapeNode.get() : nullptr;
}

inline int
GrassPlantMesh::GetNumVertices() const
{
    return this->numVertices;
}

inline int
GrassPlantMesh::GetVertexWidth() const
{
    return this->vertexWidth;
}

inline int
GrassPlantMesh::GetNumIndices() const
{
    return this->numIndices;
}

inline const uint32_t*
GrassPlantMesh::GetVertices() const
{
    return this->vertices;
}

inline const ushort*
GrassPlantMesh::GetIndices() const
{
    return this->indices;
}
} // namespace Vegetation
