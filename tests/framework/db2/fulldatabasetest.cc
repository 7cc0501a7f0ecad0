//------------------------------------------------------------------------------
//  tests/framework/db2/fulldatabasetest.cc
//
//  Writes into a database that cannot grow (SQLite's page limit set to the
//  pages the file has): the command, the table, the writer and an enclosing
//  transaction report the failure with SQLite's reason, the file keeps what
//  it held (read back with Python's sqlite3 module), and the same writes
//  succeed once there is room again.
//------------------------------------------------------------------------------
#include "db2/command.h"
#include "db2/dataset.h"
#include "db2/dbfactory.h"
#include "db2/sqlite3database.h"
#include "db2/table.h"
#include "db2/valuetable.h"
#include "db2/writer.h"
#include "dbtestfixture.h"
#include "testattrs.h"

#include <sqlite3.h>

namespace
{
const char* const FullReason = "Sqlite3Command::SQLITE_FULL: Insertion failed because database is full "
                               "(database or disk is full)";

class FullDatabaseTest : public DbTestFixture
{
protected:
    void SetUp() override
    {
        DbTestFixture::SetUp();
        // "Old" holds two rows, "Drop" one
        this->Python(R"PY(
c = sqlite3.connect("game.db4")
c.execute('CREATE TABLE "Old" ("DbtId" TEXT PRIMARY KEY ON CONFLICT REPLACE, "DbtInt" INTEGER)')
c.executemany('INSERT INTO "Old" VALUES (?, ?)', [("a", 1), ("b", 2)])
c.execute('CREATE TABLE "Drop" ("DbtId" TEXT PRIMARY KEY, "DbtInt" INTEGER)')
c.execute('INSERT INTO "Drop" VALUES (?, ?)', ("d", 4))
c.commit()
)PY");
        this->db = Db2::DbFactory::Instance()->CreateDatabase();
        this->db->SetFilename("db:game.db4");
        this->db->SetAccessMode(Db2::Database::ReadWriteExisting);
        ASSERT_TRUE(this->db->Open()) << this->db->GetError().Get();
        this->before = this->Dump();
    }

    void TearDown() override
    {
        this->db->Close();
        this->db = 0;
        DbTestFixture::TearDown();
    }

    /// the file may not grow past the pages it has, or may grow again
    void SetFull(bool full) const
    {
        sqlite3* handle = static_cast<Db2::Sqlite3Database*>(this->db.get())->GetSqliteHandle();
        // SQLite raises a limit below the file's page count to that count
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(handle, full ? "PRAGMA max_page_count=1" : "PRAGMA max_page_count=1000000",
                                          nullptr, nullptr, nullptr));
    }

    /// every table of the file with its columns and rows
    std::string Dump() const
    {
        return this->Python(R"PY(
c = sqlite3.connect("game.db4")
for (name,) in c.execute("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"):
    print(name, [r[1] for r in c.execute('PRAGMA table_info("%s")' % name)],
          sorted(c.execute('SELECT * FROM "%s"' % name).fetchall(), key=repr))
)PY");
    }

    /// a writer of up to four (DbtId, DbtBlob) rows, keyed "a" to "d", whose blobs need new pages
    Ptr<Db2::Writer> BigRowsWriter(const char* table, int numRows) const
    {
        Ptr<Db2::Writer> writer = Db2::DbFactory::Instance()->CreateWriter();
        writer->SetDatabase(this->db);
        writer->SetTableName(table);
        writer->AddColumn(Db2::Column(Attr::DbtId, Db2::Column::Primary));
        writer->AddColumn(Db2::Column(Attr::DbtBlob));
        EXPECT_TRUE(writer->Open());
        const std::string bytes(3000, 'x');
        const char* const ids[] = { "a", "b", "c", "d" };
        for (int i = 0; i < numRows; i++)
        {
            writer->BeginRow();
            writer->SetString(Attr::DbtId, ids[i]);
            writer->SetBlob(Attr::DbtBlob, Util::Blob(bytes.data(), (SizeT)bytes.size()));
            writer->EndRow();
        }
        return writer;
    }

