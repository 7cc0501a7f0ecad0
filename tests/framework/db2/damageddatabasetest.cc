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
#include "db2/checkedfiles.h"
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
// The name also becomes the test's suffix through PrintTo, so names must be unique and consist of
// letters, digits and underscores, as googletest demands.
struct DamageCase
{
    const char* name;
    /// Python that damages "static.db4" (its size is in `size`)
    const char* damage;
    /// what SQLite says about the damaged file
    const char* reason;
};

// PrintToStringParamName prints the parameter through this overload. Without it the name would be
// a dump of the struct's bytes, which is not a valid test name.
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
        // The 400 ids of more than 200 characters take over 80,000 bytes, so the table spreads
        // over many pages and every cut or overwrite hits stored data. The size is read after
        // commit and close, when the file is complete. The damage text is appended to the same
        // script and can therefore use `size`, `os` and the imports already there.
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
        // Despite its name this method only creates and configures the database. The caller calls
        // Db2::Database::Open itself, so that it can check the result and the error text.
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
    // FindStringIndex gives -1 when the text is not found. The reason is only part of SQLite's
    // message, so the words around it may differ.
    EXPECT_NE(db->GetError().FindStringIndex(c.reason), -1) << db->GetError().Get();

    // the server brings its own factory
    db = 0;
    // The database was released first because it came from this factory. The factory has to go
    // before the server is created, since it is reached as a single instance.
    this->factory = 0;
    Ptr<Db2::DbServer> server = Db2::DbServer::Create();
    EXPECT_FALSE(server->OpenStaticDatabase("db:static.db4"));
    EXPECT_FALSE(server->IsStaticDatabaseOpen());
    // The error names the file as the caller passed it, with its "db:" assign, and not as a native
    // path.
    EXPECT_STREQ(server->GetError().GetFileName().Get(), "db:static.db4");
    EXPECT_NE(server->GetError().GetReason().FindStringIndex(c.reason), -1) << server->GetError().GetReason().Get();
}

// The reason depends on whether the start of the file survives. Random bytes and text replace
// SQLite's header and give "file is not a database"; the other cases keep at least the first 50
// bytes and give "malformed". PagesOverwritten writes size - 8192 bytes from offset 4096, which
// leaves the first and the last 4096 bytes and the file size unchanged: of 163840 bytes, 4096 to
// 159743 are replaced. The fixed seeds make the random bytes repeatable.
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

// SQLite applies the column's affinity when it stores a row, so the 7 and the 3.75 inserted into
// the TEXT column "DbtInt" are stored as texts, while the untyped "DbtBool" keeps each value as it
// came. The rows are read back by index in the order of insertion: "text" is row 0 and "blob" is
// row 4.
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
        // The capture covers just the query, so the text holds the warnings about values and none
        // from opening the file.
        WarningCapture capture;
        dataset->PerformQuery(false);
        warnings = capture.Text();
    }
    const Ptr<Db2::ValueTable>& values = dataset->Values();
    ASSERT_EQ(values->GetNumRows(), 5);
    const IndexT intCol = values->GetColumnIndex(Attr::DbtInt);
    const IndexT floatCol = values->GetColumnIndex(Attr::DbtFloat);
    const IndexT boolCol = values->GetColumnIndex(Attr::DbtBool);
    // One entry per row, in the order of insertion. The 3.75 becomes 3 because the conversion to
    // integer cuts the fraction off and does not round. The last two rows do not convert and keep
    // the defaults 0, 0.0 and false.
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
        // Row numbers in the warnings count from zero, so the fourth row, "bad", is reported as
        // row 3.
        EXPECT_NE(warnings.find(text), std::string::npos) << text << " in " << warnings;
    }
    // The blobs of row 4 do not convert either, but row 3 has already used up the one warning of
    // each column.
    EXPECT_EQ(warnings.find("row 4"), std::string::npos) << warnings;
    db->Close();
}

