//------------------------------------------------------------------------------
//  tests/framework/db2/sqlite3databasetest.cc
//
//  Opening SQLite files written by Python's sqlite3 module, their table
//  layouts, attached databases and failed statements.
//------------------------------------------------------------------------------
#include "db2/command.h"
#include "db2/dbfactory.h"
#include "db2/sqlite3database.h"
#include "db2/table.h"
#include "db2/valuetable.h"
#include "dbtestfixture.h"
#include "testattrs.h"

namespace
{
// Opens SQLite files through the database object and checks the tables, columns, error texts and
// command results that come back. The files are made by Python or created by the open call. The
// helper only configures a database, leaving the opening to the test, so that a failure or a fatal
// error can be checked there. Commands are compiled against the open database and released before
// it closes.
class Sqlite3DatabaseTest : public DbTestFixture
{
protected:
    /// static.db4 as the game's tools make it: tables A, "_Attributes", B and "_Categories", in this order
    void MakeStaticDb()
    {
        // "_Attributes" is placed after A on purpose for the order check, and its row describes
        // DbtDynamic, the column B uses. Column "Unknown" is the one without an attribute.
        this->Python(R"PY(
c = sqlite3.connect("static.db4")
c.execute('CREATE TABLE "A" ("DbtId" TEXT PRIMARY KEY, "DbtInt" INTEGER DEFAULT 7, "Unknown" TEXT)')
c.execute('CREATE INDEX "A_DbtInt" ON "A" ("DbtInt")')
c.execute('CREATE INDEX "A_Both" ON "A" ("DbtInt", "Unknown")')
c.execute('CREATE TABLE "_Attributes" ("AttrName" TEXT, "AttrType" TEXT, "AttrReadWrite" INTEGER, "AttrDynamic" INTEGER)')
c.execute('INSERT INTO "_Attributes" VALUES (?, ?, ?, ?)', ("DbtDynamic", "float", 1, 1))
c.execute('CREATE TABLE "B" ("DbtDynamic" REAL)')
c.execute('INSERT INTO "B" VALUES (2.5)')
c.execute('CREATE TABLE "_Categories" ("DbtId" TEXT PRIMARY KEY)')
c.commit()
)PY");
    }

    // The database is returned still closed, with file name, access mode and column policy already
    // set, as opening depends on them.
    Ptr<Db2::Database> Open(const char* file, Db2::Database::AccessMode mode, bool ignoreUnknown = true)
    {
        Ptr<Db2::Database> db = Db2::DbFactory::Instance()->CreateDatabase();
        db->SetFilename(file);
        db->SetAccessMode(mode);
        db->SetIgnoreUnknownColumns(ignoreUnknown);
        return db;
    }
};
} // namespace

TEST_F(Sqlite3DatabaseTest, OpenRegistersAttributesFirstAndReadsEveryLayout)
{
    this->MakeStaticDb();
    Ptr<Db2::Database> db = this->Open("db:static.db4", Db2::Database::ReadOnly);
    ASSERT_TRUE(db->Open()) << db->GetError().Get();
    ASSERT_EQ(db->GetNumTables(), 4);
    // "_Attributes" moves from second place to the front, because its rows must be registered
    // before a column such as B's DbtDynamic can be resolved. The others keep their creation
    // order; "_Categories" shows that an underscore alone moves nothing.
    const char* expected[] = { "_Attributes", "A", "B", "_Categories" };
    for (int i = 0; i < 4; i++)
    {
        EXPECT_STREQ(db->GetTableByIndex(i)->GetName().Get(), expected[i]);
    }
    // The stored row ("DbtDynamic", "float", 1, 1) became a registered attribute with float type
    // and write access.
    ASSERT_TRUE(Attr::AttrId::IsValidName("DbtDynamic"));
    EXPECT_EQ(Attr::AttrId("DbtDynamic").GetValueType(), Attr::FloatType);
    EXPECT_EQ(Attr::AttrId("DbtDynamic").GetAccessMode(), Attr::ReadWrite);

    // the unknown column is skipped; the single-column index (whose list row carries origin and
    // partial, and whose table has a text default) marks its column, the two-column one does not
    const Ptr<Db2::Table>& a = db->GetTableByName("A");
    // Three columns are stored, and leaving out "Unknown" gives two.
    ASSERT_EQ(a->GetNumColumns(), 2);
    EXPECT_EQ(a->GetColumn(Attr::DbtId).GetType(), Db2::Column::Primary);
    EXPECT_EQ(a->GetColumn(Attr::DbtInt).GetType(), Db2::Column::Indexed);
    // Columns read from the file count as committed, as there is nothing left to add to it.
    EXPECT_FALSE(a->HasUncommittedColumns());
    EXPECT_FALSE(db->HasTable("a"));
    db->Close();
}

TEST_F(Sqlite3DatabaseTest, UnknownColumnIsFatalUnlessIgnored)
{
    this->MakeStaticDb();
    Ptr<Db2::Database> db = this->Open("db:static.db4", Db2::Database::ReadOnly, false);
    EXPECT_DEATH(db->Open(), "invalid column 'Unknown' in table 'A'");
}

