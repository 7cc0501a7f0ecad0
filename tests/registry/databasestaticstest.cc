//------------------------------------------------------------------------------
//  tests/registry/databasestaticstest.cc
//
//  Statics of the database and foundation units after start-up: the list of
//  records with instances reserves its block at once, and the SQLite units
//  build their statements from fragments of exact spacing, seen as the text
//  SQLite is handed. Only the program's own attribute ids are used, so the
//  registries stay as the program leaves them.
//------------------------------------------------------------------------------
#include "attr/attribute.h"
#include "db2/database.h"
#include "db2/dataset.h"
#include "db2/dbfactory.h"
#include "db2/filterset.h"
#include "db2/sqlite3database.h"
#include "db2/table.h"
#include "db2/valuetable.h"
#include "foundation/rtti.h"
#include "framework/db2/dbtestfixture.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
/// the text of every statement SQLite runs, as it was prepared
int
RecordStatement(unsigned, void* context, void* stmt, void*)
{
    static_cast<std::vector<std::string>*>(context)->push_back(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)));
    return 0;
}

class DatabaseStaticsTest : public DbTestFixture
{
protected:
    void SetUp() override
    {
        DbTestFixture::SetUp();
        this->db = Db2::DbFactory::Instance()->CreateDatabase();
        this->db->SetFilename("db:statics.db4");
        this->db->SetAccessMode(Db2::Database::ReadWriteCreate);
        ASSERT_TRUE(this->db->Open()) << this->db->GetError().Get();
        sqlite3* handle = static_cast<Db2::Sqlite3Database*>(this->db.get())->GetSqliteHandle();
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, RecordStatement, &this->statements);
    }

    void TearDown() override
    {
        this->dataset = 0;
        if (this->layout.isvalid())
        {
            this->layout->Disconnect(false);
            this->layout = 0;
        }
        this->db->Close();
        this->db = 0;
        DbTestFixture::TearDown();
    }

    /// a table "T" keyed by name with an indexed column and a column of each SQL type word
    void CreateTable()
    {
        Ptr<Db2::Table> table = Db2::DbFactory::Instance()->CreateTable();
        table->SetName("T");
        table->AddColumn(Db2::Column(Attr::AttrId("name"), Db2::Column::Primary));
        table->AddColumn(Db2::Column(Attr::AttrId("cid"), Db2::Column::Indexed));
        for (const char* column : { "FogHeight", "pk", "dflt_value" })
        {
            table->AddColumn(Db2::Column(Attr::AttrId(column)));
        }
        this->db->AddTable(table);
        this->dataset = table->CreateDataset();
        this->dataset->AddAllTableColumns();
    }

    /// add rows named a and b and store them
    void InsertRows()
    {
        Db2::ValueTable* vt = this->dataset->Values().get();
        for (const char* name : { "a", "b" })
        {
            vt->SetString(vt->GetColumnIndex(Attr::AttrId("name")), vt->AddRow(), name);
        }
        this->dataset->CommitChanges();
    }

    /// change a stored row
    void UpdateRow()
    {
        Db2::ValueTable* vt = this->dataset->Values().get();
        vt->SetInt(vt->GetColumnIndex(Attr::AttrId("cid")), 0, 7);
        this->dataset->CommitChanges();
    }

    /// delete a stored row
    void DeleteRow()
    {
        this->dataset->Values()->DeleteRow(1);
        this->dataset->CommitChanges();
    }

    /// connect a second table object to the stored table: its layout is read from SQLite's own result tables
    void ReadLayout()
    {
        this->layout = Db2::DbFactory::Instance()->CreateTable();
        this->layout->SetName("T");
        this->layout->Connect(this->db, Db2::Table::AssumeExists, false);
    }

    /// a query of one column through a filter using every bracket, logical word and comparison it can hold
    void QueryWithFilter()
    {
        Ptr<Db2::Dataset> query = this->db->GetTableByName("T")->CreateDataset();
        query->AddColumn(Attr::AttrId("name"));
        Db2::FilterSet* filter = query->Filter().get();
        filter->AddEqualCheck(Attr::Attribute(Attr::AttrId("cid"), 7));
        filter->AddAnd();
        filter->BeginBlock();
        filter->AddGreaterCheck(Attr::Attribute(Attr::AttrId("FogHeight"), 2.0f));
        filter->AddOr();
        filter->AddNot();
        filter->AddLessCheck(Attr::Attribute(Attr::AttrId("cid"), 3));
        filter->EndBlock();
        filter->AddOr();
        filter->AddGreaterOrEqualCheck(Attr::Attribute(Attr::AttrId("cid"), 1));
        filter->AddAnd();
        filter->AddLessOrEqualCheck(Attr::Attribute(Attr::AttrId("cid"), 9));
        query->PerformQuery();
    }

    /// a query of a dataset without columns
    void QueryEverything()
    {
        this->db->GetTableByName("T")->CreateDataset()->PerformQuery();
    }

    Ptr<Db2::Database> db;
    Ptr<Db2::Dataset> dataset;
    Ptr<Db2::Table> layout;
    std::vector<std::string> statements;
};
} // namespace

