//------------------------------------------------------------------------------
//  tests/framework/db2/sqlite3tabletest.cc
//
//  Tables created, written, filtered and read back, cross-checked with
//  Python's sqlite3 module.
//------------------------------------------------------------------------------
#include "attr/attribute.h"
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
// Runs the Db2 classes against a real game.db4 and compares what they leave there with text
// printed by a second, independent connection from a Python script. A test starts from a table
// built by AddThings or by Python, then works on a Dataset, whose ValueTable holds the rows in
// memory. Edits stay in memory until CommitChanges or CommitDeletedRows writes them, and so the
// file is dumped after a commit. Each test releases its dataset before it closes the database.
class Sqlite3TableTest : public DbTestFixture
{
protected:
    // ReadWriteCreate lets the same call make a new file or reopen an existing one. A failed open
    // is reported with the database's error text but does not stop the test, and the database is
    // returned either way.
    Ptr<Db2::Database> Open(const char* file = "db:game.db4")
    {
        Ptr<Db2::Database> db = Db2::DbFactory::Instance()->CreateDatabase();
        db->SetFilename(file);
        db->SetAccessMode(Db2::Database::ReadWriteCreate);
        EXPECT_TRUE(db->Open()) << db->GetError().Get();
        return db;
    }

    /// a new table "Things" with a column of every type
    static void AddThings(const Ptr<Db2::Database>& db, const nString& tableName)
    {
        Ptr<Db2::Table> table = Db2::DbFactory::Instance()->CreateTable();
        table->SetName(tableName);
        // The two special columns come back in the first test as the key flag 1 on DbtId and as
        // the index Things_DbtInt.
        table->AddColumn(Db2::Column(Attr::DbtId, Db2::Column::Primary));
        table->AddColumn(Db2::Column(Attr::DbtInt, Db2::Column::Indexed));
        // The order of this list is the column order in the file. The Python script reads by
        // position, so DbtVector3 must stay at r[4] and DbtGuid at r[8].
        for (const Attr::AttrId& id : { Attr::AttrId(Attr::DbtFloat), Attr::AttrId(Attr::DbtBool),
                                        Attr::AttrId(Attr::DbtVector3), Attr::AttrId(Attr::DbtVector4),
                                        Attr::AttrId(Attr::DbtMatrix), Attr::AttrId(Attr::DbtBlob),
                                        Attr::AttrId(Attr::DbtGuid) })
        {
            table->AddColumn(Db2::Column(id));
        }
        // The table is handed over only after its columns are complete.
        db->AddTable(table);
    }

    /// rows (id, int, float) into a table of those three columns made by Python
    void MakeRows(const std::string& rows)
    {
        // The rows argument is Python source pasted into the script, so a list literal and a
        // comprehension both work. The commit is needed because Python's sqlite3 module opens a
        // transaction before an INSERT and drops it if the connection ends without one.
        this->Python("c = sqlite3.connect(\"game.db4\")\n"
                     "c.execute('CREATE TABLE \"Rows\" (\"DbtId\" TEXT PRIMARY KEY, \"DbtInt\" INTEGER, \"DbtFloat\" REAL)')\n"
                     "c.executemany('INSERT INTO \"Rows\" VALUES (?, ?, ?)', " + rows + ")\nc.commit()\n");
    }

    std::string DumpRows()
    {
        // SQL promises no row order without ORDER BY, so the tuples are sorted, first by DbtId, to
        // give one comparable text.
        return this->Python("c = sqlite3.connect(\"game.db4\")\n"
                            "print(sorted(c.execute('SELECT * FROM \"Rows\"').fetchall()))\n");
    }
};

matrix44
SomeMatrix()
{
    matrix44 m;
    for (int i = 0; i < 16; i++)
    {
        // Sixteen different values expose swapped rows and columns: i = 6 puts 6.5 into m[1][2],
        // and i = 15 puts 15.5 into the last element. Halves are exact in a float, so they can be
        // compared without tolerance.
        m.m[i / 4][i % 4] = (float)i + 0.5f;
    }
    return m;
}
} // namespace

