//------------------------------------------------------------------------------
//  tests/framework/forest2/treeworld.cc
//------------------------------------------------------------------------------
#include "treeworld.h"
#include "core/sysfunc.h"
#include "graphics/level.h"
#include "loader/levelloader.h"
#include "physics/level.h"

#include <filesystem>
#include <fstream>

// Brings up a running world for tests of the tree loader. CreateTreeWorld fills the tables,
// creates the world from them, loads the instances of L1 and then calls OpenServers, which starts
// physics, graphics, the tree server and the loader, each after what it builds on. TearDown closes
// them in roughly the reverse order before the base fixture goes. The rows must be in place before
// CreateWorld, and the tree resource is built before the tree server opens its level.
void
TreeWorld::CreateTreeWorld(int numRows, bool filtered)
{
    this->world.AddCategory("Tree", "", "_Instance_Tree");
    WorldTest::TableData& treeTable = this->world.GameTable("_Instance_Tree");
    treeTable.columns.insert(treeTable.columns.end(),
                             { { "_ID", "TEXT" }, { "Graphics", "TEXT" }, { "Physics", "TEXT" }, { "Transform", "BLOB" } });
    for (int i = 0; i < numRows; i++)
    {
        const std::string id = "t" + std::to_string(i);
        // Lays the trees out on a grid with a step of 10 and ten to a row: t13 stands at x = 30, z
        // = 10.
        const std::string at = "M(" + std::to_string(10 * (i % 10)) + ", 0, " + std::to_string(10 * (i / 10)) + ")";
        // The values follow the order of the columns added above. The text values carry their own
        // quotes, the transform is passed without any.
        this->world.AddInstance("_Instance_Tree", id, 100 + i, "L1", filtered ? "C" : "",
                                { "'" + id + "'", "'trees/pine'", "'pine'", at });
    }
    this->CreateWorld();
    this->OpenManagers();
    this->categoryManager->LoadLevelInstances("L1");
    this->OpenServers();
}

void
TreeWorld::OpenServers()
{
    const std::filesystem::path bin = this->folder.Path() / "bin";
    std::filesystem::create_directories(bin / "export/gfxlib/gui");
    std::ofstream(bin / "export/gfxlib/gui/progressbar.hx2") << "gui";
    // Kept in a member so that the pointer given to SetProgramPath stays valid until TearDown
    // resets the path.
    this->programPath = (bin / "tarnhold").string();
    Core::SysFunc::SetProgramPath(this->programPath.c_str());

    this->physicsServer = Physics::Server::Create();
    this->physicsServer->Open();
    this->physicsServer->SetLevel(Physics::Level::Create());
    // Must exist before the graphics server, which takes its render path from it.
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
    // Uses the same box as the cells of the graphics level, so both cover the same ground.
    this->treeServer->OpenLevel(box);
    this->loaderServer = Loader::LoaderServer::Create();
    ASSERT_TRUE(this->loaderServer->Open());
    this->loaderServer->SetMaxProgress(1000);
}

void
TreeWorld::TearDown()
{
    // The loader server is created last, so when it is set the servers before it exist too. A test
    // that never built the world skips the block.
    if (this->loaderServer.isvalid())
    {
        this->loaderServer->Close();
        this->loaderServer = nullptr;
        // The level has to be closed before Discard, which asserts that none is open.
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
        // Clears the path while the string behind it is still alive.
        Core::SysFunc::SetProgramPath(nullptr);
    }
    WorldFixture::TearDown();
}
