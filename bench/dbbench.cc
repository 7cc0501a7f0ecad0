//------------------------------------------------------------------------------
//  bench/dbbench.cc
//
//  A 100,000-row table of ten columns (string key, ints, floats, a string,
//  bools) read whole through Db2::Reader into its attribute table, against
//  stepping a prepared SELECT into plain vectors; 10,000 modified rows
//  committed through a dataset's value table, against binding the same rows
//  to a prepared UPDATE inside one transaction. Both sides open the file with
//  the same pragmas.
//------------------------------------------------------------------------------
#include "attr/attributedefinitionbase.h"
#include "attr/attrid.h"
#include "core/ptr.h"
#include "db2/database.h"
#include "db2/dataset.h"
#include "db2/dbfactory.h"
#include "db2/reader.h"
#include "db2/sqlite3factory.h"
#include "db2/table.h"
#include "db2/valuetable.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <vector>

namespace
{
// Builds one temporary SQLite file in the fixture's constructor, then times four benchmarks on it
// through the global fixture pointer, so main creates the fixture before they run and deletes it
// afterwards. Each benchmark opens its own connection and closes it at the end, keeping opening
// and closing outside the timed loop. The commit benchmarks change the shared file in place, but
// only the first int column, and the read benchmarks check nothing but the row count, so the
// running order doesn't matter to them. After its loop each commit benchmark reads one row back
// with StoredInt and compares it with the last value written.
const int NumRows = 100000;
/// every tenth row is modified by the commit benchmarks
const int ModifiedStride = 10;
const char* const TableName = "Units";
const char* const FileName = "bench.db4";

/// the column layout: key, three ints, three floats, a name, two flags
enum Column
{
    // The values double as indices: into ColumnNames and the fixture's ids, as zero-based result
    // columns of the SELECT, and plus one as parameters of the INSERT. Code that adds i to Int0 or
    // Float0 needs each run of three to stay consecutive.
    Key,
    Int0,
    Int1,
    Int2,
    Float0,
    Float1,
    Float2,
    Name,
    Flag0,
    Flag1,
    NumColumns
};

const char* const ColumnNames[NumColumns] = { "Bench_Key",    "Bench_Int0",   "Bench_Int1", "Bench_Int2",  "Bench_Float0",
                                              "Bench_Float1", "Bench_Float2", "Bench_Name", "Bench_Flag0", "Bench_Flag1" };

Attr::ValueType
TypeOf(int col)
{
    switch (col)
    {
        case Key:
        case Name: return Attr::StringType;
        case Int0:
        case Int1:
        case Int2: return Attr::IntType;
        case Float0:
        case Float1:
        case Float2: return Attr::FloatType;
        // The two flags end up here, and so would a new column that gets no case of its own.
        default: return Attr::BoolType;
    }
}

const char*
SqlTypeOf(int col)
{
    switch (TypeOf(col))
    {
        case Attr::StringType: return "TEXT";
        case Attr::FloatType: return "REAL";
        // Covers ints and bools alike; the flags are stored as 0 or 1.
        default: return "INTEGER";
    }
}

/// the same pragmas the Db2 back-end applies when it opens a file
void
ApplyPragmas(sqlite3* db)
{
    // These settings belong to the connection and not to the file, so OpenRaw has to apply them on
    // every open.
    sqlite3_exec(db, "PRAGMA cache_size=2000; PRAGMA synchronous=OFF; PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr);
}

void
Check(bool ok, sqlite3* db)
{
    if (!ok)
    {
        n_error("dbbench: %s\n", sqlite3_errmsg(db));
    }
}

/// the baseline's rows: one vector per column
struct Rows
{
    std::vector<std::string> keys;
    std::vector<int> ints[3];
    std::vector<float> floats[3];
    std::vector<std::string> names;
    std::vector<bool> flags[2];

    // Clearing a vector keeps its capacity, so from the second pass on ReadRaw refills the columns
    // without growing them again.
    void Clear()
    {
        keys.clear();
        names.clear();
        for (int i = 0; i < 3; i++)
        {
            ints[i].clear();
            floats[i].clear();
        }
        flags[0].clear();
        flags[1].clear();
    }
};

/// a temporary folder holding the fixture file, the kernel for the file server and the attributes
class Fixture
{
public:
    Fixture()
    {
        // mkdtemp replaces the six X characters in place, so it needs the writable buffer, and the
        // string holds the real folder name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "dbbench.XXXXXX").string();
        if (nullptr == mkdtemp(pattern.data()))
        {
            n_error("dbbench: no temporary folder\n");
        }
        this->dir = pattern;
        this->kernel = new nKernelServer;
        // Makes "bench:" stand for the temporary folder, so the name used in OpenDatabase and the
        // path from NativePath lead to the same file.
        nFileServer2::Instance()->SetAssign("bench", (this->dir.string() + "/").c_str());
        this->factory = Db2::Sqlite3Factory::Create();
        for (int col = 0; col < NumColumns; col++)
        {
            Attr::RegisterDynamicAttribute(ColumnNames[col], TypeOf(col), Attr::ReadWrite);
            // Pushed in column order after registering the name, so ids[Key] and ids[Int0] can be
            // looked up with the enum.
            this->ids.push_back(Attr::AttrId(ColumnNames[col]));
        }
        this->CreateFile();
    }

    ~Fixture()
    {
        // Members are destroyed only after this body has run, so the factory reference is dropped
        // by hand to let it go before the kernel does.
        this->factory = 0;
        delete this->kernel;
        std::filesystem::remove_all(this->dir);
    }

    std::string NativePath() const { return (this->dir / FileName).string(); }

    /// the fixture file opened through Db2
    Ptr<Db2::Database> OpenDatabase() const
    {
        Ptr<Db2::Database> db = Db2::DbFactory::Instance()->CreateDatabase();
        db->SetFilename(nString("bench:") + FileName);
        // The mode expects the file to be there, which holds because the constructor has already
        // run CreateFile.
        db->SetAccessMode(Db2::Database::ReadWriteExisting);
        if (!db->Open())
        {
            n_error("dbbench: %s\n", db->GetError().Get());
        }
        return db;
    }

    /// the fixture file opened with the plain C API
    sqlite3* OpenRaw() const
    {
        sqlite3* db = nullptr;
        Check(SQLITE_OK == sqlite3_open(this->NativePath().c_str(), &db), db);
        ApplyPragmas(db);
        return db;
    }

    std::vector<Attr::AttrId> ids;

private:
    void CreateFile()
    {
        sqlite3* db = this->OpenRaw();
        std::string create = std::string("CREATE TABLE ") + TableName + " (";
        std::string insert = std::string("INSERT INTO ") + TableName + " VALUES (";
        for (int col = 0; col < NumColumns; col++)
        {
            // Gives "Bench_Key TEXT PRIMARY KEY, Bench_Int0 INTEGER, ..."; the first column gets
            // no comma, and only the key is indexed, which the lookups by key in UPDATE and
            // StoredInt use.
            create += std::string(col ? ", " : "") + ColumnNames[col] + " " + SqlTypeOf(col) + (col == Key ? " PRIMARY KEY" : "");
            insert += col ? ", ?" : "?";
        }
        create += ")";
        insert += ")";
        Check(SQLITE_OK == sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr), db);
        sqlite3_stmt* stmt = nullptr;
        Check(SQLITE_OK == sqlite3_prepare_v2(db, insert.c_str(), -1, &stmt, nullptr), db);
        // Without an explicit transaction SQLite would commit each of the 100,000 inserts
        // separately.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        char text[32];
        for (int row = 0; row < NumRows; row++)
        {
            // Row 42 becomes "unit000042". The benchmarks skip the four letters to get the number
            // back, and StoredInt rebuilds the key with the same format.
            snprintf(text, sizeof(text), "unit%06d", row);
            // SQLite must take its own copy here, because the buffer is overwritten with the name
            // before the statement is stepped.
            sqlite3_bind_text(stmt, 1 + Key, text, -1, SQLITE_TRANSIENT);
            for (int i = 0; i < 3; i++)
            {
                sqlite3_bind_int(stmt, 1 + Int0 + i, row * (i + 1));
                // The values are multiples of 0.25 up to 25001.75, which a float holds exactly, so
                // the cast in ReadRaw loses nothing.
                sqlite3_bind_double(stmt, 1 + Float0 + i, row * 0.25 + i);
            }
            snprintf(text, sizeof(text), "name of unit %d", row);
            sqlite3_bind_text(stmt, 1 + Name, text, -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(stmt, 1 + Flag0, row & 1);
            // Changes every three rows, while the first flag changes every row: row 4 stores 0 and
            // 1.
            sqlite3_bind_int(stmt, 1 + Flag1, (row / 3) & 1);
            Check(SQLITE_DONE == sqlite3_step(stmt), db);
            // A stepped statement has to be reset before new values can be bound to it.
            sqlite3_reset(stmt);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }

    std::filesystem::path dir;
    nKernelServer* kernel = nullptr;
    Ptr<Db2::Sqlite3Factory> factory;
};

Fixture* fixture = nullptr;

/// the whole table into the vectors
void
ReadRaw(sqlite3* db, sqlite3_stmt* select, Rows& rows)
{
    rows.Clear();
    int rc;
    // The result code outlives the loop so that the check below can tell the end of the table from
    // an error.
    while (SQLITE_ROW == (rc = sqlite3_step(select)))
    {
        // The text pointer is valid only until the next step, so the string copies it. It isn't
        // null, as CreateFile binds every column.
        rows.keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, Key)));
        for (int i = 0; i < 3; i++)
        {
            rows.ints[i].push_back(sqlite3_column_int(select, Int0 + i));
            rows.floats[i].push_back(static_cast<float>(sqlite3_column_double(select, Float0 + i)));
        }
        rows.names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, Name)));
        rows.flags[0].push_back(1 == sqlite3_column_int(select, Flag0));
        rows.flags[1].push_back(1 == sqlite3_column_int(select, Flag1));
    }
    Check(SQLITE_DONE == rc, db);
    // Rewinds the statement so the next pass can run it again, and ends its read on the file.
    sqlite3_reset(select);
}

