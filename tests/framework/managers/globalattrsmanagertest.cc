//------------------------------------------------------------------------------
//  tests/framework/managers/globalattrsmanagertest.cc
//
//  The global attributes and their "_Globals" row in the game database,
//  cross-checked with Python's sqlite3 module.
//------------------------------------------------------------------------------
#include "db2/dbserver.h"
#include "framework/db2/dbtestfixture.h"
#include "framework/application/warningcapture.h"
#include "framework/db2/testattrs.h"
#include "managers/globalattrsmanager.h"

#include <vector>

namespace
{
// Saves global attributes to the "_Globals" table of a game database and loads them back, with
// Python's sqlite3 reading or preparing the same file independently. The manager loads when it is
// activated, so the order of activating it and opening the database decides whether it starts with
// saved values or with none. The helpers close the database before Python touches the file and
// open it again afterwards.
class GlobalAttrsManagerTest : public DbTestFixture
{
protected:
    void SetUp() override
    {
        DbTestFixture::SetUp();
        this->factory = 0; // the database server brings its own
        // This creates a valid database file that holds an unrelated table but no "_Globals", the
        // starting point for the tests.
        this->Python("sqlite3.connect(\"game.db4\").execute(\"CREATE TABLE Other (DbtInt INTEGER)\")\n");
        this->server = Db2::DbServer::Create();
        this->manager = Managers::GlobalAttrsManager::Create();
    }

    void TearDown() override
    {
        // Some tests end with the manager already deactivated, and it must not be deactivated
        // twice.
        if (this->manager->IsActive())
        {
            this->manager->OnDeactivate();
        }
        // The manager goes before the server whose database it uses, and the databases are closed
        // before the base class cleans up.
        this->manager = 0;
        this->server->CloseAllDatabases();
        this->server = 0;
        DbTestFixture::TearDown();
    }

    // A failed ASSERT leaves only this function; the test that called it goes on.
    void OpenGame() { ASSERT_TRUE(this->server->OpenGameDatabase("db:game.db4")); }

    /// deactivate, let Python work on the closed database, open it and activate again
    void ReloadAfter(const std::string& script)
    {
        // The manager is deactivated while the database is still open, and activated once it is
        // open again, so that it loads what the script left in the file. An empty script makes
        // this a plain reload.
        this->manager->OnDeactivate();
        this->server->CloseGameDatabase();
        this->Python(script);
        this->OpenGame();
        this->manager->OnActivate();
    }

    /// the columns (name and type, sorted) and the rows of "_Globals", or "none"
    std::string Globals()
    {
        // The database is closed while Python reads the file and opened again below, so a test can
        // go on using it after the dump.
        this->server->CloseGameDatabase();
        std::string dump = this->Python(R"PY(
c = sqlite3.connect("game.db4")
if c.execute("SELECT count(*) FROM sqlite_master WHERE name = '_Globals'").fetchone()[0] == 0:
    print("none")
else:
    print(sorted((r[1], r[2]) for r in c.execute('PRAGMA table_info("_Globals")')))
    print(c.execute('SELECT count(*) FROM "_Globals"').fetchone()[0])
)PY");
        this->OpenGame();
        return dump;
    }

    Ptr<Db2::DbServer> server;
    Ptr<Managers::GlobalAttrsManager> manager;
};
} // namespace

TEST_F(GlobalAttrsManagerTest, ActivationWithoutGameDatabaseStaysEmpty)
{
    // Activating without an open game database is allowed: it loads nothing and does not open one
    // by itself.
    this->manager->OnActivate();
    EXPECT_FALSE(this->manager->HasAttr(Attr::DbtInt));
    EXPECT_FALSE(this->server->IsGameDatabaseOpen());
}

