//------------------------------------------------------------------------------
//  tests/framework/managers/savegamemanagertest.cc
//
//  New, saved, loaded and continued games of the test world's profile,
//  checked in the database files with Python's sqlite3.
//------------------------------------------------------------------------------
#include "attr/typedattrid.h"
#include "game/timesource.h"
#include "managers/entitymanager.h"
#include "managers/savegamemanager.h"
#include "managers/setupmanager.h"
#include "managers/timemanager.h"
#include "setupworldfixture.h"

#include <filesystem>

namespace
{
class SaveGameManagerTest : public SetupWorldFixture
{
protected:
    /// the "StartLevel" flags of the level templates L1 and L2
    void SetStartLevels(const char* l1, const char* l2)
    {
        WorldTest::TableData& levels = this->world.StaticTable("_Template_Levels");
        levels.AddColumn("StartLevel", "INTEGER", "0");
        levels.rows[0].back() = l1;
        levels.rows[1].back() = l2;
    }

    /// the live entity of an "Id"
    static Game::Entity* EntityById(const char* id)
    {
        static const Attr::StringAttrId idAttr("Id");
        Util::Array<Ptr<Game::Entity>> found =
            Managers::EntityManager::Instance()->GetEntitiesByAttr(Attr::Attribute(idAttr, nString(id)), true, true);
        return found.IsEmpty() ? nullptr : found[0].get();
    }

    static Game::TimeSource* GameTime()
    {
        return Managers::TimeManager::Instance()->GetTimeSourceByClassName("Game::GameTimeSource");
    }

    /// current level, Crate1's test value and the whole seconds of game time stored in a database file
    std::string Stored(const std::string& file)
    {
        return this->Python("c = sqlite3.connect(" + WorldTest::Quote(file) + ")\n"
                            "print(c.execute('SELECT \"CurrentLevel\" FROM \"_Globals\"').fetchall())\n"
                            "print(c.execute('SELECT \"TestIntAttr\" FROM \"_Instance_Object\" "
                            "WHERE \"Id\" = \\'Crate1\\'').fetchall())\n"
                            "print(c.execute('SELECT CAST(\"TimeSourceTime\" AS INTEGER) FROM \"TimeSources\" "
                            "WHERE \"TimeSourceId\" = \\'Game::GameTimeSource\\'').fetchall())\n");
    }
};

const Attr::IntAttrId&
TestInt()
{
    static const Attr::IntAttrId id("TestIntAttr");
    return id;
}
} // namespace

TEST_F(SaveGameManagerTest, GamesTravelThroughSaveGamesAndTheProfile)
{
    this->SetStartLevels("0", "1");
    this->OpenRuntime();
    Managers::SaveGameManager* saveGameManager = Managers::SaveGameManager::Instance();
    Managers::SetupManager* setupManager = Managers::SetupManager::Instance();

    // a start level given to the new game wins over the one of the "Levels" category
    this->EnterGame(Application::GameStateHandler::NewGame, "L1");
    EXPECT_EQ(setupManager->GetCurrentLevelName(), "L1");
    EntityById("Crate1")->SetInt(TestInt(), 5);
    GameTime()->UpdateTime(10.0);
    ASSERT_TRUE(saveGameManager->SaveGame("slot"));
    EXPECT_EQ(this->Stored("user/profiles/default/save/slot"), "[('L1',)]\n[(5,)]\n[(10,)]\n");

    // the state's clean-up saves into the profile's game database
    EntityById("Crate1")->SetInt(TestInt(), 6);
    this->LeaveGame();
    this->CloseGameDatabase();
    EXPECT_EQ(this->Stored(GameDatabaseFile()), "[('L1',)]\n[(6,)]\n[(10,)]\n");

    // a new game starts from a fresh copy in the start level of the "Levels" category
    saveGameManager->SetStartLevel("");
    this->EnterGame(Application::GameStateHandler::NewGame);
    EXPECT_EQ(setupManager->GetCurrentLevelName(), "L2");
    EXPECT_NE(nullptr, EntityById("Crate3"));
    this->LeaveGame();
    this->CloseGameDatabase();
    EXPECT_EQ(this->Stored(GameDatabaseFile()), "[('L2',)]\n[(1,)]\n[(0,)]\n");

    // loading the save game restores its level and world
    this->EnterGame(Application::GameStateHandler::LoadSaveGame, "", "slot");
    EXPECT_EQ(setupManager->GetCurrentLevelName(), "L1");
    EXPECT_EQ(EntityById("Crate1")->GetInt(TestInt()), 5);
    EXPECT_GE(GameTime()->GetTime(), 10.0);
    EntityById("Crate1")->SetInt(TestInt(), 7);
    this->LeaveGame();

    // continuing reopens the profile's game database as the last clean-up left it
    ASSERT_TRUE(saveGameManager->CurrentGameExists());
    this->EnterGame(Application::GameStateHandler::ContinueGame);
    EXPECT_EQ(setupManager->GetCurrentLevelName(), "L1");
    EXPECT_EQ(EntityById("Crate1")->GetInt(TestInt()), 7);
}

TEST_F(SaveGameManagerTest, SavingReplacesASaveGameOfTheSameName)
{
    this->OpenRuntime();
    this->EnterGame(Application::GameStateHandler::NewGame, "L1");
    Managers::SaveGameManager* saveGameManager = Managers::SaveGameManager::Instance();
    EntityById("Crate1")->SetInt(TestInt(), 5);
    ASSERT_TRUE(saveGameManager->SaveGame("slot"));
    EntityById("Crate1")->SetInt(TestInt(), 8);
    ASSERT_TRUE(saveGameManager->SaveGame("slot"));
    this->LeaveGame();
    this->EnterGame(Application::GameStateHandler::LoadSaveGame, "", "slot");
    EXPECT_EQ(EntityById("Crate1")->GetInt(TestInt()), 8);
}

TEST_F(SaveGameManagerTest, MissingGamesAndStartLevelsAreFatal)
{
    this->SetStartLevels("1", "1");
    this->OpenRuntime();
    Managers::SaveGameManager* saveGameManager = Managers::SaveGameManager::Instance();
    EXPECT_DEATH(saveGameManager->GetStartLevel(), "More then one start level defined!");
    EXPECT_DEATH(saveGameManager->LoadGame("none"), "dbOpened");
    this->dbServer->DeleteUserProfileDatabase(Loader::LoaderServer::Instance()->GetUserProfile().get());
    EXPECT_FALSE(saveGameManager->CurrentGameExists());
    EXPECT_DEATH(saveGameManager->ContinueGame(), "this->CurrentGameExists\\(\\)");
    EXPECT_FALSE(saveGameManager->SaveGame("slot"));
    EXPECT_FALSE(std::filesystem::exists(this->folder.Path() / "user/profiles/default/save/slot"));
}

TEST_F(SaveGameManagerTest, ALevelsCategoryWithoutStartLevelIsFatal)
{
    this->SetStartLevels("0", "0");
    this->OpenRuntime();
    EXPECT_DEATH(Managers::SaveGameManager::Instance()->GetStartLevel(),
                 "No start level defined!\nCheck db/levels.xml and do a batch export!");
}
