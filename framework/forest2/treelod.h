#pragma once
//------------------------------------------------------------------------------
//  Forest2::TreeLOD
//
//  One level of detail of a tree: a distance range and the transform node
//  that draws it. The billboard level also keeps its geometry in the
//  billboard vertex format (12 words: position, packed normal, uv0,
//  tangent, binormal, instance position and scale, packed z axis and alpha)
//  and a clone of its shape node that draws the billboard mesh.
//------------------------------------------------------------------------------
#include "core/refcounted.h"
#include "kernel/nref.h"
#include "mathlib/matrix44.h"

class nTransformNode;
class nShapeNode;

namespace Forest2
{
class TreeLOD : public Core::RefCounted
{
    CoreDeclareClass(TreeLOD);

public:
    /// words per billboard vertex
    static const int BillboardVertexWidth = 12;
    /// the vertex components every billboard carries on top of the source's
    static const int BillboardInstanceComponents = 0xC00000;

    /// constructor
    TreeLOD();
    /// destructor, discards when still valid
    virtual ~TreeLOD();

    /// set up for a range [minDist, maxDist) and a node; a billboard builds its geometry and clone
    void Setup(float minDist, float maxDist, nTransformNode* node, bool isBillboard);
    /// free the geometry and release the clone
    void Discard();
    /// true between Setup and Discard
    bool IsValid() const;
    /// stamp the instance's position, scale, z axis and alpha into every billboard vertex
    void UpdateBillboardVertices(const matrix44& transform, float alpha, float scale);

    /// the node that draws this level
    nTransformNode* GetNode() const;
    /// true for the billboard level
    bool IsBillboard() const;
    /// start of the range (inclusive)
    float GetMinDist() const;
    /// end of the range (exclusive)
    float GetMaxDist() const;
    /// true when the range holds a distance
    bool HoldsDistance(float d) const;
    /// number of billboard vertices
    int GetNumVertices() const;
    /// the billboard vertices
    const float* GetVertices() const;
    /// number of billboard indices
    int GetNumIndices() const;
    /// the billboard indices, zero-based
    const ushort* GetIndices() const;
    /// words per billboard vertex
    int GetVertexWidth() const;
    /// the vertex component mask of the billboard vertices
    int GetVertexComponents() const;
    /// the shape node clone that draws the billboard mesh
    nShapeNode* GetBillboardNode() const;
    /// the number of billboard node clones made so far by this process
    static int GetNumClones();

private:
    /// the shape node below the transform node, which must be exactly an nshapenode
    nShapeNode* GetSourceShapeNode() const;
    /// copy the source group into the billboard vertex format
    void SetupBillboardGeometry();
    /// clone the source shape node under the resource pool's "treelods"
    void SetupBillboardNode();

    float minDist;
    float maxDist;
    nRef<nTransformNode> halcyrNode;
    nRef<nShapeNode> billboardNode;
    ushort numVertices;
    float* vertices;
    int numIndices;
    ushort* indices;
    int vertexComponents;
    int vertexWidth;
    bool isBillboard;
    bool isValid;
};

//------------------------------------------------------------------------------
inline bool
TreeLOD::IsValid() const
{
    return this->isValid;
}

inline bool
TreeLOD::IsBillboard() const
{
    return this->isBillboard;
}

inline float
TreeLOD::GetMinDist() const
{
    return this->minDist;
}

inline float
TreeLOD::GetMaxDist() const
{
    return this->maxDist;
}

inline bool
TreeLOD::HoldsDistance(float d) const
{
    return (this->minDist <= d) && (d < this->maxDist);
}

inline int
TreeLOD::GetNumVertices() const
{
    n_assert(this->isBillboard);
    return this->numVertices;
}

inline const float*
TreeLOD::GetVertices() const
{
    n_assert(this->isBillboard);
    return this->vertices;
}

inline int
TreeLOD::GetNumIndices() const
{
    n_assert(this->isBillboard);
    return this->numIndices;
}

inline const ushort*
TreeLOD::GetIndices() const
{
    n_assert(this->isBillboard);
    return this->indices;
}

inline int
TreeLOD::GetVertexWidth() const
{
    n_assert(this->isBillboard);
    return this->vertexWidth;
}

inline int
TreeLOD::GetVertexComponents() const
{
    n_assert(this->isBillboard);
    return this->vertexComponents;
}
} // namespace Forest2
