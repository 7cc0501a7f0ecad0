//------------------------------------------------------------------------------
//  tests/framework/forest2/treeloadertest.cc
//
//  The tree loader on a world database written by Python's sqlite3.
//------------------------------------------------------------------------------
#include "core/sysfunc.h"
#include "forest2/treeloader.h"
#include "forest2/treeserver.h"
#include "framework/world/worldfixture.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "loader/levelloader.h"
#include "loader/loaderserver.h"
#include "physics/level.h"
#include "physics/meshshape.h"
#include "physics/server.h"
#include "support/enginegfxservers.h"
#include "support/treefixtures.h"
#include "ui/progressbarwindow.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace
{
class TreeLoaderTest : public WorldFixture
{
protected:
    /// a "Tree" category of n rows on level L1 with a "Physics" column; layers "C" for every row when filtered
    void CreateTreeWorld(int numRows, bool filtered)
    {
        this->world.AddCategory("Tree", "", "_Instance_Tree");
        WorldTest::TableData& treeTable = this->world.GameTable("_Instance_Tree");
        treeTable.columns.insert(treeTable.columns.end(),
                                 { { "_ID", "TEXT" }, { "Graphics", "TEXT" }, { "Physics", "TEXT" }, { "Transform", "BLOB" } });
        for (int i = 0; i < numRows; i++)
        {
            const std::string id = "t" + std::to_string(i);
            const std::string at = "M(" + std::to_string(10 * (i % 10)) + ", 0, " + std::to_string(10 * (i / 10)) + ")";
            this->world.AddInstance("_Instance_Tree", id, 100 + i, "L1", filtered ? "C" : "",
                                    { "'" + id + "'", "'trees/pine'", "'pine'", at });
        }
        this->CreateWorld();
        this->OpenManagers();
        this->categoryManager->LoadLevelInstances("L1");
        this->OpenServers();
    }

    void OpenServers()
    {
        const std::filesystem::path bin = this->folder.Path() / "bin";
        std::filesystem::create_directories(bin / "export/gfxlib/gui");
        std::ofstream(bin / "export/gfxlib/gui/progressbar.hx2") << "gui";
        this->programPath = (bin / "tarnhold").string();
        Core::SysFunc::SetProgramPath(this->programPath.c_str());

        this->physicsServer = Physics::Server::Create();
        this->physicsServer->Open();
        this->physicsServer->SetLevel(Physics::Level::Create());
        this->engineGfx = std::make_unique<EngineGfxServers>(this->kernel);
        this->graphicsServer = Graphics::Server::Create();
        this->graphicsServer->SetRenderPath(this->engineGfx->RenderPath().c_str());
        ASSERT_TRUE(this->graphicsServer->Open());
        const bbox3 box(vector3(0.0f, 0.0f, 0.0f), vector3(200.0f, 5000.0f, 200.0f));
        int numCells = 0;
        Ptr<Graphics::Level> level = Graphics::Level::Create();
        level->SetRootCell(Loader::LevelLoader::CreateQuadTreeCells(1, box, numCells));
        this->graphicsServer->SetLevel(level);
        this->trees = std::make_unique<TreeFixtures>();
        this->trees->WriteCollideMesh("pine", "quad");
        TreeFixtures::BuildBillboardTree("trees/pine", this->trees->WriteMesh("pine", 4),
                                         bbox3(vector3(0.0f, 1.0f, 0.0f), vector3(0.5f, 1.0f, 0.5f)));
        this->treeServer = Forest2::TreeServer::Create();
        this->treeServer->Setup();
        this->treeServer->OpenLevel(box);
        this->loaderServer = Loader::LoaderServer::Create();
        ASSERT_TRUE(this->loaderServer->Open());
        this->loaderServer->SetMaxProgress(1000);
    }

    void TearDown() override
    {
        if (this->loaderServer.isvalid())
        {
            this->loaderServer->Close();
            this->loaderServer = nullptr;
            this->treeServer->CloseLevel();
            this->treeServer->Discard();
            this->treeServer = nullptr;
            this->trees.reset();
            this->graphicsServer->Close();
            this->graphicsServer = nullptr;
            this->engineGfx.reset();
            this->physicsServer->SetLevel(nullptr);
            this->physicsServer->Close();
            this->physicsServer = nullptr;
            Core::SysFunc::SetProgramPath(nullptr);
        }
        WorldFixture::TearDown();
    }

    /// run the loader for the active layers
    void Load(const Util::Array<nString>& activeLayers)
    {
        Ptr<Forest2::TreeLoader> loader = Forest2::TreeLoader::Create();
        EXPECT_TRUE(loader->Load(activeLayers));
    }

    std::string programPath;
    Ptr<Physics::Server> physicsServer;
    std::unique_ptr<EngineGfxServers> engineGfx;
    Ptr<Graphics::Server> graphicsServer;
    std::unique_ptr<TreeFixtures> trees;
    Ptr<Forest2::TreeServer> treeServer;
    Ptr<Loader::LoaderServer> loaderServer;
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
    EXPECT_EQ(this->loaderServer->GetProgressWindow()->GetProgress(), 100);
    EXPECT_EQ(this->treeServer->GetTreeInstances().Size(), 51);
    EXPECT_EQ(this->treeServer->GetTreeRegistry().Size(), 1);
    ASSERT_TRUE(this->treeServer->HasTreeInstance("t12"));
    EXPECT_TRUE(this->treeServer->GetTreeInstance("t12")->GetTransform().GetPosition().IsEqual(vector3(20.0f, 0.0f, 10.0f), 0.0f));
    // one shape of all 51 quads
    Physics::MeshShape* shape = this->treeServer->GetCollideShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetMesh()->GetNumVertices(), 51 * 4);
}

TEST_F(TreeLoaderTest, ALevelWithoutTreeCategoryLoadsNothing)
{
    this->CreateWorld();
    this->OpenManagers();
    this->OpenServers();
    this->Load(Util::Array<nString>());
    EXPECT_EQ(this->loaderServer->GetProgressWindow()->GetProgress(), 0);
    EXPECT_TRUE(this->treeServer->GetTreeInstances().IsEmpty());
}
} // namespace