sqlite3_stmt*
PrepareSelect(sqlite3* db)
{
    // Names the columns in enum order, which lets ReadRaw use Column values as result indices. The
    // caller finalizes the statement.
    std::string sql = "SELECT ";
    for (int col = 0; col < NumColumns; col++)
    {
        sql += std::string(col ? ", " : "") + ColumnNames[col];
    }
    sql += std::string(" FROM ") + TableName;
    sqlite3_stmt* stmt = nullptr;
    Check(SQLITE_OK == sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), db);
    return stmt;
}

/// the value of the first int column that iteration n writes into a modified row
int
ModifiedValue(int64_t n, int row)
{
    // Iteration 2 writes 14 + 30 = 44 into row 30. Successive iterations differ by 7, so each
    // commit carries a new value.
    return static_cast<int>(n * 7 + row);
}

/// the first int column of a row as stored
int
StoredInt(sqlite3* db, int row)
{
    char sql[128];
    snprintf(sql, sizeof(sql), "SELECT %s FROM %s WHERE %s = 'unit%06d'", ColumnNames[Int0], TableName, ColumnNames[Key], row);
    sqlite3_stmt* stmt = nullptr;
    Check(SQLITE_OK == sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), db);
    Check(SQLITE_ROW == sqlite3_step(stmt), db);
    int value = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

