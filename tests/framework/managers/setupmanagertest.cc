//------------------------------------------------------------------------------
//  tests/framework/managers/setupmanagertest.cc
//
//  The setup manager on the test world: the current level in the global
//  attributes, the empty world, the world of a level and its clean-up.
//------------------------------------------------------------------------------
#include "foundation/calllog.h"
#include "foundation/factory.h"
#include "graphics/cell.h"
#include "graphics/level.h"
#include "graphics/resourcemanager.h"
#include "managers/entitymanager.h"
#include "managers/layermanager.h"
#include "managers/savegamemanager.h"
#include "managers/setupmanager.h"
#include "physics/level.h"
#include "physics/meshcache.h"
#include "scene/ntransformnode.h"
#include "setupworldfixture.h"
#include "support/bbox.h"

#include <functional>
#include <string>

namespace
{
using SetupWorldTest::Journal;

class SetupManagerTest : public SetupWorldFixture
{
};

/// the number of cells of a cell tree and the boxes of its leaves
int
CountCells(Graphics::Cell* cell, std::vector<bbox3>& leaves)
{
    if (0 == cell->GetNumChildCells())
    {
        leaves.push_back(cell->GetBox());
        return 1;
    }
    int count = 1;
    for (int i = 0; i < cell->GetNumChildCells(); i++)
    {
        count += CountCells(cell->GetChildCellAt(i), leaves);
    }
    return count;
}
} // namespace

TEST_F(SetupManagerTest, CurrentLevelIsAGlobalAttribute)
{
    this->world.GameTable("_Globals").rows = { { "'L2'" } };
    this->OpenRuntime();
    Managers::SetupManager* setupManager = Managers::SetupManager::Instance();
    EXPECT_EQ(setupManager->GetCurrentLevelName(), "L2");
    setupManager->SetCurrentLevelName("L1");
    EXPECT_EQ(setupManager->GetCurrentLevelName(), "L1");
}

TEST_F(SetupManagerTest, EmptyWorldSpansTheWorldBox)
{
    // a "Levels" template named "empty" decides whether the empty world is a fat level
    this->world.StaticTable("_Template_Levels").rows.push_back({ "'empty'", "'Nothing'", "1" });
    this->OpenRuntime();
    Foundation::CallLog::Clear();
    this->EnterGame(Application::GameStateHandler::EmptyWorld);
    EXPECT_EQ(Journal({ "Managers::SetupManager" }),
              (std::vector<std::string>{ "Managers::SetupManager::SetupLevelResources empty fat" }));
    EXPECT_NE(nullptr, Physics::Server::Instance()->GetLevel());
    EXPECT_TRUE(Physics::MeshCache::Instance()->IsOpen());

    Graphics::Level* level = Graphics::Server::Instance()->GetLevel();
    ASSERT_NE(nullptr, level);
    std::vector<bbox3> leaves;
    EXPECT_EQ(CountCells(level->GetRootCell(), leaves), 21);
    const bbox3& root = level->GetRootCell()->GetBox();
    const bbox3 expected = TestSupport::Box(-500.0f, -100.0f, -500.0f, 500.0f, 100.0f, 500.0f);
    EXPECT_TRUE(root.vmin.IsEqual(expected.vmin, 0.0f) && root.vmax.IsEqual(expected.vmax, 0.0f));
    // the leaves are a 4 x 4 grid of 250 x 250 over the full height
    ASSERT_EQ(leaves.size(), 16u);
    for (const bbox3& leaf : leaves)
    {
        EXPECT_FLOAT_EQ(leaf.vmax.x - leaf.vmin.x, 250.0f);
        EXPECT_FLOAT_EQ(leaf.vmax.z - leaf.vmin.z, 250.0f);
        EXPECT_FLOAT_EQ(leaf.vmin.y, -100.0f);
        EXPECT_FLOAT_EQ(leaf.vmax.y, 100.0f);
    }

    this->LeaveGame();
    EXPECT_EQ(nullptr, Physics::Server::Instance()->GetLevel());
    EXPECT_FALSE(Physics::MeshCache::Instance()->IsOpen());
    EXPECT_EQ(nullptr, Graphics::Server::Instance()->GetLevel());
    EXPECT_FALSE(Navigation::NavigationServer::Instance()->IsOpen());
}