TEST(RttiArrayTest, ReservesItsBlockOfFiveHundredTwelveRecordsAtOnce)
{
    const Util::Array<Foundation::Rtti*>& records = Foundation::Rtti::GetRttiArray();
    ASSERT_LE(records.Size(), 512);
    EXPECT_EQ(records.Capacity(), 512);
}

TEST_F(DatabaseStaticsTest, StatementsAreBuiltFromExactlySpacedFragments)
{
    const struct
    {
        const char* what;
        std::function<void()> step;
        std::vector<std::string> statements;
    } cases[] = {
        { "create", [this] { this->CreateTable(); },
          { "CREATE TABLE \"T\" ( \"name\" TEXT PRIMARY KEY ON CONFLICT REPLACE,\"cid\" INTEGER,\"FogHeight\" REAL,"
            "\"pk\" INTEGER,\"dflt_value\" BLOB)",
            "CREATE INDEX \"T_cid\" ON \"T\" ( \"cid\" )" } },
        { "insert", [this] { this->InsertRows(); },
          { "INSERT INTO \"T\" (\"name\",\"cid\",\"FogHeight\",\"pk\",\"dflt_value\") VALUES (?,?,?,?,?)" } },
        { "update", [this] { this->UpdateRow(); },
          { "UPDATE \"T\" SET \"cid\"=?,\"FogHeight\"=?,\"pk\"=?,\"dflt_value\"=? WHERE \"name\"=?" } },
        { "delete", [this] { this->DeleteRow(); }, { "DELETE FROM \"T\" WHERE \"name\"=?" } },
        // every column of these results must name a registered attribute id
        { "layout", [this] { this->ReadLayout(); },
          { "PRAGMA table_info(\"T\")", "PRAGMA index_list(\"T\")", "PRAGMA index_info(\"T_cid\")" } },
        { "filtered query", [this] { this->QueryWithFilter(); },
          { "SELECT \"name\" FROM \"T\" WHERE \"cid\"==? AND  ( \"FogHeight\">? OR  NOT \"cid\"<? )  OR \"cid\">=? AND "
            "\"cid\"<=?" } },
        { "query of every column", [this] { this->QueryEverything(); }, { "SELECT * FROM \"T\"" } },
    };
    for (const auto& c : cases)
    {
        this->statements.clear();
        c.step();
        for (const std::string& statement : c.statements)
        {
            EXPECT_THAT(this->statements, testing::Contains(statement)) << c.what;
        }
    }
    // the layout read back names the primary and the indexed column
    EXPECT_EQ(this->layout->GetColumn(Attr::AttrId("name")).GetType(), Db2::Column::Primary);
    EXPECT_EQ(this->layout->GetColumn(Attr::AttrId("cid")).GetType(), Db2::Column::Indexed);
    EXPECT_EQ(this->layout->GetColumn(Attr::AttrId("pk")).GetType(), Db2::Column::Default);
}
