//------------------------------------------------------------------------------
//  tests/framework/forest2/treeclustertest.cc
//------------------------------------------------------------------------------
#include "forest2/tree.h"
#include "forest2/treebillboardgraphicsentity.h"
#include "forest2/treecluster.h"
#include "forest2/treeclustergraphicsentity.h"
#include "forestfixture.h"
#include "gfx2/nlight.h"
#include "graphics/cameraentity.h"
#include "graphics/lightentity.h"

#include <vector>

namespace
{
// Tests a single cluster, and the entities that draw clusters and billboards, with trees and
// instances made by hand rather than through the tree server. The fixture therefore owns them:
// Instance records what it creates, and TearDown discards it before the trees. The level is open
// mainly for its camera and for the tree frames that rendering takes place in.
class TreeClusterTest : public ForestTest
{
protected:
    void SetUp() override
    {
        ForestTest::SetUp();
        this->BillboardTree("a", 4);
        this->BillboardTree("b", 4);
        this->OpenLevel(Box(vector3(-500.0f, -5000.0f, -500.0f), vector3(500.0f, 5000.0f, 500.0f)));
        this->treeA = Forest2::Tree::Create();
        this->treeA->Setup("trees/a", "");
        this->treeB = Forest2::Tree::Create();
        this->treeB->Setup("trees/b", "");
        this->cluster = Forest2::TreeCluster::Create();
        // The box lies ahead of the camera at the origin and is narrow enough to be wholly in
        // view, which the visibility test relies on.
        this->cluster->Setup(Box(vector3(-2.0f, -1.0f, -20.0f), vector3(2.0f, 1.0f, -10.0f)));
    }

    void TearDown() override
    {
        // Teardown runs from user to used: the cluster lets go of its instances, the instances are
        // discarded, and only then the trees that created them.
        this->cluster = nullptr;
        for (const Ptr<Forest2::TreeInstance>& instance : this->instances)
        {
            instance->Discard();
        }
        this->instances.clear();
        this->treeA->Discard();
        this->treeB->Discard();
        ForestTest::TearDown();
    }

    /// an instance of a tree at a position
    Ptr<Forest2::TreeInstance> Instance(Forest2::Tree* tree, const vector3& position)
    {
        Ptr<Forest2::TreeInstance> instance = tree->CreateInstance("i", Placed(position));
        // TearDown discards everything in this list. A test that discards an instance itself has
        // to take it out again, or it would be discarded twice.
        this->instances.push_back(instance);
        return instance;
    }

    /// render the cluster in a tree frame for the level's camera
    void Render()
    {
        this->treeServer->BeginRender();
        // The cluster must be at least partly in the camera's view, since Render asserts that it
        // is not outside. The empty array means no lights.
        this->cluster->Render(this->level->GetCamera(), Util::Array<nRenderContext*>());
        this->treeServer->EndRender();
    }

