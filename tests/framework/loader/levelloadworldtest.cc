//------------------------------------------------------------------------------
//  tests/framework/loader/levelloadworldtest.cc
//
//  Loading a level of the shared test world: the levels of the servers,
//  the entities of the active layers, visibility boxes, trees and the
//  loading screen's texts.
//------------------------------------------------------------------------------
#include "attr/typedattrid.h"
#include "audio/testhooks.h"
#include "audio/wavebankwriter.h"
#include "audio3/nxactsoundserver3.h"
#include "kernel/nkernelserver.h"
#include "core/sysfunc.h"
#include "forest2/treeloader.h"
#include "forest2/treeserver.h"
#include "foundation/calllog.h"
#include "game/entity.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "graphics/visibilityserver.h"
#include "db2/database.h"
#include "loader/entityloader.h"
#include "loader/levelloader.h"
#include "loader/loaderserver.h"
#include "loader/visibilityboxloader.h"
#include "managers/entitymanager.h"
#include "managers/globalattrsmanager.h"
#include "managers/layermanager.h"
#include "managers/setupmanager.h"
#include "navigation/navigationserver.h"
#include "physics/level.h"
#include "physics/server.h"
#include "support/enginegfxservers.h"
#include "support/treefixtures.h"
#include "framework/world/worldfixture.h"
#include "loadingscreen.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace
{
// Loads levels of a shared test world through the loader server and checks what reaches the
// physics, graphics, visibility, tree and entity sides. SetUp first extends the world's tables,
// then creates the world and opens managers and servers; the loaders are attached last, once the
// servers they fill exist. A test then calls LoadLevel and reads the results from those servers
// and from the call log, which holds the loading screen's texts. TearDown undoes this, with the
// entities removed before the graphics and physics servers close. The parameterised tests at the
// end damage the game database first and check the reported error.
class LevelLoadWorldTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        WorldTest::TableData& levels = this->world.GameTable("_Instance_Levels");
        // Center and Extents give the level box as center plus and minus extents: 100 - 50 = 50 to
        // 100 + 50 = 150 along x.
        levels.AddColumn("Center", "BLOB", "V3(100, 10, 200)");
        levels.AddColumn("Extents", "BLOB", "V3(50, 20, 80)");
        // Layer B is the active layer of the level under test; rows of layer C are there to be
        // left out.
        levels.AddColumn("_Layers", "TEXT", "'B'");
        levels.AddColumn("NavMesh", "TEXT", "''");
        // Added after the four columns, so the row has to give all six values in column order.
        levels.rows.push_back({ "'Empty'", "'No Instances'", "V3(0, 0, 0)", "V3(10, 10, 10)", "''", "''" });
        WorldTest::TableData& levelTemplates = this->world.StaticTable("_Template_Levels");
        levelTemplates.AddColumn("LevelLoadingMusic", "TEXT", "''");
        // back() is the value of the column just added, so this line must follow AddColumn
        // directly. Row 0 is the template whose music the tests expect for L1.
        levelTemplates.rows[0].back() = "'theme1'";

        // game entities beyond the standard ones: markers enough for a second progress report
        for (int i = 1; i <= 12; i++)
        {
            char id[16];
            std::snprintf(id, sizeof(id), "X%02d", i);
            // Ids run from X01 to X12 with the numbers 101 to 112, clear of those used for the
            // boxes and trees below.
            this->world.AddInstance("_Instance_Marker", id, 100 + i, "L1", "");
        }
        // visibility boxes and trees, which never become entities, and a category "tree", which does
        this->world.AddCategory("VisibilityBox", "", "_Instance_VisibilityBox");
        this->world.GameTable("_Instance_VisibilityBox").columns.push_back({ "Transform", "BLOB" });
        // Box1 lies in the inactive layer C and Box3 in another level, so the test can tell a
        // filter by layer from a filter by level.
        this->world.AddInstance("_Instance_VisibilityBox", "Box1", 30, "L1", "C", { "M(5, 0, 0)" });
        this->world.AddInstance("_Instance_VisibilityBox", "Box2", 31, "L1", "", { "M(6, 0, 0)" });
        this->world.AddInstance("_Instance_VisibilityBox", "Box3", 32, "L2", "", { "M(7, 0, 0)" });
        this->world.AddCategory("Tree", "", "_Instance_Tree");
        WorldTest::TableData& trees = this->world.GameTable("_Instance_Tree");
        trees.columns.insert(trees.columns.end(), { { "_ID", "TEXT" }, { "Graphics", "TEXT" }, { "Transform", "BLOB" } });
        // Both trees name the same graphics, but just Tree1 is free of layers; Tree2 in layer C
        // has to stay out.
        this->world.AddInstance("_Instance_Tree", "Tree1", 40, "L1", "", { "'oak1'", "'trees/oak'", "M(8, 0, 0)" });
        this->world.AddInstance("_Instance_Tree", "Tree2", 41, "L1", "C", { "'oak2'", "'trees/oak'", "M(9, 0, 0)" });
        // The category differs from "Tree" by case alone. Its table needs a name of its own,
        // because SQLite compares table names without regard to case.
        this->world.AddCategory("tree", "", "_Instance_SmallTree");
        this->world.AddInstance("_Instance_SmallTree", "tree1", 50, "L1", "");
        // The blueprint lets rows of "tree" become entities; no such entry is added here for
        // "Tree" or "VisibilityBox".
        this->world.blueprints.push_back({ "tree", "Entity", {} });

        // The table changes above come before this call, so that they are part of the world the
        // managers and servers then work on.
        this->CreateWorld();
        this->OpenManagers();
        this->OpenServers();
    }

    void TearDown() override
    {
        // A test may have hidden the bar already, so this can be a second call in a row.
        this->loaderServer->HideProgressBar();
        this->loaderServer->Close();
        this->loaderServer = nullptr;
        this->screen.reset();
        // Entities are removed while the graphics and physics servers are still open, and before
        // the manager that holds them is released.
        this->entityManager->RemoveAllEntities();
        this->entityManager = nullptr;
        this->layerManager = nullptr;
        // The music tests never load a level, so the tree server may have none open at this point.
        if (this->treeServer->IsLevelOpen())
        {
            this->treeServer->CloseLevel();
        }
        this->treeServer->Discard();
        this->treeServer = nullptr;
        this->trees.reset();
        // This reference goes before the graphics server closes, since that server opened the
        // visibility server.
        this->visServer = nullptr;
        this->graphicsServer->Close();
        this->graphicsServer = nullptr;
        this->engineGfx.reset();
        this->physicsServer->Close();
        this->physicsServer = nullptr;
        this->navServer = nullptr;
        Foundation::CallLog::SetEnabled(false);
        Core::SysFunc::SetProgramPath(nullptr);
        WorldFixture::TearDown();
    }

    /// the servers a level load fills, the loader server with its loading screen and the loaders
    void OpenServers()
    {
        const std::filesystem::path bin = this->folder.Path() / "bin";
        // Kept in a member so that the pointer given to SetProgramPath outlives this method.
        this->programPath = (bin / "tarnhold").string();
        Core::SysFunc::SetProgramPath(this->programPath.c_str());
        // The log is on before the bar is first shown, so the first frame with its placeholder
        // text is part of the journal.
        Foundation::CallLog::SetEnabled(true);

        this->physicsServer = Physics::Server::Create();
        this->physicsServer->Open();
        // Has to exist before the graphics server opens, because it supplies the render path set
        // below.
        this->engineGfx = std::make_unique<EngineGfxServers>(this->kernel);
        this->graphicsServer = Graphics::Server::Create();
        this->graphicsServer->SetRenderPath(this->engineGfx->RenderPath().c_str());
        ASSERT_TRUE(this->graphicsServer->Open());
        // the graphics server opens the visibility server
        this->visServer = Graphics::VisibilityServer::Instance();
        this->treeServer = Forest2::TreeServer::Create();
        this->treeServer->Setup();
        this->trees = std::make_unique<TreeFixtures>();
        // Builds the resource 'trees/oak' that both tree rows name, before any level is loaded.
        TreeFixtures::BuildBillboardTree("trees/oak", this->trees->WriteMesh("oak", 4),
                                         bbox3(vector3(0.0f, 2.0f, 0.0f), vector3(1.0f, 2.0f, 1.0f)));
        this->navServer = Navigation::NavigationServer::Create();
        this->entityManager = Managers::EntityManager::Create();
        this->layerManager = Managers::LayerManager::Create();
        this->screen = std::make_unique<LoadingScreen>(this->kernel, bin);
        this->loaderServer = Loader::LoaderServer::Create();
        ASSERT_TRUE(this->loaderServer->Open());
        // Entities come before trees in the loading screen's texts, matching the order in which
        // their loaders are attached here.
        this->loaderServer->AttachEntityLoader(Loader::VisibilityBoxLoader::Create());
        this->loaderServer->AttachEntityLoader(Loader::EntityLoader::Create());
        this->loaderServer->AttachEntityLoader(Forest2::TreeLoader::Create());
        // The bar is shown from here on, so a test that wants music has to hide it first and show
        // it again.
        this->loaderServer->ShowProgressBar();
    }

    /// the journaled calls that start with a prefix, without it
    static std::vector<std::string> Journal(const std::string& prefix)
    {
        std::vector<std::string> entries;
        const Util::Array<nString>& calls = Foundation::CallLog::GetCalls();
        for (int i = 0; i < calls.Size(); i++)
        {
            std::string call = calls[i].Get();
            // Unlike a plain search, compare() at position 0 accepts the prefix at the start of a
            // call and nowhere else.
            if (call.compare(0, prefix.size(), prefix) == 0)
            {
                entries.push_back(call.substr(prefix.size()));
            }
        }
        return entries;
    }

    /// the Id of every attached entity, in attach order
    std::vector<std::string> EntityIds() const
    {
        static const Attr::StringAttrId idId("Id");
        std::vector<std::string> ids;
        const Util::Array<Ptr<Game::Entity>>& entities = this->entityManager->GetEntities();
        for (int i = 0; i < entities.Size(); i++)
        {
            ids.push_back(entities[i]->GetString(idId).Get());
        }
        return ids;
    }

    /// the cells of a tree
    static int CountCells(Graphics::Cell* cell)
    {
        // Counts the cell itself and then its children by recursion. Five levels of a quad tree
        // give 1 + 4 + 16 + 64 + 256 = 341.
        int count = 1;
        for (int i = 0; i < cell->GetNumChildCells(); i++)
        {
            count += CountCells(cell->GetChildCellAt(i));
        }
        return count;
    }

    std::string programPath;
    Ptr<Physics::Server> physicsServer;
    std::unique_ptr<EngineGfxServers> engineGfx;
    Ptr<Graphics::Server> graphicsServer;
    Ptr<Graphics::VisibilityServer> visServer;
    Ptr<Forest2::TreeServer> treeServer;
    std::unique_ptr<TreeFixtures> trees;
    Ptr<Navigation::NavigationServer> navServer;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::LayerManager> layerManager;
    std::unique_ptr<LoadingScreen> screen;
    Ptr<Loader::LoaderServer> loaderServer;
};
} // namespace