TEST_F(SetupManagerTest, WorldOfTheCurrentLevelIsLoadedAndSavedOnCleanup)
{
    this->OpenRuntime();
    Foundation::CallLog::Clear();
    this->EnterGame(Application::GameStateHandler::LoadLevel, "L1");
    // L2 is a fat level, L1 is not
    EXPECT_EQ(Journal({ "Managers::SetupManager" }),
              (std::vector<std::string>{ "Managers::SetupManager::SetupLevelResources L1" }));
    // the rows of L1 without layers
    EXPECT_EQ(Managers::EntityManager::Instance()->GetEntities().Size(), 2);
    EXPECT_TRUE(Physics::MeshCache::Instance()->IsOpen());

    Foundation::CallLog::Clear();
    this->LeaveGame();
    EXPECT_EQ(Journal({ "Probe::OnSave" }), (std::vector<std::string>{ "Probe::OnSave" }));
    EXPECT_EQ(Managers::EntityManager::Instance()->GetEntities().Size(), 0);
    EXPECT_FALSE(Managers::EntityManager::Instance()->HasActiveEntities());

    // without a game database the clean-up saves nothing, and either setup may follow
    this->EnterGame(Application::GameStateHandler::EmptyWorld);
    this->dbServer->CloseGameDatabase();
    Foundation::CallLog::Clear();
    this->LeaveGame();
    EXPECT_TRUE(Journal({ "Probe::OnSave" }).empty());
}

/// the "FatLevel" value of the empty world's "Levels" template, and whether a root of the fat level L2 outlives it
struct FatLevelCase
{
    const char* emptyFatLevel;
    bool rootSurvives;
};

class SetupManagerFatLevelTest : public SetupWorldFixture, public testing::WithParamInterface<FatLevelCase>
{
};

TEST_P(SetupManagerFatLevelTest, LevelSetupsTellTheResourceManagerWhetherTheLevelIsFat)
{
    this->world.StaticTable("_Template_Levels").rows.push_back({ "'empty'", "'Nothing'", GetParam().emptyFatLevel });
    this->OpenRuntime();
    this->EnterGame(Application::GameStateHandler::LoadLevel, "L2");
    nKernelServer::Instance()->New("ntransformnode", "/res/gfx/test/crate");
    Graphics::ResourceManager* resourceManager = Graphics::ResourceManager::Instance();
    resourceManager->UnloadResource(resourceManager->LoadResource("test/crate"));
    this->LeaveGame();

    this->EnterGame(Application::GameStateHandler::EmptyWorld);
    EXPECT_EQ(nullptr != nKernelServer::Instance()->Lookup("/res/gfx/test/crate"), GetParam().rootSurvives);
}

// from a fat level to a lean one the root of the level before stays; two fat levels in a row purge every unused root
INSTANTIATE_TEST_SUITE_P(Levels, SetupManagerFatLevelTest,
                         testing::Values(FatLevelCase{ "0", true }, FatLevelCase{ "1", false }),
                         [](const testing::TestParamInfo<FatLevelCase>& info) {
                             return info.param.rootSurvives ? std::string("LeanEmptyWorld") : std::string("FatEmptyWorld");
                         });

TEST_F(SetupManagerTest, SetupsNeedAWorldWithoutActiveEntitiesAndALevel)
{
    this->OpenRuntime();
    this->EnterGame(Application::GameStateHandler::LoadLevel, "L1");
    EXPECT_DEATH(Managers::SetupManager::Instance()->SetupEmptyWorld(),
                 "!EntityManager::Instance\\(\\)->HasActiveEntities\\(\\)");
    this->LeaveGame();
    Managers::SetupManager::Instance()->SetCurrentLevelName("");
    EXPECT_DEATH(Managers::SetupManager::Instance()->SetupWorld(), "levelName.IsValid\\(\\)");
}

TEST(WorldRecordTest, ClassesHaveTheirRecordsAndNoFactoryEntry)
{
    const std::vector<std::pair<Foundation::Rtti*, Foundation::Rtti*>> records = {
        { &Managers::SetupManager::RTTI, &Game::Manager::RTTI },
        { &Managers::SaveGameManager::RTTI, &Game::Manager::RTTI },
        { &Managers::LayerManager::RTTI, &Game::Manager::RTTI },
        { &Application::GameStateHandler::RTTI, &Application::StateHandler::RTTI },
    };
    for (const auto& [rtti, parent] : records)
    {
        EXPECT_EQ(rtti->GetParent(), parent);
        EXPECT_FALSE(Foundation::Factory::Instance()->ClassExists(rtti->GetName()));
    }
    EXPECT_STREQ(Managers::SetupManager::RTTI.GetName().Get(), "Managers::SetupManager");
    EXPECT_STREQ(Managers::SaveGameManager::RTTI.GetName().Get(), "Managers::SaveGameManager");
    EXPECT_STREQ(Managers::LayerManager::RTTI.GetName().Get(), "Managers::LayerManager");
    EXPECT_STREQ(Application::GameStateHandler::RTTI.GetName().Get(), "Application::GameStateHandler");
}