    /// a writer changing the value of "a" in "Old", which needs no new page
    Ptr<Db2::Writer> SmallWriter(int value) const
    {
        Ptr<Db2::Writer> writer = Db2::DbFactory::Instance()->CreateWriter();
        writer->SetDatabase(this->db);
        writer->SetTableName("Old");
        writer->AddColumn(Db2::Column(Attr::DbtId, Db2::Column::Primary));
        writer->AddColumn(Db2::Column(Attr::DbtInt));
        EXPECT_TRUE(writer->Open());
        writer->BeginRow();
        writer->SetString(Attr::DbtId, "a");
        writer->SetInt(Attr::DbtInt, value);
        writer->EndRow();
        return writer;
    }

    Ptr<Db2::Database> db;
    std::string before;
};

bool
Contains(const nString& text, const char* part)
{
    return -1 != text.FindStringIndex(part);
}
} // namespace

TEST_F(FullDatabaseTest, CommandReportsAFullDatabaseAsAFailureWithItsReason)
{
    Ptr<Db2::Command> cmd = Db2::DbFactory::Instance()->CreateCommand();
    ASSERT_TRUE(cmd->Compile(this->db, "INSERT INTO \"Old\" VALUES (?, ?)"));
    const std::string bytes(20000, 'x');
    cmd->BindString(0, "big");
    cmd->BindBlob(1, Util::Blob(bytes.data(), (SizeT)bytes.size()));
    this->SetFull(true);
    EXPECT_FALSE(cmd->Execute());
    EXPECT_STREQ(cmd->GetError().Get(), FullReason);
    EXPECT_EQ(this->Dump(), this->before);

    // the statement was reset: it runs again once there is room
    this->SetFull(false);
    ASSERT_TRUE(cmd->Execute()) << cmd->GetError().Get();
    EXPECT_NE(this->Dump(), this->before);
}

struct FullWriterCase
{
    const char* name;
    /// the table written: a new one, or "Old" with a column it lacks
    const char* table;
    /// the table and its columns in the file after the write that had room
    const char* stored;
    /// a row the write stored
    const char* row;
};

void
PrintTo(const FullWriterCase& c, std::ostream* os)
{
    *os << c.name;
}

class FullWriterTest : public FullDatabaseTest, public testing::WithParamInterface<FullWriterCase>
{
};

TEST_P(FullWriterTest, RefusedWriteLeavesTheFileAsItWasAndTheSameWriteSucceedsWithRoom)
{
    const FullWriterCase& c = GetParam();
    this->SetFull(true);
    Ptr<Db2::Writer> writer = this->BigRowsWriter(c.table, 4);
    EXPECT_FALSE(writer->Close());
    EXPECT_TRUE(Contains(this->db->GetError(), FullReason)) << this->db->GetError().Get();
    EXPECT_TRUE(Contains(this->db->GetError(), c.table)) << this->db->GetError().Get();
    EXPECT_FALSE(this->db->IsTransactionFailed());
    EXPECT_EQ(this->Dump(), this->before);

    // the table list and its columns match the file again, so the next write creates what is missing
    this->SetFull(false);
    writer = this->BigRowsWriter(c.table, 4);
    ASSERT_TRUE(writer->Close()) << this->db->GetError().Get();
    const std::string after = this->Dump();
    EXPECT_NE(after.find(c.stored), std::string::npos) << after;
    EXPECT_NE(after.find(c.row), std::string::npos) << after;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FullWriterTest,
    // a writer of fewer columns than the table updates the rows of its keys ("a" and "b" in "Old")
    testing::Values(FullWriterCase{ "NewTable", "New", "New ['DbtId', 'DbtBlob']", "('d', b'xxx" },
                    FullWriterCase{ "NewColumn", "Old", "Old ['DbtId', 'DbtInt', 'DbtBlob']", "('b', 2, b'xxx" }),
    testing::PrintToStringParamName());

