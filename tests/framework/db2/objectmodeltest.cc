//------------------------------------------------------------------------------
//  tests/framework/db2/objectmodeltest.cc
//
//  The database object model above the back-end: table lists, columns,
//  datasets and filter token trees.
//------------------------------------------------------------------------------
#include "db2/database.h"
#include "db2/dataset.h"
#include "db2/dbfactory.h"
#include "db2/filterset.h"
#include "db2/table.h"
#include "db2/valuetable.h"
#include "dbtestfixture.h"
#include "testattrs.h"

namespace
{
// Exercises tables, columns, datasets and filters as objects, and checks which of their changes
// reach the SQLite file. The helper opens "model.db4" in the temporary folder of the running test,
// so the file starts out empty, and fills it with tables of the same three columns. The table list
// and dataset tests work on that database, while the column and filter tests need only the
// factory. Death checks run their statement in a child process, so the objects in the test itself
// stay as they were.
class ObjectModelTest : public DbTestFixture
{
protected:
    Ptr<Db2::Database> OpenWithTables(std::initializer_list<const char*> names)
    {
        Ptr<Db2::Database> db = Db2::DbFactory::Instance()->CreateDatabase();
        db->SetFilename("db:model.db4");
        db->SetAccessMode(Db2::Database::ReadWriteCreate);
        EXPECT_TRUE(db->Open());
        for (const char* name : names)
        {
            Ptr<Db2::Table> table = Db2::DbFactory::Instance()->CreateTable();
            table->SetName(name);
            table->AddColumn(Db2::Column(Attr::DbtId, Db2::Column::Primary));
            table->AddColumn(Db2::Column(Attr::DbtInt));
            table->AddColumn(Db2::Column(Attr::DbtFloat));
            // The name and columns are set first, so the table is complete when it joins the open
            // database.
            db->AddTable(table);
        }
        return db;
    }
};
} // namespace

TEST_F(ObjectModelTest, TableListKeepsOrderAcrossDeleteCloseAndReopen)
{
    Ptr<Db2::Database> db = this->OpenWithTables({ "One", "Two", "Three" });
    // Lookup respects case, although SQLite itself treats "one" and "One" as the same table.
    EXPECT_FALSE(db->HasTable("one"));
    EXPECT_DEATH(db->AddTable(db->GetTableByName("Two")), "!this->HasTable\\(table->GetName\\(\\)\\)");
    // Holding the pointer keeps the object alive after its removal from the list, so its
    // connection state can still be asked.
    Ptr<Db2::Table> first = db->GetTableByIndex(0);
    db->DeleteTable("One");
    EXPECT_FALSE(first->IsConnected());
    // Removing index 0 closes the gap: "Two" moves from 1 to 0 and "Three" from 2 to 1.
    ASSERT_EQ(db->GetNumTables(), 2);
    EXPECT_STREQ(db->GetTableByIndex(0)->GetName().Get(), "Two");
    EXPECT_STREQ(db->GetTableByIndex(1)->GetName().Get(), "Three");
    Ptr<Db2::Table> two = db->GetTableByIndex(0);
    db->Close();
    EXPECT_FALSE(two->IsConnected());

    // the stored tables stay; the dropped one is gone
    ASSERT_TRUE(db->Open());
    ASSERT_EQ(db->GetNumTables(), 2);
    EXPECT_STREQ(db->GetTableByIndex(0)->GetName().Get(), "Two");
    db->Close();
}

TEST_F(ObjectModelTest, ColumnsTrackPrimaryAndUncommittedState)
{
    Ptr<Db2::Table> table = Db2::DbFactory::Instance()->CreateTable();
    EXPECT_FALSE(table->HasUncommittedColumns());
    Db2::Column committed(Attr::DbtInt, Db2::Column::Primary);
    committed.SetCommitted(true);
    table->AddColumn(Db2::Column(Attr::DbtId));
    table->AddColumn(committed);
    EXPECT_FALSE(table->HasUncommittedColumns());
    table->AddColumn(Db2::Column(Attr::DbtFloat, Db2::Column::Primary));
    EXPECT_TRUE(table->HasUncommittedColumns());
    // Two primary columns were added, DbtInt and then DbtFloat; the later one is reported.
    EXPECT_EQ(table->GetPrimaryColumn().GetAttrId(), Attr::AttrId(Attr::DbtFloat));
    EXPECT_DEATH(table->AddColumn(Db2::Column(Attr::DbtInt)), "!this->Contains\\(kvp.Key\\(\\)\\)");
}

TEST_F(ObjectModelTest, DatasetAddsColumnsAndQueriesThemIntoTheTable)
{
    Ptr<Db2::Database> db = this->OpenWithTables({ "T" });
    Ptr<Db2::Dataset> dataset = db->GetTableByName("T")->CreateDataset();
    EXPECT_TRUE(dataset->Filter()->IsEmpty());
    EXPECT_EQ(dataset->Values()->GetNumColumns(), 0);
    dataset->AddAllTableColumns();
    ASSERT_EQ(dataset->Values()->GetNumColumns(), 3);
    // The columns keep the table's order, so index 2 is the third one added by the helper.
    EXPECT_EQ(dataset->Values()->GetColumnId(2), Attr::AttrId(Attr::DbtFloat));
    EXPECT_TRUE(dataset->Values()->GetNewColumns().IsEmpty());

    // a column the table lacks is added to the stored table by the query
    dataset->AddColumn(Attr::DbtBool);
    dataset->PerformQuery();
    EXPECT_TRUE(db->GetTableByName("T")->HasColumn(Attr::DbtBool));
    EXPECT_FALSE(db->GetTableByName("T")->HasUncommittedColumns());
    dataset = 0;
    db->Close();
    // Python reads the stored layout after the close, so this doesn't depend on the table object's
    // own column list. Field 1 of a table_info row is the column name.
    EXPECT_NE(this->Python("print([r[1] for r in sqlite3.connect(\"model.db4\").execute('PRAGMA table_info(\"T\")')])\n")
                  .find("DbtBool"),
              std::string::npos);
}

TEST_F(ObjectModelTest, MalformedBlocksFailTheAssertions)
{
    Ptr<Db2::FilterSet> filter = Db2::DbFactory::Instance()->CreateFilterSet();
    // No block was begun, so there is no parent token to return to.
    EXPECT_DEATH(filter->EndBlock(), "this->curToken->HasParent\\(\\)");
    filter->BeginBlock();
    filter->AddEqualCheck(Attr::Attribute(Attr::DbtInt, 1));
    filter->AddAnd();
    // The block now holds the check followed by a dangling And, which has no right-hand side to
    // join.
    EXPECT_DEATH(filter->EndBlock(), "this->curToken->Back\\(\\).Value\\(\\).GetType\\(\\) != Token::And");
    // The block is still open here, and clearing must drop it together with the collected compare
    // values.
    filter->Clear();
    EXPECT_TRUE(filter->IsEmpty());
    EXPECT_TRUE(filter->GetCompareValues().IsEmpty());
    EXPECT_DEATH(filter->AsSqlWhere(), "!this->IsEmpty\\(\\)");
}
