//------------------------------------------------------------------------------
//  forest2/treeclusterpool.cc
//------------------------------------------------------------------------------
#include "forest2/treeclusterpool.h"
#include "forest2/treeclustergraphicsentity.h"
#include "forest2/treeinstance.h"
#include "graphics/cell.h"
#include "graphics/level.h"
#include "graphics/server.h"

#include <algorithm>

namespace Forest2
{
// Builds a quad tree over the level and gives every node a cluster and an entity, then keeps the
// list of instances and the clusters in step. Setup needs an open graphics level, since it
// attaches the entities to it. Adding picks a cluster by the instance's world box, while removing
// searches the clusters for the instance itself.
CoreImplementClass(Forest2::TreeClusterPool, 'TRCP', Core::RefCounted);
ImplementThreadLocalSingleton(Forest2::TreeClusterPool);

/// the share of a node's height its cluster box spans
static const float ClusterHeightScale = 0.9f;

TreeClusterPool::TreeClusterPool() :
    isValid(false),
    treeClusters(0, 8),
    treeInstances(0, 8),
    graphicsEntities(0, 8)
{
    ConstructSingleton;
}

TreeClusterPool::~TreeClusterPool()
{
    if (this->isValid)
    {
        this->Discard();
    }
    DestructSingleton;
}

// Extents are half sizes, hence the factor 2, and the height plays no part. Extents of 100 by 120
// give a size of 240 and depth 1; a size of exactly 250 gives 2, and exactly 750 gives 3.
uchar
TreeClusterPool::ComputeDepth(const bbox3& levelBox)
{
    const vector3 extents = levelBox.Extents();
    const float size = 2.0f * std::max(extents.x, extents.z);
    if (size < 250.0f)
    {
        return 1;
    }
    return (size < 750.0f) ? 2 : 3;
}

void
TreeClusterPool::Setup(const bbox3& levelBox)
{
    n_assert(!this->IsValid());
    this->isValid = true;
    this->quadTree.Setup(bbox3(levelBox.Center(), levelBox.Extents()), ComputeDepth(levelBox));

    Graphics::Level* level = Graphics::Server::Instance()->GetLevel();
    for (int i = 0; i < this->quadTree.GetNumNodes(); i++)
    {
        Util::QuadTree<Ptr<TreeCluster>>::Node& node = this->quadTree.GetNodeByIndex(i);
        vector3 extents = node.GetBoundingBox().Extents();
        // Shrinks the copy about the node's centre: a half height of 100 becomes 90. The node
        // keeps its full box, which is the one used to file instances.
        extents.y *= ClusterHeightScale;
        Ptr<TreeCluster> cluster = TreeCluster::Create();
        cluster->Setup(bbox3(node.GetBoundingBox().Center(), extents));
        this->treeClusters.Append(cluster);
        node.SetElement(cluster);

        Ptr<TreeClusterGraphicsEntity> entity = TreeClusterGraphicsEntity::Create();
        // OnActivate asserts a cluster, so it is set before the entity goes to the level.
        entity->SetTreeCluster(cluster);
        level->AttachEntity(entity);
        this->graphicsEntities.Append(entity.get());
    }
}

void
TreeClusterPool::Discard()
{
    n_assert(this->IsValid());
    // The entities go first, since they render from the clusters and drop their references on
    // deactivation. The flag falls last because RemoveAllTreeInstances asserts it.
    for (int i = 0; i < this->graphicsEntities.Size(); i++)
    {
        RemoveFromLevel(this->graphicsEntities[i]);
    }
    this->graphicsEntities.Clear();
    this->RemoveAllTreeInstances();
    for (int i = 0; i < this->treeClusters.Size(); i++)
    {
        this->treeClusters[i]->Discard();
    }
    this->treeClusters.Clear();
    this->isValid = false;
}

void
TreeClusterPool::RemoveFromLevel(Graphics::Entity* entity)
{
    if (!entity->IsActive())
    {
        return;
    }
    // the cell may hold the last reference
    Ptr<Graphics::Entity> keep(entity);
    // An active entity without a cell skips the removal but is still deactivated.
    if (entity->GetCell())
    {
        entity->GetCell()->RemoveEntity(entity);
    }
    entity->OnDeactivate();
}

void
TreeClusterPool::AddTreeInstance(const Ptr<TreeInstance>& instance)
{
    n_assert(this->IsValid());
    this->treeInstances.Append(instance);
    const bbox3& box = instance->GetGlobalBox();
    Util::QuadTree<Ptr<TreeCluster>>::Node* nodePtr =
        this->quadTree.FindContainmentNode(bbox3(box.Center(), box.Extents()));
    // An instance whose box fits no node, for example one reaching past the level's edge, goes to
    // node 0 and is still drawn from there.
    if (0 == nodePtr)
    {
        nodePtr = &this->quadTree.GetNodeByIndex(0);
    }
    n_assert(0 != nodePtr);
    nodePtr->GetElement()->AddTreeInstance(instance);
}

void
TreeClusterPool::RemoveTreeInstance(const Ptr<TreeInstance>& instance)
{
    n_assert(this->IsValid());
    IndexT index = this->treeInstances.FindIndex(instance);
    n_assert(InvalidIndex != index);
    this->treeInstances.EraseIndex(index);
    // Searches by identity and not by box, so the instance is found even if its transform has
    // changed since it was added.
    for (int i = 0; i < this->treeClusters.Size(); i++)
    {
        if (this->treeClusters[i]->HasTreeInstance(instance))
        {
            this->treeClusters[i]->RemoveTreeInstance(instance);
            break;
        }
    }
    // Comes last because the cluster lookup above needs the instance's tree, which Discard clears.
    instance->Discard();
}

// Drops the references without calling Discard on the instances, unlike RemoveTreeInstance. The
// clusters stay valid and can be filled again.
void
TreeClusterPool::RemoveAllTreeInstances()
{
    n_assert(this->IsValid());
    this->treeInstances.Clear();
    for (int i = 0; i < this->treeClusters.Size(); i++)
    {
        this->treeClusters[i]->RemoveAllTreeInstances();
    }
}
} // namespace Forest2