// Writes one full row and one nearly empty row, checks schema and bytes from Python, then reopens
// the database so that the values read back come from the file and not from the first dataset.
TEST_F(Sqlite3TableTest, NewTableStoresEveryValueTypeAndReadsItBack)
{
    Ptr<Db2::Database> db = this->Open();
    AddThings(db, "Things");
    nGuid guid = nGuid::FromString("6ba7b810-9dad-11d1-80b4-00c04fd430c8");
    const unsigned char bytes[] = { 0, 1, 2, 255 };
    {
        // The block ends the dataset's life before the database is closed below.
        Ptr<Db2::Dataset> dataset = db->GetTableByName("Things")->CreateDataset();
        dataset->AddAllTableColumns();
        Db2::ValueTable* vt = dataset->Values().get();
        IndexT row = vt->AddRow();
        vt->SetString(Attr::DbtId, row, "first");
        vt->SetInt(Attr::DbtInt, row, -7);
        vt->SetFloat(Attr::DbtFloat, row, 1.25f);
        vt->SetBool(Attr::DbtBool, row, true);
        vt->SetVector3(Attr::DbtVector3, row, vector3(1, 2, 3));
        vt->SetVector4(Attr::DbtVector4, row, vector4(4, 5, 6, 7));
        vt->SetMatrix44(Attr::DbtMatrix, row, SomeMatrix());
        vt->SetBlob(Attr::DbtBlob, row, Util::Blob(bytes, sizeof(bytes)));
        vt->SetGuid(Attr::DbtGuid, row, guid);
        // a second row with an empty blob must not inherit the first row's blob
        row = vt->AddRow();
        // Only the key is set here; the script expects the type of this row's DbtBlob to be null.
        vt->SetString(Attr::DbtId, row, "second");
        dataset->CommitChanges();
    }
    db->Close();

    // SQLite adds its own index for a TEXT primary key, named with the prefix sqlite_, so the
    // script filters those out. struct.unpack raises an error unless the blob has exactly the
    // length of its format, so "<3f" also proves 12 bytes and "<16f" 64. The bytes 0, 1, 2, 255
    // print as 000102ff.
    EXPECT_EQ(this->Python(R"PY(
c = sqlite3.connect("game.db4")
print([(r[1], r[2], r[5]) for r in c.execute('PRAGMA table_info("Things")')])
print([r[1] for r in c.execute('PRAGMA index_list("Things")') if not r[1].startswith("sqlite_")])
r = c.execute('SELECT * FROM "Things" WHERE "DbtId" = ?', ("first",)).fetchone()
print(r[0], r[1], r[2], r[3], struct.unpack("<3f", r[4]), struct.unpack("<4f", r[5]), struct.unpack("<16f", r[6])[15], r[7].hex(), len(r[8]))
print(c.execute('SELECT typeof("DbtBlob") FROM "Things" WHERE "DbtId" = ?', ("second",)).fetchone()[0])
)PY"),
              "[('DbtId', 'TEXT', 1), ('DbtInt', 'INTEGER', 0), ('DbtFloat', 'REAL', 0), ('DbtBool', 'INTEGER', 0), "
              "('DbtVector3', 'BLOB', 0), ('DbtVector4', 'BLOB', 0), ('DbtMatrix', 'BLOB', 0), ('DbtBlob', 'BLOB', 0), "
              "('DbtGuid', 'BLOB', 0)]\n"
              "['Things_DbtInt']\n"
              "first -7 1.25 1 (1.0, 2.0, 3.0) (4.0, 5.0, 6.0, 7.0) 15.5 000102ff 16\n"
              "null\n");

    db = this->Open();
    Ptr<Db2::Dataset> dataset = db->GetTableByName("Things")->CreateDataset();
    dataset->AddAllTableColumns();
    // The filter leaves out the row "second", so the expected row is the only one and has index 0.
    dataset->Filter()->AddEqualCheck(Attr::Attribute(Attr::DbtId, nString("first")));
    dataset->PerformQuery();
    Db2::ValueTable* vt = dataset->Values().get();
    ASSERT_EQ(vt->GetNumRows(), 1);
    EXPECT_EQ(vt->GetInt(Attr::DbtInt, 0), -7);
    EXPECT_EQ(vt->GetFloat(Attr::DbtFloat, 0), 1.25f);
    EXPECT_TRUE(vt->GetBool(Attr::DbtBool, 0));
    EXPECT_TRUE(vt->GetVector3(Attr::DbtVector3, 0).IsEqual(vector3(1, 2, 3), 0.0f));
    EXPECT_EQ(vt->GetVector4(Attr::DbtVector4, 0).w, 7.0f);
    const matrix44 expectedMatrix = SomeMatrix();
    // A byte comparison of the matrix demands that all sixteen floats survive unchanged, with no
    // rounding.
    EXPECT_EQ(0, memcmp(&vt->GetMatrix44(Attr::DbtMatrix, 0), &expectedMatrix, sizeof(matrix44)));
    EXPECT_EQ(vt->GetBlob(Attr::DbtBlob, 0), Util::Blob(bytes, sizeof(bytes)));
    EXPECT_STREQ(vt->GetGuid(Attr::DbtGuid, 0).AsString().Get(), guid.AsString().Get());
    // Rows filled in by a query count as stored and not as changes, or the next commit would write
    // them again.
    EXPECT_FALSE(vt->IsModified());
    dataset = 0;
    db->Close();
}

