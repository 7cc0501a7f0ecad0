//------------------------------------------------------------------------------
//  tests/framework/db2/damageddatabasetest.cc
//
//  Database files that cannot be read: cut short, overwritten with random
//  bytes or no database at all. Opening them fails with SQLite's own text,
//  which the database server returns with the file's name instead of an
//  assertion. Values of another type than their attribute's convert as
//  SQLite converts them, and a value that does not convert leaves the
//  attribute's default with one warning.
//------------------------------------------------------------------------------
#include "../application/warningcapture.h"
#include "db2/dataset.h"
#include "db2/dbfactory.h"
#include "db2/dbserver.h"
#include "db2/table.h"
#include "db2/valuetable.h"
#include "dbtestfixture.h"
#include "testattrs.h"

#include <random>

namespace
{
struct DamageCase
{
    const char* name;
    /// Python that damages "static.db4" (its size is in `size`)
    const char* damage;
    /// what SQLite says about the damaged file
    const char* reason;
};

void
PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedDatabaseTest : public DbTestFixture, public testing::WithParamInterface<DamageCase>
{
protected:
    /// a static database of several pages, then damaged by the case's script
    void MakeDamagedDb(const char* damage)
    {
        this->Python(std::string(R"PY(
c = sqlite3.connect("static.db4")
c.execute('CREATE TABLE "A" ("DbtId" TEXT PRIMARY KEY, "DbtInt" INTEGER)')
c.executemany('INSERT INTO "A" VALUES (?, ?)', [("row%d" % i + "x" * 200, i) for i in range(400)])
c.execute('CREATE TABLE "_Categories" ("DbtId" TEXT PRIMARY KEY)')
c.commit()
c.close()
size = os.path.getsize("static.db4")
)PY") + damage + "\n");
    }

    Ptr<Db2::Database> Open(const char* file)
    {
        Ptr<Db2::Database> db = Db2::DbFactory::Instance()->CreateDatabase();
        db->SetFilename(file);
        db->SetAccessMode(Db2::Database::ReadOnly);
        db->SetIgnoreUnknownColumns(true);
        return db;
    }
};
} // namespace

TEST_P(DamagedDatabaseTest, OpenFailsWithSqliteTextAndTheServerRefusesItNamingTheFile)
{
    const DamageCase& c = GetParam();
    this->MakeDamagedDb(c.damage);
    Ptr<Db2::Database> db = this->Open("db:static.db4");
    EXPECT_FALSE(db->Open());
    EXPECT_FALSE(db->IsOpen());
    EXPECT_NE(db->GetError().FindStringIndex(c.reason), -1) << db->GetError().Get();

    // the server brings its own factory
    db = 0;
    this->factory = 0;
    Ptr<Db2::DbServer> server = Db2::DbServer::Create();
    EXPECT_FALSE(server->OpenStaticDatabase("db:static.db4"));
    EXPECT_FALSE(server->IsStaticDatabaseOpen());
    EXPECT_STREQ(server->GetError().GetFileName().Get(), "db:static.db4");
    EXPECT_NE(server->GetError().GetReason().FindStringIndex(c.reason), -1) << server->GetError().GetReason().Get();
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedDatabaseTest,
    testing::Values(
        DamageCase{ "CutInTheHeader", "os.truncate('static.db4', 50)", "malformed" },
        DamageCase{ "CutAfterTheFirstPage", "os.truncate('static.db4', 4096)", "malformed" },
        DamageCase{ "CutInHalf", "os.truncate('static.db4', size // 2)", "malformed" },
        DamageCase{ "RandomBytes", "import random\nrandom.seed(7)\nopen('static.db4', 'wb').write(random.randbytes(size))",
                    "file is not a database" },
        DamageCase{ "PagesOverwritten",
                    "import random\nrandom.seed(3)\nf = open('static.db4', 'r+b')\nf.seek(4096)\n"
                    "f.write(random.randbytes(size - 8192))",
                    "malformed" },
        DamageCase{ "TextFile", "open('static.db4', 'w').write('FullSc = 0\\n' * 20)", "file is not a database" }),
    testing::PrintToStringParamName());

TEST_F(DbTestFixture, ValuesOfAnotherTypeConvertAsSqliteConvertsThem)
{
    // a spreadsheet import: numbers in TEXT and untyped columns, a NUMERIC column storing 2.0 as INTEGER 2
    this->Python(R"PY(
c = sqlite3.connect("mixed.db4")
c.execute('CREATE TABLE "T" ("DbtId" TEXT PRIMARY KEY, "DbtInt" TEXT, "DbtFloat" NUMERIC, "DbtBool")')
rows = [("text", "12", "1.5", "1"), ("int", 7, 2.0, 1), ("real", 3.75, 4, 0), ("bad", "abc", "x1", "yes"),
        ("blob", b"\x01\x02", b"\x03", b"\x04")]
c.executemany('INSERT INTO "T" VALUES (?, ?, ?, ?)', [(r[0], r[1], r[2], r[3]) for r in rows])
c.commit()
)PY");
    Ptr<Db2::Database> db = Db2::DbFactory::Instance()->CreateDatabase();
    db->SetFilename("db:mixed.db4");
    db->SetIgnoreUnknownColumns(true);
    ASSERT_TRUE(db->Open()) << db->GetError().Get();
    Ptr<Db2::Dataset> dataset = db->GetTableByName("T")->CreateDataset();
    dataset->AddAllTableColumns();
    std::string warnings;
    {
        WarningCapture capture;
        dataset->PerformQuery(false);
        warnings = capture.Text();
    }
    const Ptr<Db2::ValueTable>& values = dataset->Values();
    ASSERT_EQ(values->GetNumRows(), 5);
    const IndexT intCol = values->GetColumnIndex(Attr::DbtInt);
    const IndexT floatCol = values->GetColumnIndex(Attr::DbtFloat);
    const IndexT boolCol = values->GetColumnIndex(Attr::DbtBool);
    const struct
    {
        int intValue;
        float floatValue;
        bool boolValue;
    } expected[] = { { 12, 1.5f, true }, { 7, 2.0f, true }, { 3, 4.0f, false }, { 0, 0.0f, false }, { 0, 0.0f, false } };
    for (IndexT row = 0; row < 5; row++)
    {
        EXPECT_EQ(values->GetInt(intCol, row), expected[row].intValue) << "row " << row;
        EXPECT_FLOAT_EQ(values->GetFloat(floatCol, row), expected[row].floatValue) << "row " << row;
        EXPECT_EQ(values->GetBool(boolCol, row), expected[row].boolValue) << "row " << row;
    }
    // one warning a column, at the first value that does not convert
    for (const char* text : { "table 'T', column 'DbtInt', row 3: 'abc' is no integer value",
                              "table 'T', column 'DbtFloat', row 3: 'x1' is no float value",
                              "table 'T', column 'DbtBool', row 3: 'yes' is no bool value" })
    {
        EXPECT_NE(warnings.find(text), std::string::npos) << text << " in " << warnings;
    }
    EXPECT_EQ(warnings.find("row 4"), std::string::npos) << warnings;
    db->Close();
}
