//------------------------------------------------------------------------------
//  tests/framework/db2/readerwritertest.cc
//
//  Whole tables written with the writer and read with the reader,
//  cross-checked with Python's sqlite3 module.
//------------------------------------------------------------------------------
#include "../../support/printcapture.h"
#include "../application/warningcapture.h"
#include "db2/database.h"
#include "db2/dbfactory.h"
#include "db2/reader.h"
#include "db2/writer.h"
#include "dbtestfixture.h"
#include "testattrs.h"

namespace
{
// Runs writers and readers against one database object while Python creates or inspects the same
// file from a separate process. The set-up only configures that object; a test opens it itself,
// after Python has made any tables the test needs, so that the open finds them. Rows go in between
// a begin and an end call and are checked once writer and database are closed. Readers are opened
// on a table name with optional filter attributes and then moved from row to row.
class ReaderWriterTest : public DbTestFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first: it provides the "db:" assign and the factory used below.
        DbTestFixture::SetUp();
        this->db = Db2::DbFactory::Instance()->CreateDatabase();
        this->db->SetFilename("db:game.db4");
        this->db->SetAccessMode(Db2::Database::ReadWriteCreate);
    }

    void TearDown() override
    {
        // Tests may end with the database open or closed, also when an assertion stops them
        // halfway.
        if (this->db->IsOpen())
        {
            this->db->Close();
        }
        // The reference is dropped before the base class deletes the kernel and the folder.
        this->db = 0;
        DbTestFixture::TearDown();
    }

    void Open() { ASSERT_TRUE(this->db->Open()) << this->db->GetError().Get(); }

    /// a writer of (DbtId primary, DbtInt) rows, more columns when asked
    Ptr<Db2::Writer> MakeWriter(const char* table, bool withFloat)
    {
        Ptr<Db2::Writer> writer = Db2::DbFactory::Instance()->CreateWriter();
        writer->SetDatabase(this->db);
        writer->SetTableName(table);
        writer->AddColumn(Db2::Column(Attr::DbtId, Db2::Column::Primary));
        writer->AddColumn(Db2::Column(Attr::DbtInt));
        if (withFloat)
        {
            writer->AddColumn(Db2::Column(Attr::DbtFloat));
        }
        // A failed open is recorded as a test failure, but the writer is returned all the same.
        EXPECT_TRUE(writer->Open());
        return writer;
    }

    static void WriteRow(Db2::Writer* writer, const char* id, int value)
    {
        // Values may be set only between these two calls; the setter asserts outside them.
        writer->BeginRow();
        writer->SetString(Attr::DbtId, id);
        writer->SetInt(Attr::DbtInt, value);
        writer->EndRow();
    }

    std::string Dump(const char* table)
    {
        // Fields 1, 2 and 5 of a table_info row are name, type and primary key position (0 for
        // none). Sorting makes the text independent of storage order; as the keys differ, Python
        // never has to compare a None with a number.
        return this->Python("c = sqlite3.connect(\"game.db4\")\n"
                            "print([(r[1], r[2], r[5]) for r in c.execute('PRAGMA table_info(\"" + std::string(table) + "\")')])\n"
                            "print(sorted(c.execute('SELECT * FROM \"" + table + "\"').fetchall()))\n");
    }

    Ptr<Db2::Database> db;
};
} // namespace

TEST_F(ReaderWriterTest, WriterCreatesTheTableUpdatesByKeyAndAddsColumns)
{
    this->Open();
    Ptr<Db2::Writer> writer = this->MakeWriter("TimeSources", false);
    WriteRow(writer, "a", 1);
    WriteRow(writer, "b", 2);
    writer->Close();
    this->db->Close();
    EXPECT_EQ(this->Dump("TimeSources"), "[('DbtId', 'TEXT', 1), ('DbtInt', 'INTEGER', 0)]\n[('a', 1), ('b', 2)]\n");

    // a new column reaches the stored table; a key written again replaces its row
    this->Open();
    // The stored table still lacks DbtFloat. Writing "b" turns (b, 2) into (b, 20, 0.5), while "a"
    // isn't written and gets NULL in the new column, which Python prints as None.
    writer = this->MakeWriter("TimeSources", true);
    writer->BeginRow();
    writer->SetString(Attr::DbtId, "b");
    writer->SetInt(Attr::DbtInt, 20);
    writer->SetFloat(Attr::DbtFloat, 0.5f);
    writer->EndRow();
    writer->Close();
    this->db->Close();
    EXPECT_EQ(this->Dump("TimeSources"),
              "[('DbtId', 'TEXT', 1), ('DbtInt', 'INTEGER', 0), ('DbtFloat', 'REAL', 0)]\n"
              "[('a', 1, None), ('b', 20, 0.5)]\n");

    // a writer of fewer columns than stored updates the rows with its keys and adds none
    this->Open();
    writer = this->MakeWriter("TimeSources", false);
    // "a" exists, so its 1 becomes 100 and its DbtFloat stays NULL. "z" matches no row and leaves
    // no trace.
    WriteRow(writer, "a", 100);
    WriteRow(writer, "z", 5);
    writer->Close();
    this->db->Close();
    EXPECT_EQ(this->Dump("TimeSources"),
              "[('DbtId', 'TEXT', 1), ('DbtInt', 'INTEGER', 0), ('DbtFloat', 'REAL', 0)]\n"
              "[('a', 100, None), ('b', 20, 0.5)]\n");
}