// Mixes an update, a delete, an insert and a row that is added and deleted again in one commit, so
// the result also shows that these do not disturb each other.
TEST_F(Sqlite3TableTest, CommitWritesNewModifiedAndDeletedRows)
{
    this->MakeRows("[(\"a\", 1, 1.0), (\"b\", 2, 2.0), (\"c\", 3, 3.0)]");
    Ptr<Db2::Database> db = this->Open();
    Ptr<Db2::Dataset> dataset = db->GetTableByName("Rows")->CreateDataset();
    dataset->AddAllTableColumns();
    dataset->PerformQuery();
    Db2::ValueTable* vt = dataset->Values().get();
    ASSERT_EQ(vt->GetNumRows(), 3);
    IndexT a = vt->FindRowIndexByAttr(Attr::Attribute(Attr::DbtId, nString("a")));
    IndexT b = vt->FindRowIndexByAttr(Attr::Attribute(Attr::DbtId, nString("b")));
    vt->SetInt(Attr::DbtInt, a, 10);
    // The row is only marked here; it leaves the file with the commit.
    vt->DeleteRow(b);
    IndexT n = vt->AddRow();
    vt->SetString(Attr::DbtId, n, "n");
    vt->SetInt(Attr::DbtInt, n, 4);
    // added and deleted before the commit, with the key of a stored row: the stored row stays
    IndexT ghost = vt->AddRow();
    vt->SetString(Attr::DbtId, ghost, "c");
    vt->DeleteRow(ghost);
    dataset->CommitChanges();
    EXPECT_FALSE(vt->IsModified());
    // Row b is gone and c is untouched. Row n never got a DbtFloat, so its default 0.0 is stored.
    EXPECT_EQ(this->DumpRows(), "[('a', 10, 1.0), ('c', 3, 3.0), ('n', 4, 0.0)]\n");

    // a second commit without changes writes nothing
    dataset->CommitChanges();
    EXPECT_EQ(this->DumpRows(), "[('a', 10, 1.0), ('c', 3, 3.0), ('n', 4, 0.0)]\n");
    dataset = 0;
    db->Close();
}