namespace
{
// The name is primary key, lookup key and test name in one, so it must be unique, must not be
// "Clean" and may hold only letters, digits and underscores. Column and value are pasted into the
// SQL as they stand, so a text value has to bring its own single quotes.
struct StoredValueCase
{
    /// the row's DbtId
    const char* name;
    /// the column the row's UPDATE sets
    const char* column;
    /// the SQL value it sets
    const char* value;
    /// true when the value converts to the column's attribute type; false when the default stays
    bool converts;
};

// This gives the generated tests the case's name as their suffix.
void
PrintTo(const StoredValueCase& c, std::ostream* os)
{
    *os << c.name;
}

/// a row's cell as text: numbers in decimal (floats to 9 digits), bools as 1 or 0, strings as they are and
/// vectors, matrices, guids and blobs as the upper-case hex of their bytes
std::string
CellText(const Db2::ValueTable* values, IndexT col, IndexT row)
{
    // The bytes are written in memory order, two digits each, so a byte of 10 becomes "0A".
    // SQLite's hex() uses the same upper-case form, which lets the two texts be compared directly.
    auto hex = [](const void* ptr, size_t size) {
        std::string text;
        char digits[3];
        for (size_t i = 0; i < size; i++)
        {
            snprintf(digits, sizeof(digits), "%02X", ((const unsigned char*)ptr)[i]);
            text += digits;
        }
        return text;
    };
    char number[32];
    switch (values->GetColumnValueType(col))
    {
    case Attr::IntType: return std::to_string(values->GetInt(col, row));
    // Nine significant digits are enough to tell any two different floats apart, so equal texts
    // mean equal values.
    case Attr::FloatType: snprintf(number, sizeof(number), "%.9g", values->GetFloat(col, row)); return number;
    case Attr::BoolType: return values->GetBool(col, row) ? "1" : "0";
    case Attr::StringType: return values->GetString(col, row).Get();
    case Attr::Vector3Type:
    {
        const vector3& v = values->GetVector3(col, row);
        // The components are copied into a plain array, so exactly 12 bytes are dumped whatever
        // the size or layout of the vector class.
        const float f[3] = { v.x, v.y, v.z };
        return hex(f, sizeof(f));
    }
    case Attr::Vector4Type:
    {
        const vector4& v = values->GetVector4(col, row);
        const float f[4] = { v.x, v.y, v.z, v.w };
        return hex(f, sizeof(f));
    }
    // All 16 floats are read from the address of the first one, which relies on the matrix storing
    // them without gaps.
    case Attr::Matrix44Type: return hex(&values->GetMatrix44(col, row).m[0][0], 16 * sizeof(float));
    case Attr::BlobType:
    {
        const Util::Blob& blob = values->GetBlob(col, row);
        // An invalid blob has its own word and its pointer is not read. An empty blob that
        // replaced the default would be told apart only by this validity.
        return blob.IsValid() ? hex(blob.GetPtr(), (size_t)blob.Size()) : "empty";
    }
    case Attr::GuidType:
    {
        const unsigned char* ptr = nullptr;
        // GetBinary sets the pointer and returns the number of bytes. The pointer leads to the
        // bytes of the guid in the table, so it is used before anything there changes.
        SizeT size = values->GetGuid(col, row).GetBinary(ptr);
        return hex(ptr, (size_t)size);
    }
    // A new attribute type needs its own case above, because two cells that both read "?" would
    // compare as equal.
    default: return "?";
    }
}

/// what SQLite's own conversion of the stored value to a column's kind gives, in CellText's form
std::string
SqliteConversion(const std::string& file, const StoredValueCase& c, Attr::ValueType type)
{
    // The expected text comes from the sqlite3 program reading the same file, so it does not
    // depend on the code under test.
    std::string expr;
    switch (type)
    {
    case Attr::IntType: expr = std::string("CAST(") + c.column + " AS INTEGER)"; break;
    case Attr::FloatType: expr = std::string("CAST(") + c.column + " AS REAL)"; break;
    // Only a value whose integer form is exactly 1 counts as true. BoolTwo therefore expects "0",
    // and so does BoolHuge: 4294967297 is compared with its full 64 bits.
    case Attr::BoolType: expr = std::string("CAST(") + c.column + " AS INTEGER) = 1"; break;
    case Attr::StringType: expr = std::string("CAST(") + c.column + " AS TEXT)"; break;
    // The remaining kinds are compared by their bytes. SQLite's hex() takes a number by its text,
    // so the 12 of BlobFromInt gives "3132".
    default: expr = std::string("hex(") + c.column + ")"; break;
    }
    // The query sits in double quotes for the shell, which leaves the single quotes around the
    // row's name to SQL.
    std::string out = TestSupport::RunCommand("sqlite3 " + file + " \"SELECT " + expr + " FROM T WHERE DbtId = '" +
                                              c.name + "'\"");
    // The sqlite3 program ends its line with a newline that CellText does not produce. Just this
    // one character is removed, so a newline inside a value would remain.
    if (!out.empty() && out.back() == '\n')
    {
        out.pop_back();
    }
    if (Attr::FloatType == type)
    {
        char number[32];
        // SQLite prints a double, so the text is narrowed to a float and printed again as CellText
        // does it. Without the cast, 0.1 would read "0.1" here and "0.100000001" for the cell.
        snprintf(number, sizeof(number), "%.9g", (float)strtod(out.c_str(), nullptr));
        out = number;
    }
    return out;
}

// The order of the cases matters. The table starts with the row "Clean" as row 0, so the case at
// index i is stored in row i + 1. The warning test names row 4 for IntOutOfRange (index 3) and row
// 26 for MatrixTwoBytes (index 25). A case inserted before these shifts their rows, and a refused
// value placed earlier in the same column takes over that column's single warning.
const StoredValueCase StoredValueCases[] = {
    { "IntFromText", "DbtInt", "'12'", true },
    { "IntFromReal", "DbtInt", "3.75", true },
    { "IntSmallest", "DbtInt", "-2147483648", true },
    // these used to give 1410065407 and the low bits of the double
    { "IntOutOfRange", "DbtInt", "9999999999", false },
    { "IntFromHugeReal", "DbtInt", "1e300", false },
    { "IntFromWord", "DbtInt", "'abc'", false },
    { "IntFromBlob", "DbtInt", "x'0102'", false },
    { "IntNull", "DbtInt", "NULL", false },
    { "FloatFromInt", "DbtFloat", "7", true },
    { "FloatFromText", "DbtFloat", "'1.5'", true },
    { "FloatOverflow", "DbtFloat", "1e300", false },
    { "FloatFromBlob", "DbtFloat", "x'00'", false },
    { "BoolOne", "DbtBool", "1", true },
    { "BoolTwo", "DbtBool", "2", true },
    { "BoolFromText", "DbtBool", "'1'", true },
    { "BoolFromReal", "DbtBool", "1.0", true },
    // its low 32 bits are 1
    { "BoolHuge", "DbtBool", "4294967297", true },
    { "BoolFromBlob", "DbtBool", "x'01'", false },
    { "Vector3", "DbtVector3", "x'0000803F0000004000004040'", true },
    { "Vector3FromInt", "DbtVector3", "5", false },
    { "Vector3FromText", "DbtVector3", "'abcdefghijkl'", false },
    { "Vector3TwoBytes", "DbtVector3", "x'0102'", false },
    { "Vector4", "DbtVector4", "x'0000803F000000400000404000008040'", true },
    { "Vector4TwelveBytes", "DbtVector4", "x'0000803F0000004000004040'", false },
    { "Matrix", "DbtMatrix", "zeroblob(64)", true },
    { "MatrixTwoBytes", "DbtMatrix", "x'0102'", false },
    { "MatrixFromReal", "DbtMatrix", "1.5", false },
    { "BlobFromInt", "DbtBlob", "12", true },
    { "BlobFromText", "DbtBlob", "'text'", true },
    { "Guid", "DbtGuid", "x'00112233445566778899AABBCCDDEEFF'", true },
    { "GuidFifteenBytes", "DbtGuid", "x'00112233445566778899AABBCCDDEE'", false },
    { "GuidFromText", "DbtGuid", "'g'", false },
    { "TextFromInt", "DbtText", "12", true },
    { "TextFromReal", "DbtText", "3.75", true },
    { "TextFromHugeReal", "DbtText", "1e300", true },
    { "TextFromBlob", "DbtText", "x'41'", false },
    { "UntypedInt", "DbtNote", "5", true },
    { "UntypedReal", "DbtNote", "2.5", true },
    { "UntypedBlob", "DbtNote", "x'4142'", false },
    // no bytes are an empty blob, as the default is
    { "BlobEmpty", "DbtBlob", "x''", false },
    { "BlobFromEmptyText", "DbtBlob", "''", false },
    // a vector must hold numbers
    { "Vector3NotANumber", "DbtVector3", "x'0000803F0000C07F00004040'", false },
    { "Vector4Infinite", "DbtVector4", "x'0000803F00000040000040400000807F'", false },
};

class StoredValueTest : public DbTestFixture, public testing::WithParamInterface<StoredValueCase>
{
protected:
    /// a table with a column of every kind ("DbtNote" untyped), one row per case with only the case's
    /// column set, and the row "Clean" without values; read in one query
    static void SetUpTestSuite()
    {
        // Googletest runs this before the SetUp of the first test, so nothing that the fixture
        // makes for a test exists yet. The kernel and the factory are created here and are gone
        // again before the tests begin.
        nKernelServer* kernel = new nKernelServer;
        Folder = (std::filesystem::temp_directory_path() / "storedvalues.XXXXXX").string();
        // mkdtemp replaces the six X in the string itself, so Folder holds the final path
        // afterwards.
        ASSERT_NE(nullptr, mkdtemp(Folder.data()));
        std::string sql = "CREATE TABLE T (\"DbtId\" TEXT PRIMARY KEY, \"DbtInt\" INTEGER, \"DbtFloat\" REAL, "
                          "\"DbtBool\" INTEGER, \"DbtVector3\" BLOB, \"DbtVector4\" BLOB, \"DbtMatrix\" BLOB, "
                          "\"DbtBlob\" BLOB, \"DbtGuid\" BLOB, \"DbtText\" TEXT, \"DbtNote\");\n"
                          "INSERT INTO T (DbtId) VALUES ('Clean');\n";
        for (const StoredValueCase& c : StoredValueCases)
        {
            // Each case gets a row with just its id, and the update then sets one column. The
            // other columns stay NULL, which keeps the cases from affecting each other.
            sql += std::string("INSERT INTO T (DbtId) VALUES ('") + c.name + "');\n";
            sql += std::string("UPDATE T SET ") + c.column + " = " + c.value + " WHERE DbtId = '" + c.name + "';\n";
        }
        // The stream is a temporary that ends with this statement, so the file is flushed and
        // closed before sqlite3 reads it.
        std::ofstream(Folder + "/make.sql") << sql;
        // The status starts at -1, so a command that never reports one fails the assertion.
        int status = -1;
        TestSupport::RunCommand("sqlite3 " + Folder + "/values.db4 < " + Folder + "/make.sql", &status);
        ASSERT_EQ(status, 0);

        // The local pointer keeps the factory alive; the next line reaches it through Instance.
        Ptr<Db2::Sqlite3Factory> factory = Db2::Sqlite3Factory::Create();
        Ptr<Db2::Database> db = Db2::DbFactory::Instance()->CreateDatabase();
        db->SetFilename((Folder + "/values.db4").c_str());
        ASSERT_TRUE(db->Open()) << db->GetError().Get();
        Ptr<Db2::Dataset> dataset = db->GetTableByName("T")->CreateDataset();
        dataset->AddAllTableColumns();
        {
            WarningCapture capture;
            dataset->PerformQuery(false);
            Warnings = capture.Text();
        }
        // The reference keeps the value table alive after the dataset and the database are
        // released, so the tests need neither of them.
        Values = dataset->Values();
        // Everything is released from the inside out: dataset, database, factory and last the
        // kernel they were created under.
        dataset = 0;
        db->Close();
        db = 0;
        factory = 0;
        delete kernel;
    }