TEST_F(LevelLoadWorldTest, LoadingALevelBuildsItsWorldFromTheActiveLayers)
{
    ASSERT_TRUE(this->loaderServer->LoadLevel("L1"));

    // physics box as stored, graphics and tree box over the full height, 341 cells
    const bbox3& physicsBox = this->physicsServer->GetLevel()->GetBoundingBox();
    // Center (100, 10, 200) minus and plus extents (50, 20, 80) gives these corners.
    EXPECT_TRUE(physicsBox.vmin.IsEqual(vector3(50.0f, -10.0f, 120.0f), 0.0f));
    EXPECT_TRUE(physicsBox.vmax.IsEqual(vector3(150.0f, 30.0f, 280.0f), 0.0f));
    Graphics::Cell* rootCell = this->graphicsServer->GetLevel()->GetRootCell();
    ASSERT_NE(rootCell, nullptr);
    // x and z are those of the physics box, but the stored height of -10 to 30 is replaced by
    // -5000 to 5000.
    EXPECT_TRUE(rootCell->GetBox().vmin.IsEqual(vector3(50.0f, -5000.0f, 120.0f), 0.0f));
    EXPECT_TRUE(rootCell->GetBox().vmax.IsEqual(vector3(150.0f, 5000.0f, 280.0f), 0.0f));
    EXPECT_EQ(CountCells(rootCell), 341);
    EXPECT_TRUE(this->treeServer->IsLevelOpen());

    // layer B active: Lamp1 (C) stays out; "Tree" and "VisibilityBox" rows are no entities, "tree" rows are
    std::vector<std::string> expected = { "Crate1", "Crate2", "Marker1" };
    for (int i = 1; i <= 12; i++)
    {
        // Rebuilds the two-digit ids without formatting: 8 gives "X0" + "8", and 12 gives "X1" +
        // "2".
        expected.push_back((i < 10 ? "X0" : "X1") + std::to_string(i % 10));
    }
    expected.push_back("tree1");
    // Compares the order too, so the categories and their rows must be loaded in the sequence
    // listed here.
    EXPECT_EQ(this->EntityIds(), expected);

    // every box whatever its layers, the trees by layer
    const Util::Array<Ptr<Graphics::VisibilityBox>>& boxes = this->visServer->GetBoxes();
    // Box1 counts although its layer C is inactive, and Box3 does not because it belongs to L2.
    ASSERT_EQ(boxes.Size(), 2);
    EXPECT_TRUE(boxes[1]->GetTransform().GetPosition().IsEqual(vector3(6.0f, 0.0f, 0.0f), 0.0f));
    // the trees of layer B, sharing one template, without collision (no "Physics" column)
    const auto& treeInstances = this->treeServer->GetTreeInstances();
    ASSERT_EQ(treeInstances.Size(), 1);
    EXPECT_STREQ(treeInstances.KeyAtIndex(0).Value(), "oak1");
    EXPECT_TRUE(treeInstances.ValueAtIndex(0)->GetTransform().GetPosition().IsEqual(vector3(8.0f, 0.0f, 0.0f), 0.0f));
    // The registry holds templates by graphics name, while the instances above are keyed by the
    // '_ID' value.
    ASSERT_EQ(this->treeServer->GetTreeRegistry().Size(), 1);
    EXPECT_STREQ(this->treeServer->GetTreeRegistry().KeyAtIndex(0).Value(), "trees/oak");
    EXPECT_EQ(this->treeServer->GetCollideShape(), nullptr);

    // the texts in order, a game entity's every tenth
    EXPECT_EQ(Journal("UI::ProgressBarWindow::RenderFrame "),
              (std::vector<std::string>{ "No Progress Indicator Text Set!", "Query Database...",
                                         "Loading game entity 'Crate1' (gfx=crate)...",
                                         "Loading game entity 'X08' (gfx=)...", "Loading trees...",
                                         "Loading Navigation Map...", "Level Loader Done..." }));
    // the maximum is the number of instances of the level; progress stops there
    UI::ProgressBarWindow* window = this->loaderServer->GetProgressWindow();
    EXPECT_EQ(window->GetMaxProgressValue(), this->categoryManager->GetNumInstances());
    // Rows that are left out by layer must not keep the bar from reaching its end.
    EXPECT_EQ(window->GetProgress(), window->GetMaxProgressValue());
}