// Covers rows whose new flag and presence in the file disagree: n is flagged new but stored, the
// ghost row is flagged new and was never stored.
TEST_F(Sqlite3TableTest, DeletePassRemovesEveryStoredRowAndOnlyThose)
{
    // ten rows fill the value table, so the row added next moves the rows to a larger buffer
    this->MakeRows("[(\"r%d\" % i, i, 1.0) for i in range(10)]");
    Ptr<Db2::Database> db = this->Open();
    Ptr<Db2::Dataset> dataset = db->GetTableByName("Rows")->CreateDataset();
    dataset->AddAllTableColumns();
    dataset->PerformQuery();
    Db2::ValueTable* vt = dataset->Values().get();
    // The buffer must be exactly full here. With spare rows the next AddRow would not have to move
    // anything and the test would miss that case.
    ASSERT_EQ(vt->GetNumAllocatedRows(), 10);
    IndexT n = vt->AddRow();
    vt->SetString(Attr::DbtId, n, "n");
    // a commit that keeps the new flags, as saving the game does
    dataset->CommitChanges(false);
    // From here on the new flag no longer means that the row is absent from the file.
    ASSERT_TRUE(vt->IsRowNew(n));
    // Prints the keys alone, sorted; n comes before r, and the single digits keep r0 to r9 in
    // order.
    auto ids = [this]() {
        return this->Python("c = sqlite3.connect(\"game.db4\")\n"
                            "print(\" \".join(sorted(r[0] for r in c.execute('SELECT \"DbtId\" FROM \"Rows\"'))))\n");
    };
    EXPECT_EQ(ids(), "n r0 r1 r2 r3 r4 r5 r6 r7 r8 r9\n");

    // the stored rows go, the read one and the committed new one; a row added and deleted since,
    // with the key of a stored row, deletes nothing
    vt->DeleteRow(vt->FindRowIndexByAttr(Attr::Attribute(Attr::DbtId, nString("r9"))));
    // The test relies on n still naming its row after r9 was deleted. A delete pass that skipped
    // rows flagged new would leave this one in the file.
    vt->DeleteRow(n);
    IndexT ghost = vt->AddRow();
    vt->SetString(Attr::DbtId, ghost, "r1");
    vt->DeleteRow(ghost);
    // Runs the delete pass alone, without writing new or modified rows.
    dataset->CommitDeletedRows();
    EXPECT_EQ(ids(), "r0 r1 r2 r3 r4 r5 r6 r7 r8\n");
    // A full commit afterwards must neither bring a deleted row back nor remove r1.
    dataset->CommitChanges(false);
    EXPECT_EQ(ids(), "r0 r1 r2 r3 r4 r5 r6 r7 r8\n");
    dataset = 0;
    db->Close();
}

// Commits the same two rows twice, once in a table with a primary key and once in a table without.
TEST_F(Sqlite3TableTest, CommitsKeepingTheNewFlagsStoreANewRowOnceWithItsLatestValues)
{
    // a plain primary key refuses a second insert of the row; without a key it would be stored twice
    struct KeyCase { const char* table; const char* idType; const char* expected; };
    // With a key the second commit updates both rows, a to 10 and n to 5. Without one there is
    // nothing to address a stored row by, so a stays 1 and n keeps the 4 of its first insert. Both
    // cases may use the same file, hence the two table names.
    for (const KeyCase& c : { KeyCase{ "Rows", "TEXT PRIMARY KEY", "[('a', 10, 1.0), ('n', 5, 0.0)]\n" },
                              KeyCase{ "Loose", "TEXT", "[('a', 1, 1.0), ('n', 4, 0.0)]\n" } })
    {
        // Adds the table name to a failure message, which would otherwise not tell the two passes
        // apart.
        SCOPED_TRACE(c.table);
        const std::string table = c.table;
        this->Python("c = sqlite3.connect(\"game.db4\")\n"
                     "c.execute('CREATE TABLE \"" + table + "\" (\"DbtId\" " + c.idType +
                     ", \"DbtInt\" INTEGER, \"DbtFloat\" REAL)')\n"
                     "c.execute('INSERT INTO \"" + table + "\" VALUES (\"a\", 1, 1.0)')\nc.commit()\n");
        // Opened only after Python has created the table, so that GetTableByName can find it.
        Ptr<Db2::Database> db = this->Open();
        Ptr<Db2::Dataset> dataset = db->GetTableByName(table.c_str())->CreateDataset();
        dataset->AddAllTableColumns();
        dataset->PerformQuery();
        Db2::ValueTable* vt = dataset->Values().get();
        IndexT n = vt->AddRow();
        vt->SetString(Attr::DbtId, n, "n");
        vt->SetInt(Attr::DbtInt, n, 4);
        // Passing false keeps n flagged as new although it is now stored, which is the state the
        // second commit has to cope with.
        dataset->CommitChanges(false);
        // the new row changes after it was stored; without a key only new rows are written
        vt->SetInt(Attr::DbtInt, n, 5);
        vt->SetInt(Attr::DbtInt, vt->FindRowIndexByAttr(Attr::Attribute(Attr::DbtId, nString("a"))), 10);
        dataset->CommitChanges(false);
        EXPECT_EQ(this->Python("c = sqlite3.connect(\"game.db4\")\n"
                               "print(sorted(c.execute('SELECT * FROM \"" + table + "\"').fetchall()))\n"),
                  c.expected);
        dataset = 0;
        db->Close();
    }
}

