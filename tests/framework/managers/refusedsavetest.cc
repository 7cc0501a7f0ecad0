//------------------------------------------------------------------------------
//  tests/framework/managers/refusedsavetest.cc
//
//  A save game made while the game database cannot grow (SQLite's page
//  limit on the game's connection, as on a full disk): refused without a
//  save file and with one message, and the next save that has room writes
//  everything, the layers too, checked in the save file with Python.
//------------------------------------------------------------------------------
#include "../application/warningcapture.h"
#include "db2/dbserver.h"
#include "db2/sqlite3database.h"
#include "managers/globalattrsmanager.h"
#include "managers/layermanager.h"
#include "managers/savegamemanager.h"
#include "setupworldfixture.h"

#include <filesystem>
#include <sqlite3.h>

namespace
{
/// the game database may or may not grow past the pages its file has
void
SetGameDatabaseFull(bool full)
{
    sqlite3* handle =
        static_cast<Db2::Sqlite3Database*>(Db2::DbServer::Instance()->GetGameDatabase().get())->GetSqliteHandle();
    // SQLite raises a limit below the file's page count to that count
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(handle, full ? "PRAGMA max_page_count=1" : "PRAGMA max_page_count=1000000",
                                      nullptr, nullptr, nullptr));
}
} // namespace

TEST_F(SetupWorldFixture, RefusedSaveWritesNoSaveGameAndTheNextSaveWritesEverything)
{
    this->OpenRuntime();
    this->EnterGame(Application::GameStateHandler::NewGame, "L1");
    Managers::LayerManager::Instance()->ActivateLayer("Night");
    // a global that needs new pages of the file
    static const Attr::StringAttrId layersAttr("_Layers");
    Managers::GlobalAttrsManager::Instance()->SetString(layersAttr, nString(std::string(20000, 'g').c_str()));
    ASSERT_NO_FATAL_FAILURE(SetGameDatabaseFull(true));
    {
        WarningCapture capture;
        EXPECT_FALSE(Managers::SaveGameManager::Instance()->SaveGame("slot"));
        EXPECT_NE(capture.Text().find("Game::Server::Save(): the game was not saved"), std::string::npos)
            << capture.Text();
    }
    EXPECT_FALSE(std::filesystem::exists(this->folder.Path() / "user/profiles/default/save/slot"));

    ASSERT_NO_FATAL_FAILURE(SetGameDatabaseFull(false));
    ASSERT_TRUE(Managers::SaveGameManager::Instance()->SaveGame("slot"));
    EXPECT_EQ(this->Python("c = sqlite3.connect('user/profiles/default/save/slot')\n"
                           "print(c.execute('SELECT \"_Layers\" FROM \"_Instance_Levels\" WHERE \"Id\" = \\'L1\\'')"
                           ".fetchall())\n"
                           "print([len(r[0]) for r in c.execute('SELECT \"_Layers\" FROM \"_Globals\"')])\n"),
              "[('Night',)]\n[20000]\n");
}