TEST_F(LevelLoadWorldTest, TheLoadingMusicComesFromTheCurrentLevelsTemplate)
{
    Ptr<Managers::GlobalAttrsManager> globalAttrs = Managers::GlobalAttrsManager::Create();
    Ptr<Managers::SetupManager> setupManager = Managers::SetupManager::Create();
    const struct
    {
        const char* level;
        const char* music;
    } cases[] = { { "L1", "theme1" }, { "L2", "" }, { "Unknown", "" }, { "", "" } };
    for (const auto& c : cases)
    {
        // The music follows the current level name, so the name is set before SetupLoadingMusic.
        // An unknown name after L1 must also clear the earlier theme.
        setupManager->SetCurrentLevelName(c.level);
        this->loaderServer->SetupLoadingMusic();
        EXPECT_EQ(std::string(this->loaderServer->GetLoadingMusic().Get()), c.music) << c.level;
    }
    setupManager->SetCurrentLevelName("L1");
    this->loaderServer->SetupLoadingMusic();
    this->loaderServer->HideProgressBar();
    // Hiding the bar also forgets the music; SetupLoadingMusic is needed again before the next
    // show.
    EXPECT_TRUE(this->loaderServer->GetLoadingMusic().IsEmpty());
}

TEST_F(LevelLoadWorldTest, TheLoadingMusicPlaysWhileTheProgressBarShows)
{
    // a sound server on a scripted device with a wave bank and the level's cue "theme1"
    PlatformAudio::TestHooks::SetRendererList({{"device", true, PlatformAudio::Ok}});
    std::filesystem::path audio = this->folder.Path() / "export/audio";
    std::filesystem::create_directories(audio);
    std::vector<uint8_t> wave = {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 16, 0,
                                 'd', 'a', 't', 'a', 4, 0, 0, 0, 0, 0x10, 0, 0x10};
    PlatformAudio::WaveBankWriter writer;
    // The name "theme" and the bank's file name together form the reference "music_static:theme"
    // in the cue below.
    ASSERT_TRUE(writer.AddWave("theme", wave));
    ASSERT_TRUE(writer.Write((audio / "music_static.xwb").string()));
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // written and closed before LoadSoundBank reads it.
    std::ofstream(audio / "music.xsb")
        << "<SoundBank><Cue name=\"theme1\" loopCount=\"255\"><Variation wave=\"music_static:theme\"/></Cue></SoundBank>";
    nXACTSoundServer3* sound = static_cast<nXACTSoundServer3*>(this->kernel->New("nxactsoundserver3", "/sys/servers/audio"));
    ASSERT_TRUE(sound->Open());
    // The wave bank is loaded first because the cue in the sound bank refers to a wave in it.
    ASSERT_NE(sound->LoadWaveBank("export:audio/music_static.xwb", false), nullptr);
    ASSERT_NE(sound->LoadSoundBank("export:audio/music.xsb"), nullptr);

    Ptr<Managers::GlobalAttrsManager> globalAttrs = Managers::GlobalAttrsManager::Create();
    Ptr<Managers::SetupManager> setupManager = Managers::SetupManager::Create();
    setupManager->SetCurrentLevelName("L1");
    // SetUp already shows the bar, without music. Hiding it clears the music, so the order has to
    // be hide, set up, show.
    this->loaderServer->HideProgressBar();
    this->loaderServer->SetupLoadingMusic();
    this->loaderServer->ShowProgressBar();
    EXPECT_TRUE(sound->IsCueAsyncPlaying());
    this->loaderServer->HideProgressBar();
    // Hiding the bar has to stop the cue as well, though its loop count would keep it going.
    EXPECT_FALSE(sound->IsCueAsyncPlaying());

    sound->Close();
    sound->Release();
    // The device script is shared by the process, so it is reset once the sound server is closed
    // and released.
    PlatformAudio::TestHooks::Reset();
}