TEST_F(FullDatabaseTest, RefusedDatasetCommitKeepsItsRowsForTheNextCommit)
{
    Ptr<Db2::Dataset> dataset = this->db->GetTableByName("Old")->CreateDataset();
    dataset->AddAllTableColumns();
    dataset->AddColumn(Attr::DbtBlob);
    // the query adds the new column to the file
    dataset->PerformQuery(false);
    const std::string queried = this->Dump();
    const Ptr<Db2::ValueTable>& values = dataset->Values();
    const std::string bytes(3000, 'y');
    for (const char* id : { "p", "q", "r" })
    {
        IndexT row = values->AddRow();
        values->SetString(Attr::DbtId, row, id);
        values->SetBlob(Attr::DbtBlob, row, Util::Blob(bytes.data(), (SizeT)bytes.size()));
    }
    this->SetFull(true);
    EXPECT_FALSE(dataset->CommitChanges(false));
    EXPECT_TRUE(Contains(this->db->GetError(), FullReason)) << this->db->GetError().Get();
    EXPECT_EQ(this->Dump(), queried);
    for (IndexT row = 2; row < 5; row++)
    {
        EXPECT_FALSE(values->IsRowStored(row)) << "row " << row;
    }

    // the rows are still new, so the next commit inserts them instead of updating rows the file lacks
    this->SetFull(false);
    ASSERT_TRUE(dataset->CommitChanges(false)) << this->db->GetError().Get();
    const std::string after = this->Dump();
    for (const char* row : { "('p', 0, b'yyy", "('q', 0, b'yyy", "('r', 0, b'yyy", "('a', 1, None)", "('b', 2, None)" })
    {
        EXPECT_NE(after.find(row), std::string::npos) << row << " in " << after;
    }
}

TEST_F(FullDatabaseTest, FailureInsideAnEnclosingTransactionRollsBackEverythingWrittenInIt)
{
    this->SetFull(true);
    this->db->BeginTransaction();
    // these fit: they succeed inside the transaction, which then fails
    EXPECT_TRUE(this->SmallWriter(100)->Close());
    this->db->DeleteTable("Drop");
    EXPECT_FALSE(this->db->HasTable("Drop"));
    EXPECT_FALSE(this->BigRowsWriter("New", 4)->Close());
    EXPECT_TRUE(this->db->IsTransactionFailed());
    // what follows a failure writes nothing and reports the failure
    EXPECT_FALSE(this->SmallWriter(200)->Close());
    EXPECT_FALSE(this->db->EndTransaction());
    EXPECT_TRUE(Contains(this->db->GetError(), FullReason)) << this->db->GetError().Get();
    EXPECT_TRUE(Contains(this->db->GetError(), "'New'")) << this->db->GetError().Get();
    EXPECT_EQ(this->Dump(), this->before);
    EXPECT_TRUE(this->db->HasTable("Drop"));
    EXPECT_FALSE(this->db->HasTable("New"));

    // a transaction with room commits all of it
    this->SetFull(false);
    this->db->BeginTransaction();
    EXPECT_TRUE(this->SmallWriter(300)->Close());
    this->db->DeleteTable("Drop");
    EXPECT_TRUE(this->BigRowsWriter("New", 1)->Close());
    ASSERT_TRUE(this->db->EndTransaction()) << this->db->GetError().Get();
    const std::string after = this->Dump();
    EXPECT_NE(after.find("Old ['DbtId', 'DbtInt'] [('a', 300), ('b', 2)]"), std::string::npos) << after;
    EXPECT_EQ(after.find("Drop"), std::string::npos) << after;
    EXPECT_NE(after.find("New ['DbtId', 'DbtBlob'] [('a', b'xxx"), std::string::npos) << after;
}