    static void TearDownTestSuite()
    {
        // The static pointer is cleared here so that the table is freed with the suite and not
        // during the destruction of statics at program exit.
        Values = 0;
        std::filesystem::remove_all(Folder);
    }

    // Googletest makes a new fixture object for each test, so what the suite setup builds once has
    // to live in static members.
    static std::string Folder;
    static Ptr<Db2::ValueTable> Values;
    static std::string Warnings;
};

std::string StoredValueTest::Folder;
Ptr<Db2::ValueTable> StoredValueTest::Values;
std::string StoredValueTest::Warnings;
} // namespace

TEST_P(StoredValueTest, ValueConvertsAsSqliteDoesOrKeepsTheDefault)
{
    const StoredValueCase& c = GetParam();
    // The pointer is still null when the suite setup stopped at one of its assertions, so it is
    // checked before use.
    ASSERT_TRUE(Values.isvalid());
    const IndexT col = Values->GetColumnIndex(Attr::AttrId(c.column));
    // The row is looked up by its id rather than by its index, so this test does not depend on the
    // order of the cases.
    const IndexT row = Values->FindRowIndexByAttr(Attr::Attribute(Attr::DbtId, nString(c.name)));
    const IndexT clean = Values->FindRowIndexByAttr(Attr::Attribute(Attr::DbtId, nString("Clean")));
    ASSERT_NE(row, InvalidIndex);
    // A converting value must match SQLite: IntFromReal stores 3.75, SQLite casts it to 3 and the
    // cell must read "3". A refused value must match the same column of the row "Clean", so the
    // default is taken from the table instead of being written down here.
    const std::string expected = c.converts
                                     ? SqliteConversion(Folder + "/values.db4", c, Values->GetColumnValueType(col))
                                     : CellText(Values.get(), col, clean);
    EXPECT_EQ(CellText(Values.get(), col, row), expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoredValueTest, testing::ValuesIn(StoredValueCases),
                         testing::PrintToStringParamName());

// A plain test on this fixture forms a suite of its own beside the parameterised one, so the suite
// setup runs again for it. It has no parameter, so GetParam must not be called here.
TEST_F(StoredValueTest, EachColumnWithAValueThatDoesNotConvertWarnsOnce)
{
    ASSERT_TRUE(Values.isvalid());
    for (const char* column : { "DbtInt", "DbtFloat", "DbtBool", "DbtVector3", "DbtVector4", "DbtMatrix", "DbtBlob",
                                "DbtGuid", "DbtText", "DbtNote" })
    {
        // Whether a column should warn is worked out from the case table, so a new case with a
        // refused value changes the expectation by itself.
        bool refuses = false;
        for (const StoredValueCase& c : StoredValueCases)
        {
            // NULL and no bytes in a blob column are no refused values
            const bool empty = (std::string(c.value) == "NULL") ||
                               ((std::string(c.column) == "DbtBlob") && (std::string(c.name).find("Empty") != std::string::npos));
            // The exception for empty blobs goes by the word "Empty" in the case's name, so a new
            // case of that kind has to carry it. With both such cases excluded, "DbtBlob" has no
            // refused value left and must not warn.
            refuses = refuses || ((std::string(c.column) == column) && !c.converts && !empty);
        }
        const std::string needle = std::string("column '") + column + "'";
        size_t count = 0;
        // Each search starts one character after the last hit, so every mention of the column is
        // counted and a second warning would give 2.
        for (size_t at = Warnings.find(needle); at != std::string::npos; at = Warnings.find(needle, at + 1))
        {
            count++;
        }
        EXPECT_EQ(count, refuses ? 1u : 0u) << column << " in " << Warnings;
    }
    // the warning shows the value: a text in quotes, a blob by its size
    EXPECT_NE(Warnings.find("column 'DbtInt', row 4: '9999999999' is no integer value"), std::string::npos) << Warnings;
    EXPECT_NE(Warnings.find("column 'DbtMatrix', row 26: a blob of 2 bytes is no matrix44 value"), std::string::npos)
        << Warnings;
}

TEST_F(DbTestFixture, IntegrityIsCheckedOnceForEachContentAndAgainWhenTheFileChanges)
{
    this->Python(R"PY(
c = sqlite3.connect("game.db4")
c.execute('CREATE TABLE "A" ("DbtId" TEXT PRIMARY KEY, "DbtInt" INTEGER)')
c.executemany('INSERT INTO "A" VALUES (?, ?)', [("row%d" % i + "x" * 200, i) for i in range(400)])
c.commit()
)PY");
    // Each call uses a new database object, so a repeated check can be spared only by what
    // CheckedFiles remembers. The error text is copied into a string because the object ends with
    // the call.
    auto open = [](const char* file) {
        Ptr<Db2::Database> db = Db2::DbFactory::Instance()->CreateDatabase();
        db->SetFilename(file);
        db->SetAccessMode(Db2::Database::ReadOnly);
        bool opened = db->Open();
        if (opened)
        {
            db->Close();
        }
        return std::make_pair(opened, std::string(db->GetError().Get()));
    };
    Db2::CheckedFiles* checked = Db2::CheckedFiles::Instance();
    EXPECT_FALSE(checked->Contains(this->Native("game.db4").c_str()));
    EXPECT_TRUE(open("db:game.db4").first);
    EXPECT_TRUE(checked->Contains(this->Native("game.db4").c_str()));
    // a copy has the checked content
    std::filesystem::copy_file(this->dir / "game.db4", this->dir / "copy.db4");
    // The copy has not been opened at this point, so the answer can come only from its content and
    // not from its path.
    EXPECT_TRUE(checked->Contains(this->Native("copy.db4").c_str()));

    // pages overwritten in place: the file is checked again, and the damage found
    this->Python("import random\nrandom.seed(3)\nf = open('game.db4', 'r+b')\nf.seek(4096)\n"
                 "f.write(random.randbytes(os.path.getsize('game.db4') - 8192))\n");
    // The overwrite keeps the file's size, since it replaces the bytes between the first and the
    // last 4096, so the size alone would not give the change away.
    EXPECT_FALSE(checked->Contains(this->Native("game.db4").c_str()));
    const std::pair<bool, std::string> damaged = open("db:game.db4");
    EXPECT_FALSE(damaged.first);
    EXPECT_NE(damaged.second.find("malformed"), std::string::npos) << damaged.second;
    // A failed check must not be recorded, otherwise the next opening would take the damaged
    // content as checked.
    EXPECT_FALSE(checked->Contains(this->Native("game.db4").c_str()));
    // The damage to one file leaves the copy with the original content usable.
    EXPECT_TRUE(open("db:copy.db4").first);
}
