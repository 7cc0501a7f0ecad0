//------------------------------------------------------------------------------
//  tests/framework/forest2/treeservertest.cc
//------------------------------------------------------------------------------
#include "forest2/treeserver.h"
#include "forestfixture.h"
#include "physics/mesh.h"
#include "physics/meshshape.h"

namespace
{
// Runs the tree server against three small billboard trees, two of which have a collide mesh,
// inside one open level. Each test creates instances from a resource name, an id, a transform and
// a collide id, then looks at the tree registry, the merged collide shape or the frame counter.
// The shape tests place their instances before they call CreateCollideShape. The closing and death
// tests build on the level that SetUp leaves open.
class TreeServerTest : public ForestTest
{
protected:
    void SetUp() override
    {
        ForestTest::SetUp();
        this->BillboardTree("rock", 4);
        this->BillboardTree("bush", 4);
        // No collide mesh is written for this tree, so it can stand for trees that add nothing to
        // the collide shape.
        this->BillboardTree("fern", 4);
        this->trees->WriteCollideMesh("rock", "quad");
        this->trees->WriteCollideMesh("bush", "hexa");
        // The level is opened last because CreateTreeInstance asserts that one is open. The tests
        // place their instances between -200 and 300 in x and z, well inside this box.
        this->OpenLevel(Box(vector3(-500.0f, -5000.0f, -500.0f), vector3(500.0f, 5000.0f, 500.0f)));
    }
};

TEST_F(TreeServerTest, InstancesOfOneResourceShareOneTreeWhoseFirstCollideIdHolds)
{
    Ptr<Forest2::TreeInstance> first = this->treeServer->CreateTreeInstance("trees/rock", "r1", Placed(vector3(0, 0, 0)), "");
    Ptr<Forest2::TreeInstance> second =
        this->treeServer->CreateTreeInstance("trees/rock", "r2", Placed(vector3(10, 0, 0)), "rock");
    EXPECT_EQ(first->GetTree(), second->GetTree());
    EXPECT_EQ(this->treeServer->GetTreeRegistry().Size(), 1);
    // The tree was made for r1 with an empty collide id, so the id "rock" that r2 brings comes too
    // late to load a mesh.
    EXPECT_EQ(first->GetTree()->GetCollideMesh(), nullptr);

    // a second instance under a known id is a second entry
    Ptr<Forest2::TreeInstance> again = this->treeServer->CreateTreeInstance("trees/bush", "r1", Placed(vector3(20, 0, 0)), "");
    EXPECT_EQ(this->treeServer->GetTreeInstances().Size(), 3);
    EXPECT_TRUE(this->treeServer->HasTreeInstance("r1"));
    Forest2::TreeInstance* found = this->treeServer->GetTreeInstance("r1");
    // Two entries carry the id r1, and the test leaves open which of them the lookup returns.
    EXPECT_TRUE(found == first.get() || found == again.get());
    EXPECT_FALSE(this->treeServer->HasTreeInstance("r3"));
}

TEST_F(TreeServerTest, TheCollideShapeMergesTheTreesCollideMeshesWhereTheyStand)
{
    this->treeServer->CreateTreeInstance("trees/rock", "a", Placed(vector3(0, 0, 0)), "rock");
    // The collide id is empty here, yet this instance adds a quad too: it shares the tree made for
    // "a", which did load the mesh.
    this->treeServer->CreateTreeInstance("trees/rock", "b", Placed(vector3(100, 5, 100)), "");
    this->treeServer->CreateTreeInstance("trees/bush", "c", Placed(vector3(-200, 0, -200)), "bush");
    this->treeServer->CreateTreeInstance("trees/fern", "d", Placed(vector3(300, 0, 300)), "");
    this->treeServer->CreateCollideShape();

    Ptr<Physics::MeshShape> shape = this->treeServer->GetCollideShape();
    ASSERT_TRUE(shape.isvalid());
    EXPECT_EQ(shape->GetShapeTag(), 11);
    EXPECT_TRUE(shape->IsAttached());
    EXPECT_EQ(this->physicsLevel->GetNumShapes(), 1);
    Physics::Mesh* merged = shape->GetMesh();
    // Two quads give 4 vertices and 6 indices each, the hexa mesh gives 6 and 12, and the fern
    // gives none.
    EXPECT_EQ(merged->GetNumVertices(), 4 + 4 + 6);
    EXPECT_EQ(merged->GetNumIndices(), 6 + 6 + 12);
    EXPECT_EQ(merged->GetVertexWidth(), 5);

    // an ODE ray finds the moved copy of the quad at y = 5 and nothing between the copies
    vector3 contact;
    // The ray starts at y = 20 and runs 30 down to y = -10, so it is long enough to cross both
    // quad heights, 5 and 0.
    ASSERT_TRUE(shape->RayCheck(vector3(105.0f, 20.0f, 95.0f), vector3(0.0f, -30.0f, 0.0f), contact));
    EXPECT_NEAR(contact.y, 5.0f, 1e-4f);
    ASSERT_TRUE(shape->RayCheck(vector3(5.0f, 20.0f, 5.0f), vector3(0.0f, -30.0f, 0.0f), contact));
    EXPECT_NEAR(contact.y, 0.0f, 1e-4f);
    // Halfway between the copies at 0 and 100 the same ray must miss; a hit would mean that the
    // merge had joined them.
    EXPECT_FALSE(shape->RayCheck(vector3(50.0f, 20.0f, 50.0f), vector3(0.0f, -30.0f, 0.0f), contact));

    // The local Ptr keeps the shape alive after the server lets go of it, so its attached state
    // can still be asked for.
    this->treeServer->CloseLevel();
    EXPECT_FALSE(shape->IsAttached());
    EXPECT_EQ(this->physicsLevel->GetNumShapes(), 0);
    EXPECT_EQ(this->treeServer->GetCollideShape(), nullptr);
}

TEST_F(TreeServerTest, TreesWithoutCollideMeshesBuildNoShape)
{
    // With no instances at all the call must be harmless; below it is repeated with an instance
    // whose tree has no mesh.
    this->treeServer->CreateCollideShape();
    EXPECT_EQ(this->treeServer->GetCollideShape(), nullptr);
    this->treeServer->CreateTreeInstance("trees/fern", "d", Placed(vector3(0, 0, 0)), "");
    this->treeServer->CreateCollideShape();
    EXPECT_EQ(this->treeServer->GetCollideShape(), nullptr);
    EXPECT_EQ(this->physicsLevel->GetNumShapes(), 0);
}

TEST_F(TreeServerTest, ClosingWithoutAPhysicsLevelReleasesTheShapeOnly)
{
    this->treeServer->CreateTreeInstance("trees/rock", "a", Placed(vector3(0, 0, 0)), "rock");
    this->treeServer->CreateCollideShape();
    ASSERT_NE(this->treeServer->GetCollideShape(), nullptr);
    // With the physics level gone first, CloseLevel has no level to detach the shape from, but
    // must still drop the shape, the trees and the instances.
    this->physicsServer->SetLevel(nullptr);
    this->treeServer->CloseLevel();
    EXPECT_EQ(this->treeServer->GetCollideShape(), nullptr);
    EXPECT_FALSE(this->treeServer->IsLevelOpen());
    EXPECT_TRUE(this->treeServer->GetTreeRegistry().IsEmpty());
    EXPECT_TRUE(this->treeServer->GetTreeInstances().IsEmpty());
}

TEST_F(TreeServerTest, OnlyEndRenderCountsFrames)
{
    const int before = this->treeServer->GetFrameCount();
    this->treeServer->BeginRender();
    this->treeServer->EndRender();
    this->treeServer->BeginRender();
    this->treeServer->EndRender();
    // Two begin and end pairs add 2; counting in both calls would add 4.
    EXPECT_EQ(this->treeServer->GetFrameCount(), before + 2);
}

using TreeServerDeathTest = TreeServerTest;

TEST_F(TreeServerDeathTest, LevelCallsOutOfOrderFail)
{
    // SetUp has already opened the level, so a second OpenLevel and an early Discard both run into
    // the assertion.
    EXPECT_DEATH(this->treeServer->OpenLevel(Box(vector3(0, 0, 0), vector3(1, 1, 1))), "!this->treeClusterPool.isvalid\\(\\)");
    EXPECT_DEATH(this->treeServer->Discard(), "!this->treeClusterPool.isvalid\\(\\)");
    // This close happens in the test process itself, whereas the death statements run in a child
    // process and leave the state here as it was.
    this->treeServer->CloseLevel();
    EXPECT_DEATH(this->treeServer->CloseLevel(), "this->treeClusterPool.isvalid\\(\\)");
    EXPECT_DEATH(this->treeServer->CreateTreeInstance("trees/rock", "a", matrix44(), ""), "this->treeClusterPool.isvalid\\(\\)");
    EXPECT_DEATH(this->treeServer->RemoveTreeInstance("a"), "this->HasTreeInstance\\(id\\)");
}
} // namespace