TEST_F(ReaderWriterTest, ReaderReadsTheRowsMatchingEveryFilterAttribute)
{
    this->Python(R"PY(
c = sqlite3.connect("game.db4")
c.execute('CREATE TABLE "_Instance_Levels" ("DbtId" TEXT PRIMARY KEY, "DbtInt" INTEGER, "DbtBool" INTEGER)')
c.executemany('INSERT INTO "_Instance_Levels" VALUES (?, ?, ?)', [("a", 1, 1), ("b", 1, 0), ("c", 2, 1), ("d", 1, 2)])
c.commit()
)PY");
    this->Open();
    Ptr<Db2::Reader> reader = Db2::DbFactory::Instance()->CreateReader();
    reader->SetDatabase(this->db);
    reader->SetTableName("_Instance_Levels");
    reader->AddFilterAttr(Attr::Attribute(Attr::DbtInt, 1));
    // Both conditions must hold: DbtInt 1 keeps a, b and d, then DbtBool true keeps only a,
    // because b holds 0 and d holds 2.
    reader->AddFilterAttr(Attr::Attribute(Attr::DbtBool, true));
    ASSERT_TRUE(reader->Open());
    ASSERT_EQ(reader->GetNumRows(), 1);
    reader->SetToRow(0);
    EXPECT_STREQ(reader->GetString(Attr::DbtId).Get(), "a");
    EXPECT_DEATH(reader->SetToRow(1), "\\(rowIndex >= 0\\) && \\(rowIndex < this->GetNumRows\\(\\)\\)");
    reader->Close();

    Ptr<Db2::Reader> all = Db2::DbFactory::Instance()->CreateReader();
    all->SetDatabase(this->db);
    all->SetTableName("_Instance_Levels");
    // With no filter attribute the reader takes the whole table.
    ASSERT_TRUE(all->Open());
    EXPECT_EQ(all->GetNumRows(), 4);
    // a bool stored as 2 is not true
    all->SetToRow(3);
    EXPECT_FALSE(all->GetBool(Attr::DbtBool));
    all->Close();
}

TEST_F(ReaderWriterTest, AMissingTableFailsTheOpenWithTheReasonAndTheNextOpenClearsIt)
{
    this->Python(R"PY(
c = sqlite3.connect("game.db4")
c.execute('CREATE TABLE "_Instance_Levels" ("DbtId" TEXT PRIMARY KEY)')
c.commit()
)PY");
    this->Open();
    Ptr<Db2::Reader> reader = Db2::DbFactory::Instance()->CreateReader();
    reader->SetDatabase(this->db);
    reader->SetTableName("_Globals");
    // The database itself opened without trouble; the missing table shows up only when the reader
    // looks for it.
    EXPECT_FALSE(reader->Open());
    EXPECT_FALSE(reader->IsOpen());
    const std::string error = reader->GetError().Get();
    // The text is checked in two pieces because the folder between them changes with every run.
    EXPECT_EQ(error.find("Db2::Reader(): database '"), 0u) << error;
    EXPECT_NE(error.find("game.db4' has no table '_Globals'!"), std::string::npos) << error;
    // The same reader is used again without a close, since the failed open left it closed.
    reader->SetTableName("_Instance_Levels");
    ASSERT_TRUE(reader->Open());
    EXPECT_TRUE(reader->GetError().IsEmpty());
    reader->Close();
}

TEST_F(ReaderWriterTest, TableWithoutPrimaryKeyInsertsButWarnsAboutChanges)
{
    this->Python(R"PY(
c = sqlite3.connect("game.db4")
c.execute('CREATE TABLE "Log" ("DbtId" TEXT, "DbtInt" INTEGER)')
c.execute('INSERT INTO "Log" VALUES (?, ?)', ("a", 1))
c.commit()
)PY");
    this->Open();
    PrintCapture console;
    // Created ahead of the writer, so warnings from its open through its close are collected.
    WarningCapture capture;
    Ptr<Db2::Writer> writer = Db2::DbFactory::Instance()->CreateWriter();
    writer->SetDatabase(this->db);
    writer->SetTableName("Log");
    // Only one of Log's two columns is named, so the writer would update rows by key. Log has no
    // primary column to find them with: "b" is not stored, "a" stays, and the warning tells why.
    writer->AddColumn(Db2::Column(Attr::DbtId));
    writer->Open();
    writer->BeginRow();
    writer->SetString(Attr::DbtId, "b");
    writer->EndRow();
    writer->Close();
    this->db->Close();
    EXPECT_NE(capture.Text().find("table 'Log' has no primary column"), std::string::npos) << capture.Text();
    EXPECT_EQ(this->Dump("Log"), "[('DbtId', 'TEXT', 0), ('DbtInt', 'INTEGER', 0)]\n[('a', 1)]\n");
}

TEST_F(ReaderWriterTest, MisuseFailsTheAssertions)
{
    this->Open();
    Ptr<Db2::Writer> writer = this->MakeWriter("T", false);
    EXPECT_DEATH(writer->AddColumn(Db2::Column(Attr::DbtInt)), "!this->columnMap.Contains\\(col.GetAttrId\\(\\)\\)");
    // No row has been begun in this process, so there is nowhere to put the value.
    EXPECT_DEATH(writer->SetInt(Attr::DbtInt, 1), "this->inBeginRow");
    writer->BeginRow();
    EXPECT_DEATH(writer->BeginRow(), "!this->inBeginRow");
    // Closing with a row still open is refused; the row must be ended first, as done below.
    EXPECT_DEATH(writer->Close(), "!this->inBeginRow");
    writer->EndRow();
    writer->Close();
}