TEST_F(LevelLoadWorldTest, ALevelWithoutInstancesKeepsTheProgressMaximum)
{
    ASSERT_TRUE(this->loaderServer->LoadLevel("Empty"));
    EXPECT_EQ(this->categoryManager->GetNumInstances(), 0);
    // A maximum taken from the instance count would be 0 here; the window keeps its 100 instead.
    EXPECT_EQ(this->loaderServer->GetProgressWindow()->GetMaxProgressValue(), 100);
    EXPECT_TRUE(this->EntityIds().empty());
}

namespace
{
// One way a level load can fail: what is done to the database, which level is asked for and what
// must be reported.
struct LevelFailureCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* level;
    /// Python run on the game database `c` before the load
    const char* damage;
    // Compared as a whole with the reason of the loader's error, so the wording and quotes must
    // match exactly.
    const char* reason;
    /// true when the rest of the level is loaded all the same
    bool levelLoaded;
};

// Google Test finds this function through the namespace of its argument, and
// PrintToStringParamName uses its output as the name of the test.
void
PrintTo(const LevelFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class LevelLoadFailureTest : public LevelLoadWorldTest, public testing::WithParamInterface<LevelFailureCase>
{
};
} // namespace

TEST_P(LevelLoadFailureTest, IsReturnedWithTheReasonNamingTheGameDatabase)
{
    const LevelFailureCase& c = GetParam();
    // The game database is closed while Python changes the file and opened again afterwards, so
    // the loader reads the changed content.
    this->CloseGameDatabase();
    // The damage runs between connect and commit and relies on the variable `c`. An empty result
    // from Python means that the script ran without an error.
    ASSERT_EQ(this->Python("c = sqlite3.connect(" + WorldTest::Quote(GameDatabaseFile()) + ")\n" + c.damage +
                           "\nc.commit()\n"),
              "");
    ASSERT_TRUE(this->dbServer->ReopenUserProfileDatabase(this->profile));

    EXPECT_FALSE(this->loaderServer->LoadLevel(c.level));
    // The error is read from the level loader's static state, so it must be fetched before another
    // load.
    const Db2::DataError& error = Loader::LevelLoader::GetError();
    EXPECT_STREQ(error.GetFileName().Get(), this->dbServer->GetGameDatabase()->GetFilename().Get());
    EXPECT_STREQ(error.GetReason().Get(), c.reason);
    const std::vector<std::string> texts = Journal("UI::ProgressBarWindow::RenderFrame ");
    // The final text tells a load that went on to its end from one that stopped early; the return
    // value is false in both cases.
    EXPECT_EQ(!texts.empty() && (texts.back() == "Level Loader Done..."), c.levelLoaded);
    if (c.levelLoaded)
    {
        // Two crates, Marker1, twelve X markers and tree1 make 16 entities, as many as in an
        // undamaged load.
        EXPECT_EQ(this->EntityIds().size(), 16u);
        EXPECT_TRUE(this->treeServer->GetTreeInstances().IsEmpty());
    }
}