//------------------------------------------------------------------------------
void
BM_ReadReader(benchmark::State& state)
{
    Ptr<Db2::Database> db = fixture->OpenDatabase();
    Ptr<Db2::Reader> reader = Db2::DbFactory::Instance()->CreateReader();
    for (auto _ : state)
    {
        // The reader is set up, opened and closed in every pass, so all of that counts towards the
        // measured time.
        reader->SetDatabase(db);
        reader->SetTableName(TableName);
        reader->Open();
        n_assert(NumRows == reader->GetNumRows());
        reader->Close();
    }
    state.SetItemsProcessed(state.iterations() * NumRows);
    db->Close();
}
BENCHMARK(BM_ReadReader)->Unit(benchmark::kMillisecond);

void
BM_ReadRawSqlite(benchmark::State& state)
{
    sqlite3* db = fixture->OpenRaw();
    sqlite3_stmt* select = PrepareSelect(db);
    Rows rows;
    for (auto _ : state)
    {
        ReadRaw(db, select, rows);
        n_assert(NumRows == static_cast<int>(rows.keys.size()));
        // Keeps the compiler from treating the vectors as unused and dropping work on them.
        benchmark::DoNotOptimize(rows.keys.data());
    }
    state.SetItemsProcessed(state.iterations() * NumRows);
    sqlite3_finalize(select);
    sqlite3_close(db);
}
BENCHMARK(BM_ReadRawSqlite)->Unit(benchmark::kMillisecond);

