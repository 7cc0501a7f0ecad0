//------------------------------------------------------------------------------
//  tests/framework/forest2/treeloadertest.cc
//
//  The tree loader on a world database written by Python's sqlite3.
//------------------------------------------------------------------------------
#include "forest2/treeloader.h"
#include "physics/meshshape.h"
#include "treeworld.h"
#include "ui/progressbarwindow.h"

namespace
{
// Fills a world database with tree rows, runs the loader on it and reads the outcome from the
// progress window and the tree server. Each test needs its world and servers in place before it
// calls Load, which also expects the loader to report success.
class TreeLoaderTest : public TreeWorld
{
protected:
    /// run the loader for the active layers
    void Load(const Util::Array<nString>& activeLayers)
    {
        Ptr<Forest2::TreeLoader> loader = Forest2::TreeLoader::Create();
        EXPECT_TRUE(loader->Load(activeLayers));
    }
};

TEST_F(TreeLoaderTest, ProgressAdvancesEveryFiftyRowsAlsoWhenEveryRowIsFiltered)
{
    this->CreateTreeWorld(120, true);
    Util::Array<nString> layers;
    layers.Append("B");
    this->Load(layers);
    UI::ProgressBarWindow* window = this->loaderServer->GetProgressWindow();
    ASSERT_NE(window, nullptr);
    // rows 0, 50 and 100
    EXPECT_EQ(window->GetProgress(), 150);
    EXPECT_EQ(window->GetProgressText(), "Loading trees...");
    EXPECT_TRUE(this->treeServer->GetTreeInstances().IsEmpty());
    EXPECT_EQ(this->treeServer->GetCollideShape(), nullptr);
}

TEST_F(TreeLoaderTest, RowsOfActiveLayersBecomeInstancesWithTheirCollision)
{
    this->CreateTreeWorld(51, false);
    this->Load(Util::Array<nString>());
    // Row 50 is the last of the 51 and starts a second step, hence 2 x 50.
    EXPECT_EQ(this->loaderServer->GetProgressWindow()->GetProgress(), 100);
    EXPECT_EQ(this->treeServer->GetTreeInstances().Size(), 51);
    // All 51 instances share one registered tree.
    EXPECT_EQ(this->treeServer->GetTreeRegistry().Size(), 1);
    ASSERT_TRUE(this->treeServer->HasTreeInstance("t12"));
    EXPECT_TRUE(this->treeServer->GetTreeInstance("t12")->GetTransform().GetPosition().IsEqual(vector3(20.0f, 0.0f, 10.0f), 0.0f));
    // one shape of all 51 quads
    Physics::MeshShape* shape = this->treeServer->GetCollideShape();
    ASSERT_NE(shape, nullptr);
    // Four vertices for each quad, 204 in all, so none are merged.
    EXPECT_EQ(shape->GetMesh()->GetNumVertices(), 51 * 4);
}

TEST_F(TreeLoaderTest, ALevelWithoutTreeCategoryLoadsNothing)
{
    this->CreateWorld();
    this->OpenManagers();
    this->OpenServers();
    this->Load(Util::Array<nString>());
    // Not even the step for row 0 is taken, yet Load still reports success.
    EXPECT_EQ(this->loaderServer->GetProgressWindow()->GetProgress(), 0);
    EXPECT_TRUE(this->treeServer->GetTreeInstances().IsEmpty());
}
} // namespace
