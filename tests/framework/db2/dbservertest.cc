//------------------------------------------------------------------------------
//  tests/framework/db2/dbservertest.cc
//
//  The database server's static and game databases, profile copies and
//  save games.
//------------------------------------------------------------------------------
#include "db2/database.h"
#include "db2/dbserver.h"
#include "dbtestfixture.h"
#include "loader/userprofile.h"

#include <functional>

namespace
{
class DbServerTest : public DbTestFixture
{
protected:
    void SetUp() override
    {
        // The base class runs first, because the directory and the Python helper used below come
        // from it.
        DbTestFixture::SetUp();
        // The base fixture's factory is dropped so that the server created below can bring its
        // own.
        this->factory = 0;
        nFileServer2::Instance()->SetAssign("export", (this->dir.string() + "/export/").c_str());
        nFileServer2::Instance()->SetAssign("user", (this->dir.string() + "/user").c_str());
        // The two files hold different values, 1 in the static and 2 in the game database, so a
        // value read later tells which file it was copied from.
        this->Python(R"PY(
os.makedirs("export/db")
for name, value in (("static", 1), ("game", 2)):
    c = sqlite3.connect("export/db/%s.db4" % name)
    c.execute('CREATE TABLE "_Categories" ("DbtInt" INTEGER)')
    c.execute('INSERT INTO "_Categories" VALUES (?)', (value,))
    c.commit()
)PY");
        this->server = Db2::DbServer::Create();
        this->profile = Loader::UserProfile::Create();
        this->profile->SetName("default");
    }

    void TearDown() override
    {
        // The databases are closed and the server is released before the base class takes down
        // what they rest on.
        this->server->CloseAllDatabases();
        this->server = 0;
        this->profile = 0;
        DbTestFixture::TearDown();
    }

    /// the value stored in a database file's "_Categories"
    std::string ValueIn(const std::string& file)
    {
        // Python's print ends the value with a newline, so the tests compare with texts such as
        // "5\n".
        return this->Python("print(sqlite3.connect(\"" + file + "\").execute('SELECT * FROM \"_Categories\"').fetchone()[0])\n");
    }

    /// store a new value in the profile's open game database
    void WriteValue(int value)
    {
        // The server lets go of the file while Python changes it through a connection of its own.
        this->server->CloseGameDatabase();
        this->Python("c = sqlite3.connect(\"user/profiles/default/game.db4\")\n"
                     "c.execute('UPDATE \"_Categories\" SET \"DbtInt\" = ?', (" + std::to_string(value) + ",))\nc.commit()\n");
        // Reopening takes the profile's file as it is. OpenUserProfileDatabase would copy the
        // template over the value just written. A failed assertion here leaves only this helper,
        // not the calling test.
        ASSERT_TRUE(this->server->ReopenUserProfileDatabase(this->profile));
    }

    Ptr<Db2::DbServer> server;
    Ptr<Loader::UserProfile> profile;
};
} // namespace

TEST_F(DbServerTest, OpensTheStaticDatabaseReadOnlyWithItsTables)
{
    ASSERT_TRUE(this->server->OpenStaticDatabase("export:db/static.db4"));
    const Ptr<Db2::Database>& db = this->server->GetStaticDatabase();
    EXPECT_EQ(db->GetAccessMode(), Db2::Database::ReadOnly);
    EXPECT_TRUE(db->GetExclusiveMode());
    EXPECT_TRUE(db->HasTable("_Categories"));
    this->server->CloseStaticDatabase();
    EXPECT_FALSE(this->server->IsStaticDatabaseOpen());
}

TEST_F(DbServerTest, DatabasesThatCannotBeReadAreRefusedWithTheFileAndTheReason)
{
    // the template holds text: every way to a game database copies or opens it
    this->Python("open('export/db/game.db4', 'w').write('FullSc = 0\\n' * 20)\n"
                 "os.makedirs('user/profiles/default')\n"
                 "open('user/profiles/default/game.db4', 'w').write('FullSc = 0\\n' * 20)\n");
    const nString profileDb = this->profile->GetDatabasePath();
    // Each case holds its call as a function, so building the table opens nothing; the calls run
    // one after the other in the loop. The last two name the profile's file, because for a new
    // game the template is copied there first and the copy is what fails to open.
    const struct
    {
        const char* name;
        std::function<bool()> open;
        nString file;
        const char* reason;
    } cases[] = {
        { "static", [this] { return this->server->OpenStaticDatabase("export:db/none.db4"); }, "export:db/none.db4",
          "doesn't exist" },
        { "game", [this] { return this->server->OpenGameDatabase("export:db/game.db4"); }, "export:db/game.db4",
          "file is not a database" },
        { "new profile copy", [this] { return this->server->OpenUserProfileDatabase(this->profile); }, profileDb,
          "file is not a database" },
        { "profile", [this] { return this->server->ReopenUserProfileDatabase(this->profile); }, profileDb,
          "file is not a database" },
    };
    for (const auto& c : cases)
    {
        EXPECT_FALSE(c.open()) << c.name;
        // A refused file must leave neither database open, so each case starts from the same state
        // as the one before it.
        EXPECT_FALSE(this->server->IsStaticDatabaseOpen()) << c.name;
        EXPECT_FALSE(this->server->IsGameDatabaseOpen()) << c.name;
        EXPECT_STREQ(this->server->GetError().GetFileName().Get(), c.file.Get()) << c.name;
        EXPECT_NE(this->server->GetError().GetReason().FindStringIndex(c.reason), -1)
            << c.name << ": " << this->server->GetError().GetReason().Get();
    }
    // a database that opens forgets the error
    ASSERT_TRUE(this->server->OpenStaticDatabase("export:db/static.db4"));
    // The error of the last refused case was still set until this opening succeeded.
    EXPECT_FALSE(this->server->GetError().IsSet());
}