TEST_F(Sqlite3TableTest, QueryReturnsOnlyRowsPassingTheFilter)
{
    this->MakeRows("[(\"a\", 1, 3.0), (\"b\", 1, 1.0), (\"c\", 1, 5.0), (\"d\", 2, 9.0), (\"e\", 1, 0.5)]");
    Ptr<Db2::Database> db = this->Open();
    Ptr<Db2::Dataset> dataset = db->GetTableByName("Rows")->CreateDataset();
    // Only DbtId is read, while the filter below tests DbtInt and DbtFloat, so filter columns need
    // not be part of the dataset.
    dataset->AddColumn(Attr::DbtId);
    // DbtInt == 1 AND (DbtFloat > 2 OR NOT DbtId == "b")
    Db2::FilterSet* filter = dataset->Filter().get();
    filter->AddEqualCheck(Attr::Attribute(Attr::DbtInt, 1));
    filter->AddAnd();
    // The block stands for the brackets. Without it AND would bind tighter than OR, and row d,
    // with DbtInt 2, would pass because it is not b.
    filter->BeginBlock();
    filter->AddGreaterCheck(Attr::Attribute(Attr::DbtFloat, 2.0f));
    filter->AddOr();
    filter->AddNot();
    filter->AddEqualCheck(Attr::Attribute(Attr::DbtId, nString("b")));
    filter->EndBlock();
    dataset->PerformQuery();
    Db2::ValueTable* vt = dataset->Values().get();
    std::string ids;
    for (IndexT i = 0; i < vt->GetNumRows(); i++)
    {
        ids += vt->GetString(Attr::DbtId, i).Get();
    }
    // Rows a and c pass by DbtFloat, 3 and 5. Row e has 0.5 but passes as not being b; b fails
    // both halves and d fails DbtInt == 1.
    EXPECT_EQ(ids, "ace");
    // Running the query takes over the filter's changes and clears its dirty flag.
    EXPECT_FALSE(filter->IsDirty());

    // appending keeps the rows read before
    dataset->PerformQuery(true);
    // The same three rows are read again and added without merging duplicates, 3 + 3 = 6.
    EXPECT_EQ(vt->GetNumRows(), 6);
    dataset = 0;
    db->Close();
}

TEST_F(Sqlite3TableTest, HostileTableNamesStayNames)
{
    // Holds both kinds of quote, a statement that drops Rows and the start of an SQL comment. Any
    // statement that pasted it in unescaped would fail or remove the table made below.
    const nString name("we\"ird'); DROP TABLE \"Rows\"; --");
    this->MakeRows("[(\"a\", 1, 1.0)]");
    Ptr<Db2::Database> db = this->Open();
    // Creating the table also creates an index whose name contains the table name, so the name is
    // used in two places.
    AddThings(db, name);
    {
        Ptr<Db2::Dataset> dataset = db->GetTableByName(name)->CreateDataset();
        dataset->AddAllTableColumns();
        IndexT row = dataset->Values()->AddRow();
        dataset->Values()->SetString(Attr::DbtId, row, "x");
        dataset->CommitChanges();
        // Insert and delete are committed separately, so each kind of statement is run with this
        // name.
        dataset->Values()->DeleteRow(row);
        dataset->CommitChanges();
    }
    db->Close();
    // Python prints a string that contains both quote kinds in single quotes and escapes the inner
    // one, which explains the backslash in the expected text.
    EXPECT_EQ(this->Python(R"PY(
c = sqlite3.connect("game.db4")
print(sorted(r[0] for r in c.execute("SELECT name FROM sqlite_master WHERE type = 'table'")))
)PY"),
              "['Rows', 'we\"ird\\'); DROP TABLE \"Rows\"; --']\n");

    db = this->Open();
    ASSERT_TRUE(db->HasTable(name));
    // The column type now comes from the schema in the file, so the index must be found again
    // under the awkward name.
    EXPECT_EQ(db->GetTableByName(name)->GetColumn(Attr::DbtInt).GetType(), Db2::Column::Indexed);
    db->DeleteTable(name);
    EXPECT_FALSE(db->HasTable(name));
    db->Close();
    // Dropping the oddly named table must leave Rows and its content alone.
    EXPECT_NE(this->DumpRows().find("'a'"), std::string::npos);
}