TEST_F(Sqlite3DatabaseTest, MissingFileFailsUnlessCreateIsAsked)
{
    Ptr<Db2::Database> db = this->Open("db:missing.db4", Db2::Database::ReadWriteExisting);
    EXPECT_FALSE(db->Open());
    EXPECT_FALSE(db->IsOpen());
    // The message names the path as it was given, with the assign, not the native one.
    EXPECT_STREQ(db->GetError().Get(), "Sqlite3Database::Open(): DB file 'db:missing.db4' doesn't exist!\n");

    // Create mode makes the missing folders "sub" and "folder" as well as the file.
    db = this->Open("db:sub/folder/new.db4", Db2::Database::ReadWriteCreate);
    ASSERT_TRUE(db->Open()) << db->GetError().Get();
    EXPECT_EQ(db->GetNumTables(), 0);
    db->Close();
    EXPECT_TRUE(std::filesystem::exists(this->Native("sub/folder/new.db4")));
}

TEST_F(Sqlite3DatabaseTest, AttachBindsThePathAndQuotesTheSchemaName)
{
    this->Python(R"PY(
c = sqlite3.connect("it's here.db4")
c.execute("CREATE TABLE T (DbtInt INTEGER)")
c.execute("INSERT INTO T VALUES (42)")
c.commit()
)PY");
    Ptr<Db2::Database> db = this->Open("db:main.db4", Db2::Database::ReadWriteCreate);
    ASSERT_TRUE(db->Open());
    // The single quote in the path and the double quote in the schema name would each end a quoted
    // SQL string or identifier early if pasted in unchanged.
    ASSERT_TRUE(db->AttachDatabase("db:it's here.db4", "o\"ther"));
    // Table T of the attached file doesn't join the table list, and the main file is empty.
    EXPECT_EQ(db->GetNumTables(), 0);
    Ptr<Db2::ValueTable> result = Db2::DbFactory::Instance()->CreateValueTable();
    Ptr<Db2::Command> cmd = Db2::DbFactory::Instance()->CreateCommand();
    // Inside a quoted identifier a double quote is written twice, so this names the schema o"ther.
    // The result table starts without columns and receives DbtInt from the query.
    ASSERT_TRUE(cmd->CompileAndExecute(db, "SELECT DbtInt FROM \"o\"\"ther\".T", result)) << cmd->GetError().Get();
    ASSERT_EQ(result->GetNumRows(), 1);
    EXPECT_EQ(result->GetInt(Attr::DbtInt, 0), 42);
    // The command goes first, so that no statement on the attached file is left when it is
    // detached.
    cmd = 0;
    db->DetachDatabase("o\"ther");
    db->Close();
}

TEST_F(Sqlite3DatabaseTest, FailedStepRestoresTrackingAndResetsTheStatement)
{
    Ptr<Db2::Database> db = this->Open("db:main.db4", Db2::Database::ReadWriteCreate);
    ASSERT_TRUE(db->Open());
    Ptr<Db2::ValueTable> result = Db2::DbFactory::Instance()->CreateValueTable();
    result->AddColumn(Attr::DbtInt);
    Ptr<Db2::Command> cmd = Db2::DbFactory::Instance()->CreateCommand();
    // the integer overflow is only found while stepping
    ASSERT_TRUE(cmd->Compile(db, "SELECT abs(-9223372036854775807 - 1) AS DbtInt", result));
    // The argument is the smallest 64-bit integer, whose positive counterpart doesn't fit in 64
    // bits, so abs fails.
    EXPECT_FALSE(cmd->Execute());
    // Tracking has to be on again even after a failure, or later edits to this table would go
    // unrecorded.
    EXPECT_TRUE(result->GetModifiedTracking());
    EXPECT_NE(cmd->GetError().FindStringIndex("overflow"), -1) << cmd->GetError().Get();
    // reset: the statement runs again and fails the same way instead of misuse
    EXPECT_FALSE(cmd->Execute());
    EXPECT_NE(cmd->GetError().FindStringIndex("overflow"), -1) << cmd->GetError().Get();
    // The command holds a prepared statement, which SQLite wants finalized before its connection
    // closes.
    cmd = 0;
    db->Close();
}

TEST_F(Sqlite3DatabaseTest, MisuseIsFatal)
{
    Ptr<Db2::Database> db = this->Open("db:main.db4", Db2::Database::ReadWriteCreate);
    ASSERT_TRUE(db->Open());
    Ptr<Db2::Command> cmd = Db2::DbFactory::Instance()->CreateCommand();
    EXPECT_DEATH(cmd->Compile(db, "SELECT 1; SELECT 2"), "Only one SQL statement allowed \\(cmd: SELECT 1; SELECT 2\\)");
    ASSERT_TRUE(cmd->Compile(db, "SELECT :DbtInt"));
    // Wildcard indices start at 0 here, while SQLite numbers its parameters from 1.
    EXPECT_EQ(cmd->IndexOf(Attr::DbtInt), 0);
    // The statement has the single wildcard :DbtInt, so another name is fatal and yields no index.
    EXPECT_DEATH(cmd->IndexOf("Other"), "Invalid wildcard name.");
    cmd = 0;
    db->Close();
}