TEST_F(DbServerTest, EveryNewGameStartsFromTheTemplate)
{
    // The first opening creates the profile's file from the template, which holds 2.
    ASSERT_TRUE(this->server->OpenUserProfileDatabase(this->profile));
    this->WriteValue(5);
    EXPECT_EQ(this->ValueIn("user/profiles/default/game.db4"), "5\n");
    // Opening as a new game a second time overwrites the 5 with the template's 2.
    ASSERT_TRUE(this->server->OpenUserProfileDatabase(this->profile));
    EXPECT_EQ(this->ValueIn("user/profiles/default/game.db4"), "2\n");
    EXPECT_TRUE(this->server->HasUserProfileDatabase(this->profile));
    // The game database is still open here, so deleting has to close it as well as remove the
    // file.
    this->server->DeleteUserProfileDatabase(this->profile);
    EXPECT_FALSE(this->server->IsGameDatabaseOpen());
    EXPECT_FALSE(this->server->HasUserProfileDatabase(this->profile));
}

TEST_F(DbServerTest, SaveGamesAreReplacedAndLoaded)
{
    // No game database is open yet, so there is nothing to save. The call still creates the save
    // folder.
    EXPECT_FALSE(this->server->WriteSaveGame(this->profile, "slot"));
    EXPECT_TRUE(std::filesystem::is_directory(this->Native("user/profiles/default/save")));

    ASSERT_TRUE(this->server->OpenUserProfileDatabase(this->profile));
    this->WriteValue(7);
    ASSERT_TRUE(this->server->WriteSaveGame(this->profile, "slot"));
    // The second save uses another value, 8 instead of 7, so the check below can tell a replaced
    // save from one that was kept.
    this->WriteValue(8);
    ASSERT_TRUE(this->server->WriteSaveGame(this->profile, "slot"));
    EXPECT_EQ(this->ValueIn("user/profiles/default/save/slot"), "8\n");
    // nothing but the save itself is left in the save folder
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(this->Native("user/profiles/default/save")),
                            std::filesystem::directory_iterator()),
              1);

    // The game moves on to 9 after the save, so finding 8 afterwards shows that the load replaced
    // the profile's file.
    this->WriteValue(9);
    ASSERT_TRUE(this->server->LoadSaveGame(this->profile, "slot"));
    EXPECT_TRUE(this->server->IsGameDatabaseOpen());
    EXPECT_EQ(this->ValueIn("user/profiles/default/game.db4"), "8\n");

    EXPECT_FALSE(this->server->LoadSaveGame(this->profile, "none"));
    // A load that fails still closes the game database that was open before it, so the caller is
    // left without one.
    EXPECT_FALSE(this->server->IsGameDatabaseOpen());
}

TEST_F(DbServerTest, SaveGameNamesThatLeaveTheSaveFolderAreRefused)
{
    // A game database is open, so the name is the only thing left that can make the saves fail.
    ASSERT_TRUE(this->server->OpenUserProfileDatabase(this->profile));
    // "." is the save folder itself; 300 characters are more than a file name may hold
    const std::string tooLong(300, 's');
    // Both kinds of slashes, a colon and two dots in a row are refused. The rule goes by the
    // characters, so "x..y" is refused although it names no other folder, while "my save.1" with a
    // space and a single dot is accepted below.
    for (const char* name : { "", "../game.db4", "a/b", "a\\b", "c:x", "..", "x..y", ".", tooLong.c_str() })
    {
        EXPECT_FALSE(this->server->WriteSaveGame(this->profile, name)) << name;
        EXPECT_FALSE(this->server->LoadSaveGame(this->profile, name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(this->Native("user/profiles/game.db4")));
    // The name is checked before the save folder is created, so a refused name leaves no trace on
    // disk.
    EXPECT_FALSE(std::filesystem::exists(this->Native("user/profiles/default/save")));
    EXPECT_TRUE(this->server->WriteSaveGame(this->profile, "my save.1"));
}

TEST_F(DbServerTest, ASaveGameThatCannotBeWrittenIsRefusedAndLeavesNoCopy)
{
    ASSERT_TRUE(this->server->OpenUserProfileDatabase(this->profile));
    // A folder that is not empty takes the save's name, so no file can be put in its place.
    std::filesystem::create_directories(this->Native("user/profiles/default/save/taken/inside"));
    EXPECT_FALSE(this->server->WriteSaveGame(this->profile, "taken"));
    EXPECT_TRUE(std::filesystem::is_directory(this->Native("user/profiles/default/save/taken/inside")));
    // The only entry left is the folder "taken", so a copy begun for the failed save would show up
    // as a second one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(this->Native("user/profiles/default/save")),
                            std::filesystem::directory_iterator()),
              1);
}