TEST_F(GlobalAttrsManagerTest, SavedRowIsReadByPythonAndLoadsBackEveryType)
{
    // Activated before the database is opened, the manager holds nothing, so the saved row
    // consists of the values set below.
    this->manager->OnActivate();
    this->OpenGame();
    matrix44 m;
    m.Translate(vector3(1.0f, 2.0f, 3.0f));
    nGuid guid;
    guid.Generate();
    // The zero at the start and the 255 at the end would show up if the blob were treated as text;
    // Python must read back 000102ff.
    const unsigned char bytes[] = { 0, 1, 2, 255 };
    Util::Blob blob(bytes, sizeof(bytes));
    this->manager->SetInt(Attr::DbtInt, 1);
    this->manager->SetInt(Attr::DbtInt, 42); // set twice: stored once with the last value
    this->manager->SetFloat(Attr::DbtFloat, 0.5f);
    this->manager->SetBool(Attr::DbtBool, true);
    this->manager->SetVector3(Attr::DbtVector3, vector3(1.0f, -2.0f, 3.5f));
    this->manager->SetVector4(Attr::DbtVector4, vector4(1.0f, 2.0f, 3.0f, 4.0f));
    this->manager->SetString(Attr::DbtId, "level01");
    this->manager->SetMatrix44(Attr::DbtMatrix, m);
    this->manager->SetGuid(Attr::DbtGuid, guid);
    this->manager->SetBlob(Attr::DbtBlob, blob);
    this->manager->SaveAttributes();

    this->server->CloseGameDatabase();
    // Python looks the columns up by name, so their order does not matter. The row count of 1 also
    // shows that setting DbtInt twice made no second row. A guid takes 16 bytes, and a matrix 64,
    // which is 16 floats of 4 bytes.
    EXPECT_EQ(this->Python(R"PY(
c = sqlite3.connect("game.db4")
c.row_factory = sqlite3.Row
rows = c.execute('SELECT * FROM "_Globals"').fetchall()
r = rows[0]
print(len(rows), r["DbtInt"], r["DbtFloat"], r["DbtBool"], r["DbtId"], bytes(r["DbtBlob"]).hex())
print(struct.unpack("<3f", r["DbtVector3"]), len(r["DbtGuid"]), len(r["DbtMatrix"]))
)PY"),
              "1 42 0.5 1 level01 000102ff\n(1.0, -2.0, 3.5) 16 64\n");

    this->OpenGame();
    // Held attributes do not outlast this pair of calls, so the values checked below come from the
    // database.
    this->manager->OnDeactivate();
    this->manager->OnActivate();
    EXPECT_EQ(this->manager->GetAttr(Attr::DbtInt).GetInt(), 42);
    EXPECT_EQ(this->manager->GetAttr(Attr::DbtFloat).GetFloat(), 0.5f);
    EXPECT_TRUE(this->manager->GetAttr(Attr::DbtBool).GetBool());
    // A tolerance of zero is fine because 1, -2 and 3.5 are exact as floats and are stored in
    // binary form.
    EXPECT_TRUE(this->manager->GetAttr(Attr::DbtVector3).GetVector3().IsEqual(vector3(1.0f, -2.0f, 3.5f), 0.0f));
    vector4 v4 = this->manager->GetAttr(Attr::DbtVector4).GetVector4();
    EXPECT_EQ(std::vector<float>({ v4.x, v4.y, v4.z, v4.w }), std::vector<float>({ 1.0f, 2.0f, 3.0f, 4.0f }));
    EXPECT_STREQ(this->manager->GetAttr(Attr::DbtId).GetString().Get(), "level01");
    EXPECT_TRUE(this->manager->GetAttr(Attr::DbtMatrix).GetMatrix44() == m);
    EXPECT_TRUE(this->manager->GetAttr(Attr::DbtGuid).GetGuid() == guid);
    EXPECT_TRUE(this->manager->GetAttr(Attr::DbtBlob).GetBlob() == blob);
}

TEST_F(GlobalAttrsManagerTest, SaveWritesExactlyTheHeldAttributes)
{
    // The table of an older save, with two columns that the manager will not hold. It is written
    // while the game database is closed.
    this->Python(R"PY(
c = sqlite3.connect("game.db4")
c.execute('CREATE TABLE "_Globals" ("DbtInt" INTEGER, "DbtFloat" REAL)')
c.execute('INSERT INTO "_Globals" VALUES (7, 2.5)')
c.commit()
)PY");
    // activated before the game database opens: nothing held
    this->manager->OnActivate();
    this->OpenGame();
    this->manager->SetString(Attr::DbtId, "level02");
    this->manager->SaveAttributes();
    // Saving replaces the whole table and does not merge into it: DbtInt and DbtFloat are gone,
    // and one row with the new column is left.
    EXPECT_EQ(this->Globals(), "[('DbtId', 'TEXT')]\n1\n") << "the columns of an older save are gone";

    this->ReloadAfter("");
    EXPECT_STREQ(this->manager->GetAttr(Attr::DbtId).GetString().Get(), "level02");
    EXPECT_FALSE(this->manager->HasAttr(Attr::DbtInt));

    // nothing held: the table is dropped and none is written
    this->manager->OnDeactivate();
    this->server->CloseGameDatabase();
    this->manager->OnActivate();
    this->OpenGame();
    this->manager->SaveAttributes();
    EXPECT_EQ(this->Globals(), "none\n");
}

TEST_F(GlobalAttrsManagerTest, WithoutTheTableOrWithAnotherNumberOfRowsTheAttributesKeepTheirDefaultsWithAWarning)
{
    this->OpenGame();
    {
        WarningCapture warnings;
        this->manager->OnActivate();
        // The search is for a part of the text, since the warning also names the database in front
        // of it.
        EXPECT_NE(warnings.Text().find("has no table '_Globals'! The global attributes keep their defaults."),
                  std::string::npos)
            << warnings.Text();
    }
    EXPECT_FALSE(this->manager->HasAttr(Attr::DbtInt));
    this->manager->OnDeactivate();
    this->server->CloseGameDatabase();
    this->Python(R"PY(
c = sqlite3.connect("game.db4")
c.execute('CREATE TABLE "_Globals" ("DbtInt" INTEGER)')
c.executemany('INSERT INTO "_Globals" VALUES (?)', [(1,), (2,)])
c.commit()
)PY");
    this->OpenGame();
    WarningCapture warnings;
    // Loading is called directly on the deactivated manager. With two rows it takes neither, and
    // DbtInt stays unset.
    this->manager->LoadAttributes();
    // Two searches are used because the name of the database stands between the two parts of the
    // message.
    EXPECT_NE(warnings.Text().find("table '_Globals' of '"), std::string::npos) << warnings.Text();
    EXPECT_NE(warnings.Text().find("' has 2 rows instead of one"), std::string::npos) << warnings.Text();
    EXPECT_FALSE(this->manager->HasAttr(Attr::DbtInt));
}
