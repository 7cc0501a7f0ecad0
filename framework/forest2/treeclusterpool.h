#pragma once
//------------------------------------------------------------------------------
//  Forest2::TreeClusterPool
//
//  Divides the open level's box into a quad tree of fixed depth (1, 2 or 3
//  levels by the larger horizontal size) with one tree cluster and one
//  cluster graphics entity per node, and files every tree instance into
//  the cluster of the deepest node that contains its box. One per thread.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "core/refcounted.h"
#include "core/singleton.h"
#include "forest2/treecluster.h"
#include "mathlib/bbox3.h"
#include "util/array.h"
#include "util/quadtree.h"

namespace Graphics
{
class Entity;
}

namespace Forest2
{
class TreeInstance;

class TreeClusterPool : public Core::RefCounted
{
    CoreDeclareClass(TreeClusterPool);
    DeclareThreadLocalSingleton(TreeClusterPool);

public:
    /// constructor, becomes the thread's pool
    TreeClusterPool();
    /// destructor, discards when still valid
    virtual ~TreeClusterPool();

    /// build the quad tree, the clusters and their entities over a level box
    void Setup(const bbox3& levelBox);
    /// remove the entities from the level, empty and discard the clusters
    void Discard();
    /// true between Setup and Discard
    bool IsValid() const;
    /// record an instance and add it to the cluster of its node
    void AddTreeInstance(const Ptr<TreeInstance>& instance);
    /// forget an instance, remove it from its cluster and discard it
    void RemoveTreeInstance(const Ptr<TreeInstance>& instance);
    /// forget every instance and empty every cluster
    void RemoveAllTreeInstances();
    /// take an entity out of its cell and deactivate it, with or without a current graphics level
    static void RemoveFromLevel(Graphics::Entity* entity);
    /// the quad tree's depth for a level box
    static uchar ComputeDepth(const bbox3& levelBox);
    /// the clusters in node-index order
    const Util::Array<Ptr<TreeCluster>>& GetTreeClusters() const;
    /// the cluster entities in node-index order
    const Util::Array<Ptr<Graphics::Entity>>& GetGraphicsEntities() const;
    /// the instances in the order of addition
    const Util::Array<Ptr<TreeInstance>>& GetTreeInstances() const;
    /// the quad tree
    const Util::QuadTree<Ptr<TreeCluster>>& GetQuadTree() const;

private:
    bool isValid;
    Util::Array<Ptr<TreeCluster>> treeClusters;
    Util::QuadTree<Ptr<TreeCluster>> quadTree;
    Util::Array<Ptr<TreeInstance>> treeInstances;
    Util::Array<Ptr<Graphics::Entity>> graphicsEntities;
};

//------------------------------------------------------------------------------
inline bool
TreeClusterPool::IsValid() const
{
    return this->isValid;
}

inline const Util::Array<Ptr<TreeCluster>>&
TreeClusterPool::GetTreeClusters() const
{
    return this->treeClusters;
}

inline const Util::Array<Ptr<Graphics::Entity>>&
TreeClusterPool::GetGraphicsEntities() const
{
    return this->graphicsEntities;
}

inline const Util::Array<Ptr<TreeInstance>>&
TreeClusterPool::GetTreeInstances() const
{
    return this->treeInstances;
}

inline const Util::QuadTree<Ptr<TreeCluster>>&
TreeClusterPool::GetQuadTree() const
{
    return this->quadTree;
}
} // namespace Forest2