// The first two cases stop the load, one by an unknown level name and one by a dropped table. The
// third spoils the row 'oak1', whose scale of 0.94 along y differs from 1 along x and z, so that
// tree is refused and the load still reaches its end.
INSTANTIATE_TEST_SUITE_P(
    Damage, LevelLoadFailureTest,
    testing::Values(
        LevelFailureCase{ "UnknownLevel", "L9", "", "LevelLoader::Load(): no level 'L9' in world database!", false },
        LevelFailureCase{ "NoInstanceTable", "L1", R"PY(c.execute('DROP TABLE "_Instance_Marker"'))PY",
                          "no table '_Instance_Marker' for the category 'Marker'", false },
        // the only tree of the active layers, scaled 0.94 along y; the rest of the level loads
        LevelFailureCase{ "UnevenTree", "L1",
                          R"PY(c.execute('UPDATE "_Instance_Tree" SET "Transform" = ? WHERE "_ID" = ?',
          (struct.pack("<16f", 1, 0, 0, 0, 0, 0.94, 0, 0, 0, 0, 1, 0, 8, 0, 0, 1), "oak1")))PY",
                          "table '_Instance_Tree', row 'oak1': Tree 'trees/oak' has non-uniform scale!", true }),
    testing::PrintToStringParamName());
