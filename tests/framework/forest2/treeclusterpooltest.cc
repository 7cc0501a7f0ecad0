//------------------------------------------------------------------------------
//  tests/framework/forest2/treeclusterpooltest.cc
//------------------------------------------------------------------------------
#include "forest2/treeclustergraphicsentity.h"
#include "forest2/treeclusterpool.h"
#include "forestfixture.h"
#include "graphics/cell.h"

#include <vector>

namespace
{
// Opens levels of chosen sizes and checks the pool that the tree server then holds: how many
// clusters it makes, which one takes an instance, and what is left after a removal or after the
// level closes. Clusters, graphics entities and quad tree nodes share one index, with the root at
// 0 and its four children at 1 to 4, so the tests name a cluster by its number. The helpers go
// through the pool, so they need an open level.
class TreeClusterPoolTest : public ForestTest
{
protected:
    // Asks the server anew on each call, so the result follows a level that is closed and
    // reopened. It is null once the level is closed.
    Forest2::TreeClusterPool* Pool() const
    {
        return this->treeServer->GetTreeClusterPool();
    }

    /// the index of the cluster that holds an instance, -1 for none
    int ClusterOf(const Ptr<Forest2::TreeInstance>& instance) const
    {
        const Util::Array<Ptr<Forest2::TreeCluster>>& clusters = this->Pool()->GetTreeClusters();
        for (int i = 0; i < clusters.Size(); i++)
        {
            if (clusters[i]->HasTreeInstance(instance))
            {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(TreeClusterPoolTest, TheLargerHorizontalSideSetsTheDepth)
{
    struct Case
    {
        float x;
        float z;
        int clusters;
    };
    // The counts are those of full quad trees: 1, then 1 + 4 = 5, then 1 + 4 + 16 = 21. The limits
    // belong to the deeper tree, so 249.9 gives one cluster and 250 gives five. The third case has
    // its long side along z, which shows that either side can decide.
    for (const Case& c : { Case{ 249.9f, 10.0f, 1 }, Case{ 250.0f, 10.0f, 5 }, Case{ 10.0f, 749.9f, 5 },
                           Case{ 750.0f, 10.0f, 21 }, Case{ 100.0f, 100.0f, 1 } })
    {
        // a tall box: the height plays no part
        this->OpenLevel(Box(vector3(0.0f, -5000.0f, 0.0f), vector3(c.x, 5000.0f, c.z)));
        // Has to stop the test on a mismatch, because the loop below indexes the arrays up to the
        // expected count.
        ASSERT_EQ(this->Pool()->GetTreeClusters().Size(), c.clusters) << c.x << " x " << c.z;
        ASSERT_EQ(this->Pool()->GetGraphicsEntities().Size(), c.clusters);
        for (int i = 0; i < c.clusters; i++)
        {
            Graphics::Entity* entity = this->Pool()->GetGraphicsEntities()[i];
            EXPECT_TRUE(entity->IsActive());
            EXPECT_NE(entity->GetCell(), nullptr);
            // The array holds base class pointers, and the cast is unchecked: it relies on the
            // pool filling this array with cluster entities only.
            EXPECT_EQ(static_cast<Forest2::TreeClusterGraphicsEntity*>(entity)->GetTreeCluster(),
                      this->Pool()->GetTreeClusters()[i]);
            EXPECT_EQ(this->Pool()->GetQuadTree().GetNodeByIndex(i).GetElement(), this->Pool()->GetTreeClusters()[i]);
        }
        // The pool goes away with its level. Each case needs this before the next OpenLevel, since
        // a second pool cannot be created while one exists.
        this->treeServer->CloseLevel();
    }
}

TEST_F(TreeClusterPoolTest, ClusterBoxesSpanNinetyPercentOfTheirNodesHeight)
{
    this->OpenLevel(Box(vector3(0.0f, -5000.0f, 0.0f), vector3(1000.0f, 5000.0f, 200.0f)));
    ASSERT_EQ(this->Pool()->GetTreeClusters().Size(), 21);
    // nodes of 250 x 50 on the deepest level: x and z are divided separately
    const bbox3& last = this->Pool()->GetTreeClusters()[20]->GetBoundingBox();
    EXPECT_TRUE(last.vmin.IsEqual(vector3(750.0f, -4500.0f, 150.0f), 0.0f));
    EXPECT_TRUE(last.vmax.IsEqual(vector3(1000.0f, 4500.0f, 200.0f), 0.0f));
    // the entity takes the cluster's box
    EXPECT_TRUE(this->Pool()->GetGraphicsEntities()[20]->GetBox().vmax.IsEqual(last.vmax, 0.0f));
}

TEST_F(TreeClusterPoolTest, InstancesGoToTheDeepestNodeContainingTheirBox)
{
    // narrow: a 10 x 5 x 10 box from the origin; wide: 20 x 5 x 20
    const std::string mesh = this->trees->WriteMesh("bb", 4);
    TreeFixtures::BuildBillboardTree("trees/narrow", mesh, Box(vector3(0, 0, 0), vector3(10, 5, 10)));
    TreeFixtures::BuildBillboardTree("trees/wide", mesh, Box(vector3(0, 0, 0), vector3(20, 5, 20)));
    // A 500 x 500 level has five clusters: the root and four children of 250 x 250.
    this->OpenLevel(Box(vector3(0.0f, -5000.0f, 0.0f), vector3(500.0f, 5000.0f, 500.0f)));
    struct Case
    {
        const char* tree;
        vector3 position;
        int cluster;
    };
    // A node's minimum faces are exclusive and its maximum faces inclusive. The narrow box at x =
    // 240 ends at 250 and still fits child 1, while at x = 250 it touches the minimum face of the
    // next child and stays at the root. The root also takes what no child contains, even at x =
    // 900.
    for (const Case& c : { Case{ "trees/narrow", vector3(10, 0, 10), 1 },
                           // across x = 250
                           Case{ "trees/wide", vector3(240, 0, 10), 0 },
                           // starting on the border
                           Case{ "trees/narrow", vector3(250, 0, 10), 0 },
                           // ending on the border
                           Case{ "trees/narrow", vector3(240, 0, 10), 1 },
                           Case{ "trees/narrow", vector3(300, 0, 300), 4 },
                           // on the level's minimum face, and outside the level
                           Case{ "trees/narrow", vector3(0, 0, 10), 0 },
                           Case{ "trees/narrow", vector3(900, 0, 10), 0 } })
    {
        Ptr<Forest2::TreeInstance> instance =
            this->treeServer->CreateTreeInstance(c.tree, "t", Placed(c.position), "");
        EXPECT_EQ(this->ClusterOf(instance), c.cluster) << c.tree << " at " << c.position.x;
    }
    // All seven were created with the same id, so the pool counts instances and not ids.
    EXPECT_EQ(this->Pool()->GetTreeInstances().Size(), 7);
}

TEST_F(TreeClusterPoolTest, DiscardLeavesNoInstancesAndNoEntitiesInTheLevel)
{
    this->BillboardTree("oak", 4);
    this->OpenLevel(Box(vector3(0.0f, -5000.0f, 0.0f), vector3(500.0f, 5000.0f, 500.0f)));
    this->treeServer->CreateTreeInstance("trees/oak", "a", Placed(vector3(20, 0, 20)), "");
    // Copies taken while the pool still exists. Their references keep the entities and clusters
    // alive after CloseLevel, so their state can still be read below.
    Util::Array<Ptr<Graphics::Entity>> entities = this->Pool()->GetGraphicsEntities();
    Util::Array<Ptr<Forest2::TreeCluster>> clusters = this->Pool()->GetTreeClusters();
    this->treeServer->CloseLevel();

    EXPECT_EQ(this->treeServer->GetTreeClusterPool(), nullptr);
    for (int i = 0; i < entities.Size(); i++)
    {
        EXPECT_FALSE(entities[i]->IsActive());
        EXPECT_EQ(entities[i]->GetCell(), nullptr);
        EXPECT_FALSE(static_cast<Forest2::TreeClusterGraphicsEntity*>(entities[i].get())->GetTreeCluster().isvalid());
        EXPECT_FALSE(clusters[i]->IsValid());
    }
    // Counts the whole cell hierarchy, so an entity left behind in a child cell would show up as
    // well.
    EXPECT_EQ(this->level->GetRootCell()->GetNumEntitiesInHierarchy(Graphics::Entity::Shape), 0);
}

TEST_F(TreeClusterPoolTest, RemovingAnInstanceTakesItOutOfItsClusterAndDiscardsIt)
{
    this->BillboardTree("oak", 4);
    this->OpenLevel(Box(vector3(0.0f, -5000.0f, 0.0f), vector3(500.0f, 5000.0f, 500.0f)));
    Ptr<Forest2::TreeInstance> kept = this->treeServer->CreateTreeInstance("trees/oak", "a", Placed(vector3(20, 0, 20)), "");
    Ptr<Forest2::TreeInstance> removed = this->treeServer->CreateTreeInstance("trees/oak", "b", Placed(vector3(30, 0, 30)), "");
    // Without this check the -1 expected after the removal would also pass for an instance that
    // had never been in a cluster.
    ASSERT_EQ(this->ClusterOf(removed), 1);

    // the fault mended here: the server forgot the id but the pool kept rendering a discarded instance
    this->treeServer->RemoveTreeInstance("b");
    // The local reference keeps the object alive, so it can still be asked whether it was
    // discarded.
    EXPECT_FALSE(removed->IsValid());
    EXPECT_FALSE(this->treeServer->HasTreeInstance("b"));
    EXPECT_EQ(this->ClusterOf(removed), -1);
    EXPECT_EQ(this->Pool()->GetTreeInstances().Size(), 1);
    EXPECT_EQ(this->Pool()->GetTreeClusters()[1]->GetNumTreeInstances(), 1);
    EXPECT_EQ(this->ClusterOf(kept), 1);

    // a frame with the camera over the trees renders only what is left
    this->level->GetCamera()->SetTransform(At(vector3(25.0f, 10.0f, 200.0f)));
    ASSERT_TRUE(this->server->BeginRender());
    this->server->Render();
    this->server->EndRender();
    EXPECT_EQ(Forest2::TreeBillboardRenderer::Instance()->GetNumDrawn(), 1);
}

using TreeClusterPoolDeathTest = TreeClusterPoolTest;

TEST_F(TreeClusterPoolDeathTest, MisuseOfThePoolFails)
{
    this->OpenLevel(Box(vector3(0.0f, -5000.0f, 0.0f), vector3(500.0f, 5000.0f, 500.0f)));
    // The statement runs in a child process, so the open pool here stays as it is. The pattern is
    // a regular expression, hence the escaped parentheses. Both checks need the level open: it
    // makes the pool valid and occupies the singleton.
    EXPECT_DEATH(this->Pool()->Setup(Box(vector3(0, 0, 0), vector3(1, 1, 1))), "!this->IsValid\\(\\)");
    EXPECT_DEATH(Forest2::TreeClusterPool::Create(), "0 == Singleton");
}
} // namespace