//------------------------------------------------------------------------------
void
BM_CommitDataset(benchmark::State& state)
{
    Ptr<Db2::Database> db = fixture->OpenDatabase();
    Ptr<Db2::Dataset> dataset = db->GetTableByName(TableName)->CreateDataset();
    dataset->AddAllTableColumns();
    dataset->PerformQuery();
    // A plain pointer into the dataset, to be used only until the dataset is released below.
    Db2::ValueTable* values = dataset->Values().get();
    IndexT keyCol = values->GetColumnIndex(fixture->ids[Key]);
    IndexT intCol = values->GetColumnIndex(fixture->ids[Int0]);
    int64_t n = 0;
    for (auto _ : state)
    {
        // Editing the value table is left out of the timing, so only CommitChanges is measured.
        state.PauseTiming();
        n++;
        for (IndexT row = 0; row < values->GetNumRows(); row += ModifiedStride)
        {
            // The number comes from the key, not from the position in the result, so the value
            // fits the row whatever order the query returns. "unit000030" gives 30.
            int index = atoi(values->GetString(keyCol, row).Get() + 4);
            values->SetInt(intCol, row, ModifiedValue(n, index));
        }
        state.ResumeTiming();
        dataset->CommitChanges();
    }
    state.SetItemsProcessed(state.iterations() * (NumRows / ModifiedStride));
    // Has to be read while the dataset still owns the values.
    int firstIndex = atoi(values->GetString(keyCol, 0).Get() + 4);
    dataset = 0;
    db->Close();
    // A fresh connection shows what has reached the file, not what the dataset holds in memory.
    sqlite3* raw = fixture->OpenRaw();
    n_assert(ModifiedValue(n, firstIndex) == StoredInt(raw, firstIndex));
    sqlite3_close(raw);
}
BENCHMARK(BM_CommitDataset)->Unit(benchmark::kMillisecond);

void
BM_CommitRawSqlite(benchmark::State& state)
{
    sqlite3* db = fixture->OpenRaw();
    Rows rows;
    sqlite3_stmt* select = PrepareSelect(db);
    // The UPDATE writes all nine other columns, so their current values must be loaded first.
    ReadRaw(db, select, rows);
    sqlite3_finalize(select);

    // every column but the key, as the dataset writes whole rows
    std::string sql = std::string("UPDATE ") + TableName + " SET ";
    for (int col = Key + 1; col < NumColumns; col++)
    {
        sql += std::string(col > Key + 1 ? ", " : "") + ColumnNames[col] + "=?";
    }
    sql += std::string(" WHERE ") + ColumnNames[Key] + "=?";
    sqlite3_stmt* update = nullptr;
    Check(SQLITE_OK == sqlite3_prepare_v2(db, sql.c_str(), -1, &update, nullptr), db);
    int64_t n = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        n++;
        for (size_t row = 0; row < rows.keys.size(); row += ModifiedStride)
        {
            rows.ints[0][row] = ModifiedValue(n, atoi(rows.keys[row].c_str() + 4));
        }
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (size_t row = 0; row < rows.keys.size(); row += ModifiedStride)
        {
            for (int i = 0; i < 3; i++)
            {
                // The key is missing from the SET list, so the one-based parameter number equals
                // the Column value: Int0 is 1 and Flag1 is 9. The key in the WHERE clause comes
                // last, as parameter 10, which is NumColumns.
                sqlite3_bind_int(update, Int0 + i, rows.ints[i][row]);
                sqlite3_bind_double(update, Float0 + i, rows.floats[i][row]);
            }
            // SQLite keeps the pointer without copying, so the string must stay unchanged until
            // the step is done; rows are edited only before the transaction begins.
            sqlite3_bind_text(update, Name, rows.names[row].c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(update, Flag0, rows.flags[0][row]);
            sqlite3_bind_int(update, Flag1, rows.flags[1][row]);
            sqlite3_bind_text(update, NumColumns, rows.keys[row].c_str(), -1, SQLITE_STATIC);
            Check(SQLITE_DONE == sqlite3_step(update), db);
            sqlite3_reset(update);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * (NumRows / ModifiedStride));
    sqlite3_finalize(update);
    int firstIndex = atoi(rows.keys[0].c_str() + 4);
    n_assert(ModifiedValue(n, firstIndex) == StoredInt(db, firstIndex));
    sqlite3_close(db);
}
BENCHMARK(BM_CommitRawSqlite)->Unit(benchmark::kMillisecond);
} // namespace

int
main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the options it knows; anything left ends the program before the
    // costly fixture is built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    fixture = new Fixture;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closes the fixture's life explicitly, since its destructor is what removes the temporary
    // folder.
    delete fixture;
    return 0;
}
