#pragma once
//------------------------------------------------------------------------------
//  Forest2::Tree
//
//  The shared template of one kind of tree: its graphics resource, its
//  levels of detail (nearest first, the last one a billboard) and, when it
//  has a collide id, its collide mesh.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "forest2/treelod.h"
#include "mathlib/bbox3.h"
#include "mathlib/matrix44.h"
#include "util/array.h"
#include "util/stringatom.h"

namespace Graphics
{
class Resource;
}
namespace Physics
{
class Mesh;
}

namespace Forest2
{
class TreeInstance;

class Tree : public Core::RefCounted
{
    CoreDeclareClass(Tree);

public:
    /// the largest number of billboard vertices of a tree
    static const int MaxBillboardVertices = 64;
    /// the end of the billboard level's range
    static const int BillboardMaxDist = 2000;

    /// constructor
    Tree();
    /// destructor, the tree must be discarded
    virtual ~Tree();

    /// load the resource, build the levels of detail and, with a collide id, the collide mesh
    void Setup(const Util::StringAtom& resName, const Util::StringAtom& collideId);
    /// drop the levels, the resource and the collide mesh
    void Discard();
    /// true between Setup and Discard
    bool IsValid() const;
    /// a new instance of this tree; null when its transform is refused
    Ptr<TreeInstance> CreateInstance(const Util::StringAtom& id, const matrix44& transform);
    /// the local box of the resource's root node
    const bbox3& GetBoundingBox() const;
    /// the levels of detail, nearest first
    const Util::Array<Ptr<TreeLOD>>& GetLODs() const;
    /// the collide mesh, or null
    Physics::Mesh* GetCollideMesh() const;
    /// the graphics resource name
    const Util::StringAtom& GetResourceName() const;

private:
    /// one level per transform-node child of the LOD node
    void SetupLODs();
    /// take the collide mesh from the mesh cache
    void SetupCollide();

    Util::StringAtom resourceName;
    Util::StringAtom collideResId;
    Ptr<Graphics::Resource> resource;
    Util::Array<Ptr<TreeLOD>> lods;
    Ptr<Physics::Mesh> collideMesh;
    bool isValid;
};

//------------------------------------------------------------------------------
inline bool
Tree::IsValid() const
{
    return this->isValid;
}

inline const Util::Array<Ptr<TreeLOD>>&
Tree::GetLODs() const
{
    return this->lods;
}

inline const Util::StringAtom&
Tree::GetResourceName() const
{
    return this->resourceName;
}
} // namespace Forest2