    Ptr<Forest2::Tree> treeA;
    Ptr<Forest2::Tree> treeB;
    // The cluster that Render draws. A test may replace it to have another one drawn.
    Ptr<Forest2::TreeCluster> cluster;
    std::vector<Ptr<Forest2::TreeInstance>> instances;
};

TEST_F(TreeClusterTest, InstancesAreGroupedByTreeInTheOrderAdded)
{
    Ptr<Forest2::TreeInstance> a1 = this->Instance(this->treeA, vector3(0, 0, -10));
    Ptr<Forest2::TreeInstance> b1 = this->Instance(this->treeB, vector3(1, 0, -10));
    Ptr<Forest2::TreeInstance> a2 = this->Instance(this->treeA, vector3(2, 0, -10));
    // The instance of the second tree comes between the two of the first, so a2 has to find the
    // existing group of a1 instead of opening a new one.
    for (const Ptr<Forest2::TreeInstance>& instance : { a1, b1, a2 })
    {
        this->cluster->AddTreeInstance(instance);
    }
    EXPECT_EQ(this->cluster->GetNumTreeInstances(), 3);
    ASSERT_EQ(this->cluster->GetNumGroups(), 2);
    std::vector<std::vector<Forest2::TreeInstance*>> groups;
    for (int g = 0; g < 2; g++)
    {
        const Forest2::TreeCluster::Group& group = this->cluster->GetGroupAt(g);
        groups.push_back({});
        for (int i = 0; i < group.Size(); i++)
        {
            groups.back().push_back(group[i]);
        }
    }
    // groups follow the trees' identities
    std::vector<std::vector<Forest2::TreeInstance*>> expected = { { a1, a2 }, { b1 } };
    // Groups are sorted by the address of their tree, which differs from run to run, so the
    // expected order is settled here at run time.
    if (this->treeB.get() < this->treeA.get())
    {
        std::swap(expected[0], expected[1]);
    }
    EXPECT_EQ(groups, expected);
    EXPECT_TRUE(this->cluster->HasTreeInstance(a2));

    // an instance of a tree the cluster never saw
    Ptr<Forest2::Tree> other = Forest2::Tree::Create();
    // It uses the same resource as the first tree but is a separate object. Groups go by the
    // object, so its instance is not found.
    other->Setup("trees/a", "");
    EXPECT_FALSE(this->cluster->HasTreeInstance(this->Instance(other, vector3(0, 0, 0))));
    // Instance put this one at the end of the list. It is discarded and taken out here because its
    // tree, which TearDown does not know, goes next.
    this->instances.back()->Discard();
    this->instances.pop_back();
    other->Discard();

    // removing the only instance of a tree keeps its group
    this->cluster->RemoveTreeInstance(b1);
    // The group count is no measure of the trees in use: an emptied group still counts until
    // RemoveAllTreeInstances drops them all.
    EXPECT_EQ(this->cluster->GetNumTreeInstances(), 2);
    EXPECT_EQ(this->cluster->GetNumGroups(), 2);
    EXPECT_FALSE(this->cluster->HasTreeInstance(b1));
    this->cluster->RemoveAllTreeInstances();
    EXPECT_EQ(this->cluster->GetNumGroups(), 0);
}

TEST_F(TreeClusterTest, OnlyAPartlyVisibleClusterTestsItsInstances)
{
    // the camera at the origin looks along -z; the instance stands behind it
    Ptr<Forest2::TreeInstance> behind = this->Instance(this->treeA, vector3(0, 0, 50));
    Ptr<Forest2::TreeInstance> ahead = this->Instance(this->treeA, vector3(0, 0, -10));
    this->cluster->AddTreeInstance(behind);
    this->cluster->AddTreeInstance(ahead);
    // The cluster's own box decides, not the places of its instances. The one at z = 50 lies
    // outside that box and behind the camera, but a cluster wholly in view renders everything it
    // holds, so both get a level.
    ASSERT_EQ(this->level->GetCamera()->GetBoxClipStatus(this->cluster->GetBoundingBox()), Graphics::Entity::Inside);
    this->Render();
    EXPECT_NE(behind->GetCurLodIndex(), -1);
    EXPECT_NE(ahead->GetCurLodIndex(), -1);

    Ptr<Forest2::TreeCluster> clipped = Forest2::TreeCluster::Create();
    // Reaching from z = -20 to z = 100, the box passes the camera and is only partly in view.
    clipped->Setup(Box(vector3(-5.0f, -1.0f, -20.0f), vector3(5.0f, 1.0f, 100.0f)));
    // New instances are needed, as the first two already have a level from the render above. An
    // index of -1 afterwards shows that the instance was skipped.
    Ptr<Forest2::TreeInstance> behind2 = this->Instance(this->treeA, vector3(0, 0, 50));
    Ptr<Forest2::TreeInstance> ahead2 = this->Instance(this->treeA, vector3(0, 0, -10));
    clipped->AddTreeInstance(behind2);
    clipped->AddTreeInstance(ahead2);
    ASSERT_EQ(this->level->GetCamera()->GetBoxClipStatus(clipped->GetBoundingBox()), Graphics::Entity::Clipped);
    this->cluster = clipped;
    this->Render();
    EXPECT_EQ(behind2->GetCurLodIndex(), -1);
    EXPECT_NE(ahead2->GetCurLodIndex(), -1);
}

TEST_F(TreeClusterTest, TheClusterEntityPassesItsLightsInLinkOrder)
{
    Ptr<Forest2::TreeClusterGraphicsEntity> entity = Forest2::TreeClusterGraphicsEntity::Create();
    // The cluster must be set before the entity is attached, because attaching asserts that there
    // is one.
    entity->SetTreeCluster(this->cluster);
    this->level->AttachEntity(entity);
    EXPECT_TRUE(entity->GetBox().vmin.IsEqual(this->cluster->GetBoundingBox().vmin, 0.0f));
    EXPECT_TRUE(entity->GetBox().vmax.IsEqual(this->cluster->GetBoundingBox().vmax, 0.0f));

    // a tree whose nearest level is a mesh, drawn through the instance's render context
    this->LodTree("m", { 100.0f });
    Ptr<Forest2::Tree> meshTree = Forest2::Tree::Create();
    meshTree->Setup("trees/m", "");
    Ptr<Forest2::TreeInstance> ahead = this->Instance(meshTree, vector3(0, 0, -10));
    this->cluster->AddTreeInstance(ahead);
    Ptr<Graphics::LightEntity> first = Graphics::LightEntity::Create();
    Ptr<Graphics::LightEntity> second = Graphics::LightEntity::Create();
    entity->AddLink(Graphics::Entity::LightLink, first);
    entity->AddLink(Graphics::Entity::LightLink, second);
    this->treeServer->BeginRender();
    entity->Render();
    this->treeServer->EndRender();
    // The instance is 10 away and the mesh level reaches to 100, so level 0 is chosen.
    ASSERT_EQ(ahead->GetCurLodIndex(), 0);
    nRenderContext& context = ahead->GetCurRenderContext();
    ASSERT_EQ(context.GetNumLinks(), 2);
    // The links are compared by address: they have to be the light entities' own render contexts,
    // in the order of the AddLink calls.
    EXPECT_EQ(context.GetLinkAt(0), &first->GetRenderContext());
    EXPECT_EQ(context.GetLinkAt(1), &second->GetRenderContext());
    // The mesh tree is local to this test, so its instance must leave the cluster, be discarded
    // and come off the list before the tree goes.
    this->cluster->RemoveAllTreeInstances();
    ahead->Discard();
    this->instances.pop_back();
    meshTree->Discard();

    this->level->RemoveEntity(entity);
    // Leaving the level makes the entity drop its reference to the cluster.
    EXPECT_FALSE(entity->GetTreeCluster().isvalid());
}

TEST_F(TreeClusterTest, TheBillboardEntityHandsOnTheFirstDirectionalLight)
{
    Forest2::TreeBillboardGraphicsEntity* entity = Forest2::TreeBillboardRenderer::Instance()->GetGraphicsEntity();
    ASSERT_NE(entity, nullptr);
    EXPECT_TRUE(entity->IsActive());
    EXPECT_TRUE(entity->GetBox().vmin.IsEqual(this->level->GetRootCell()->GetBox().vmin, 0.0f));

    auto light = [](nLight::Type type)
    {
        Ptr<Graphics::LightEntity> entity = Graphics::LightEntity::Create();
        nLight description;
        description.SetType(type);
        entity->SetLight(description);
        return entity;
    };
    Ptr<Graphics::LightEntity> point = light(nLight::Point);
    Ptr<Graphics::LightEntity> directional = light(nLight::Directional);
    Ptr<Graphics::LightEntity> spot = light(nLight::Spot);

    Forest2::TreeBillboardRenderer* renderer = Forest2::TreeBillboardRenderer::Instance();
    struct Case
    {
        std::vector<Graphics::LightEntity*> links;
        nRenderContext* expected;
    };
    // The type decides, not the place in the list: the point light comes first in the first case
    // and is passed over. Without a directional light the link is null, also when other lights are
    // present.
    for (const Case& c : { Case{ { point, directional }, &directional->GetRenderContext() },
                           Case{ { point, spot }, nullptr }, Case{ {}, nullptr } })
    {
        // The same entity serves all cases, so links would add up and the directional light of the
        // first case would still be there in the second.
        entity->ClearLinks(Graphics::Entity::LightLink);
        for (Graphics::LightEntity* link : c.links)
        {
            entity->AddLink(Graphics::Entity::LightLink, link);
        }
        this->treeServer->BeginRender();
        entity->Render();
        // Read after the entity has rendered and while the tree frame is still open.
        EXPECT_EQ(renderer->GetLightLink(), c.expected) << c.links.size();
        this->treeServer->EndRender();
    }
    // The entity belongs to the renderer and not to this test, so it must not keep links to the
    // test's lights.
    entity->ClearLinks(Graphics::Entity::LightLink);
}

using TreeClusterDeathTest = TreeClusterTest;

TEST_F(TreeClusterDeathTest, MisuseOfClustersAndTheirEntitiesFails)
{
    EXPECT_DEATH(this->cluster->Setup(Box(vector3(0, 0, 0), vector3(1, 1, 1))), "!this->IsValid\\(\\)");
    Ptr<Forest2::TreeCluster> outside = Forest2::TreeCluster::Create();
    // Lies at z = 10 to 20, wholly behind the camera, so rendering it breaks the precondition of
    // Render.
    outside->Setup(Box(vector3(-5.0f, -1.0f, 10.0f), vector3(5.0f, 1.0f, 20.0f)));
    EXPECT_DEATH(outside->Render(this->level->GetCamera(), Util::Array<nRenderContext*>()),
                 "Graphics::Entity::Outside != clusterClipStatus");
    Ptr<Forest2::TreeClusterGraphicsEntity> entity = Forest2::TreeClusterGraphicsEntity::Create();
    EXPECT_DEATH(this->level->AttachEntity(entity), "this->treeCluster.isvalid\\(\\)");
}
} // namespace
