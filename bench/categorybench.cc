//------------------------------------------------------------------------------
//  bench/categorybench.cc
//
//  Loading a level of 5,000 instance rows over 10 categories into entities
//  with 5 properties each, by phase: the instance queries, the table setup
//  (the properties' category columns, once they are in the database, and
//  the attribute index), the whole
//  LoadLevelInstances, the entity creation through the factory manager and
//  the attach through the entity manager. The baseline of the query phase
//  steps the same SELECTs with the SQLite API into plain vectors.
//------------------------------------------------------------------------------
#include "attr/attrid.h"
#include "core/ptr.h"
#include "db2/database.h"
#include "db2/dataset.h"
#include "db2/dbserver.h"
#include "db2/filterset.h"
#include "db2/table.h"
#include "db2/valuetable.h"
#include "game/entity.h"
#include "game/property.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "managers/categorymanager.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <string>
#include <vector>

//------------------------------------------------------------------------------
//  five properties, each adding one column to its category
//------------------------------------------------------------------------------
#define BENCH_PROPERTY(name, attrName) \
    namespace Properties \
    { \
    class name : public Game::Property \
    { \
        FrameworkDeclareClass(name); \
\
    public: \
        void SetupCategoryAttrs() override \
        { \
            static const Attr::AttrId id(attrName); \
            Managers::CategoryManager::Instance()->AddCategoryAttr(id); \
        } \
    }; \
    FrameworkImplementClass(Properties::name, Game::Property); \
    }

// Each of the five properties contributes one column. The class names must match the property
// types written to the blueprints, and the attribute names must match the columns in the raw
// SELECT.
BENCH_PROPERTY(BenchFloatProperty, "TestFloatAttr")
BENCH_PROPERTY(BenchBoolProperty, "TestBoolAttr")
BENCH_PROPERTY(BenchVector3Property, "TestVector3Attr")
BENCH_PROPERTY(BenchVector4Property, "TestVector4Attr")
BENCH_PROPERTY(BenchStringProperty, "TestStringAttr")

namespace
{
const int NumCategories = 10;
// Rows of the measured level. WriteWorld stores twice as many per table, the other half belonging
// to a second level.
const int RowsPerCategory = 500;
const int NumRows = NumCategories * RowsPerCategory;
const char* const Level = "L1";

std::string
InstanceTable(int category)
{
    // One place for the table name, since the category list, the table creation and both query
    // paths must agree on it.
    return "_Instance_Bench" + std::to_string(category);
}

void
Exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    // sqlite3_exec runs all statements in the string, so a caller can pass several separated by
    // semicolons.
    if (SQLITE_OK != sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error))
    {
        n_error("categorybench: %s\n", error);
    }
}

/// the static database, the game database (each table also holds rows of another level) and the blueprints
void
WriteWorld(const std::filesystem::path& dir)
{
    sqlite3* db = nullptr;
    sqlite3_open((dir / "static.db4").c_str(), &db);
    // The static database tells which instance table belongs to which category. The template table
    // is left blank, and both the virtual and the special flag are 0.
    Exec(db, "CREATE TABLE _Categories (CategoryName TEXT, IsVirtualCategory INTEGER, IsSpecialCategory INTEGER, "
             "CategoryTemplateTable TEXT, CategoryInstanceTable TEXT)");
    for (int c = 0; c < NumCategories; c++)
    {
        Exec(db, "INSERT INTO _Categories VALUES ('Bench" + std::to_string(c) + "', 0, 0, '', '" + InstanceTable(c) + "')");
    }
    sqlite3_close(db);

    sqlite3_open((dir / "game.db4").c_str(), &db);
    // One transaction around all 10,000 inserts; otherwise SQLite would commit each insert on its
    // own, which is far slower.
    Exec(db, "BEGIN");
    float matrix[16] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
    for (int c = 0; c < NumCategories; c++)
    {
        Exec(db, "CREATE TABLE " + InstanceTable(c) +
                     " (Id TEXT, Guid BLOB PRIMARY KEY, _Level TEXT, _Layers TEXT, Graphics TEXT, TestIntAttr INTEGER, "
                     "Transform BLOB)");
        sqlite3_stmt* insert = nullptr;
        // Prepared once per table and reused for its 1,000 rows, so the SQL is parsed a single
        // time.
        sqlite3_prepare_v2(db, ("INSERT INTO " + InstanceTable(c) + " VALUES (?, ?, ?, '', 'mesh', ?, ?)").c_str(), -1,
                           &insert, nullptr);
        // Even rows go to L1 and odd rows to L2, giving 500 of each per table. A query therefore
        // has to filter, and the two levels are interleaved.
        for (int r = 0; r < 2 * RowsPerCategory; r++)
        {
            unsigned char guid[16] = {};
            // The category fills the first bytes and the row number starts at byte 8. Each pair
            // gives a different Guid, which the primary key requires within a table and which
            // keeps Guids distinct across tables.
            memcpy(guid, &c, sizeof(c));
            memcpy(guid + 8, &r, sizeof(r));
            std::string id = "E" + std::to_string(c) + "_" + std::to_string(r);
            // Puts the row number into one element of the identity matrix, so the stored
            // transforms differ from row to row.
            matrix[12] = (float)r;
            // TRANSIENT makes SQLite copy the text, because id dies at the end of the pass. The
            // level names are literals that outlive the statement, so STATIC is enough for them.
            sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_blob(insert, 2, guid, 16, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, (r % 2) ? "L2" : Level, -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 4, r);
            sqlite3_bind_blob(insert, 5, matrix, sizeof(matrix), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            // A stepped statement must be reset before new values can be bound to it.
            sqlite3_reset(insert);
        }
        // Statements are finalized before the database is closed; sqlite3_close refuses while any
        // remain.
        sqlite3_finalize(insert);
    }
    Exec(db, "COMMIT");
    sqlite3_close(db);

    std::ofstream xml(dir / "data/tables/blueprints.xml");
    xml << "<BluePrints>\n";
    for (int c = 0; c < NumCategories; c++)
    {
        // The entity type equals the CategoryName stored in the static database, Bench0 to Bench9,
        // and lists all five properties.
        xml << "<Entity type=\"Bench" << c << "\" cppclass=\"Entity\">"
            << "<Property type=\"BenchFloatProperty\"/><Property type=\"BenchBoolProperty\"/>"
            << "<Property type=\"BenchVector3Property\"/><Property type=\"BenchVector4Property\"/>"
            << "<Property type=\"BenchStringProperty\"/></Entity>\n";
    }
    xml << "</BluePrints>\n";
}

/// the world in a temporary folder with the managers
struct Fixture
{
    // Sets up in dependency order: files on disk, kernel, property classes, path assigns,
    // databases, then managers. It ends with the game database already extended and a copy made
    // for the SQLite baseline.
    Fixture()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "categorybench.XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real folder name
        // afterwards.
        if (nullptr == mkdtemp(pattern.data()))
        {
            n_error("categorybench: no temporary folder\n");
        }
        this->dir = pattern;
        // WriteWorld puts the blueprints in this folder but does not create it, so it has to exist
        // first.
        std::filesystem::create_directories(this->dir / "data/tables");
        WriteWorld(this->dir);
        this->kernel = new nKernelServer;
        // Registered before the managers exist, so the classes are known by name when entities are
        // built from the blueprints.
        Properties::BenchFloatProperty::RegisterWithFactory();
        Properties::BenchBoolProperty::RegisterWithFactory();
        Properties::BenchVector3Property::RegisterWithFactory();
        Properties::BenchVector4Property::RegisterWithFactory();
        Properties::BenchStringProperty::RegisterWithFactory();
        // The data assign is set in two registries, as a plain path with a trailing slash here and
        // as a file URL below. Both must point to the same folder.
        nFileServer2::Instance()->SetAssign("data", (this->dir.string() + "/data/").c_str());
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("data", ("file:///" + this->dir.string() + "/data").c_str()));
        this->dbServer = Db2::DbServer::Create();
        // Both databases are open before the category manager is activated and loads from them.
        this->dbServer->OpenStaticDatabase((this->dir / "static.db4").c_str());
        this->dbServer->OpenGameDatabase((this->dir / "game.db4").c_str());
        this->categoryManager = Managers::CategoryManager::Create();
        this->factoryManager = Managers::FactoryManager::Create();
        this->entityManager = Managers::EntityManager::Create();
        this->categoryManager->OnActivate();
        // the first load commits the properties' columns to the game database
        this->categoryManager->LoadLevelInstances(Level);
        // Repeats the load with the columns already present, which is the state the timed loads
        // see.
        this->categoryManager->LoadLevelInstances(Level);
        // 10 categories of 500 rows make 5,000; a higher count would mean that rows of L2 had come
        // through the level filter.
        n_assert(NumRows == this->categoryManager->GetNumInstances());
        // Seven columns from CREATE TABLE plus one from each of the five properties.
        n_assert(this->categoryManager->GetInstanceTable("Bench0")->GetNumColumns() == 12);
        // the game database is locked exclusively: the baseline reads a copy with the committed columns
        this->dbServer->CloseGameDatabase();
        std::filesystem::copy_file(this->dir / "game.db4", this->dir / "raw.db4");
        // Reopened because the other benchmarks work on the game database through the server.
        this->dbServer->OpenGameDatabase((this->dir / "game.db4").c_str());
    }

    ~Fixture()
    {
        // Tears down in reverse: entities leave while the managers still work, the managers are
        // released before the databases close, and the kernel goes after all of them. The folder
        // is removed last, when no database is open in it.
        this->entityManager->RemoveAllEntities();
        this->categoryManager->OnDeactivate();
        this->entityManager = 0;
        this->factoryManager = 0;
        this->categoryManager = 0;
        this->dbServer->CloseAllDatabases();
        this->dbServer = 0;
        delete this->kernel;
        std::filesystem::remove_all(this->dir);
    }

    /// an entity for every loaded row
    std::vector<Ptr<Game::Entity>> CreateEntities()
    {
        std::vector<Ptr<Game::Entity>> entities;
        // Reserved for the full count, so the vector does not reallocate while entity creation is
        // being timed.
        entities.reserve(NumRows);
        for (IndexT c = 0; c < this->categoryManager->GetNumCategories(); c++)
        {
            const nString& name = this->categoryManager->GetCategoryByIndex(c).GetName();
            const Ptr<Db2::ValueTable>& values = this->categoryManager->GetInstanceTable(name);
            for (IndexT r = 0; r < values->GetNumRows(); r++)
            {
                // The entity is created for row r of the loaded table, so the level must be loaded
                // before this is called. With no rows loaded the result is an empty vector.
                entities.emplace_back(this->factoryManager->CreateEntityByCategory(name, values, r, Game::Entity::LivePool));
            }
        }
        return entities;
    }

    /// attach entities to the entity manager
    void Attach(const std::vector<Ptr<Game::Entity>>& entities)
    {
        for (const Ptr<Game::Entity>& entity : entities)
        {
            this->entityManager->AttachEntity(entity);
        }
    }

    std::filesystem::path dir;
    nKernelServer* kernel = nullptr;
    Ptr<Db2::DbServer> dbServer;
    Ptr<Managers::CategoryManager> categoryManager;
    Ptr<Managers::FactoryManager> factoryManager;
    Ptr<Managers::EntityManager> entityManager;
};

// Set in main before the benchmarks run. The BENCHMARK registrations happen during static
// initialization, when this is still null, so they must not touch it.
Fixture* fixture = nullptr;

/// the instance datasets of the level, queried as LoadLevelInstances does
std::vector<Ptr<Db2::Dataset>>
QueryLevel()
{
    // Static, so the attribute name is resolved on the first call and not in each iteration.
    static const Attr::AttrId levelId("_Level");
    std::vector<Ptr<Db2::Dataset>> datasets;
    const Ptr<Db2::Database>& db = Db2::DbServer::Instance()->GetGameDatabase();
    for (int c = 0; c < NumCategories; c++)
    {
        // A new dataset is created per category on each call, so its setup belongs to the measured
        // query phase.
        Ptr<Db2::Dataset> dataset = db->GetTableByName(InstanceTable(c).c_str())->CreateDataset();
        dataset->AddAllTableColumns();
        // Does the job of the WHERE _Level = ? clause in the raw baseline.
        dataset->Filter()->AddEqualCheck(Attr::Attribute(levelId, Level));
        dataset->PerformQuery(false);
        datasets.push_back(dataset);
    }
    return datasets;
}

void
BM_QueryDatasets(benchmark::State& state)
{
    SizeT rows = 0;
    for (auto _ : state)
    {
        std::vector<Ptr<Db2::Dataset>> datasets = QueryLevel();
        // Restarted in each iteration, so the check after the loop sees the rows of the last pass
        // alone and not a running total.
        rows = 0;
        for (const Ptr<Db2::Dataset>& dataset : datasets)
        {
            rows += dataset->Values()->GetNumRows();
        }
    }
    n_assert(NumRows == rows);
    state.SetItemsProcessed(state.iterations() * NumRows);
}
BENCHMARK(BM_QueryDatasets)->Unit(benchmark::kMillisecond);

/// the same rows and columns stepped into vectors
struct RawRows
{
    std::vector<std::string> ids, levels, layers, graphics, testStrings;
    std::vector<std::array<unsigned char, 16>> guids;
    std::vector<int> ints, bools;
    std::vector<float> floats;
    std::vector<std::array<float, 16>> transforms;

    // Sizes all vectors for the whole level in one go, so the baseline does not pay for repeated
    // growth.
    void Reserve(size_t n)
    {
        for (std::vector<std::string>* v : { &ids, &levels, &layers, &graphics, &testStrings })
        {
            v->reserve(n);
        }
        guids.reserve(n);
        ints.reserve(n);
        bools.reserve(n);
        floats.reserve(n);
        transforms.reserve(n);
    }
};

const char*
Text(sqlite3_stmt* select, int col)
{
    const char* text = (const char*)sqlite3_column_text(select, col);
    // SQLite returns a null pointer for an SQL NULL, and a std::string must not be built from one,
    // so NULL becomes empty text.
    return text ? text : "";
}

void
BM_QueryRawSqlite(benchmark::State& state)
{
    sqlite3* db = nullptr;
    // Opens the copy, since the server holds the exclusive lock on game.db4.
    sqlite3_open((fixture->dir / "raw.db4").c_str(), &db);
    // Exclusive locking keeps the file lock after the first read, so later passes save the locking
    // calls.
    Exec(db, "PRAGMA cache_size=2000; PRAGMA synchronous=OFF; PRAGMA temp_store=MEMORY; PRAGMA locking_mode=EXCLUSIVE");
    std::vector<sqlite3_stmt*> selects;
    for (int c = 0; c < NumCategories; c++)
    {
        sqlite3_stmt* select = nullptr;
        // The order of this list fixes the column numbers used in the loop: Id is 0, Transform 6,
        // TestStringAttr 11. A change here has to be carried over there.
        std::string sql = "SELECT Id, Guid, _Level, _Layers, Graphics, TestIntAttr, Transform, TestFloatAttr, TestBoolAttr, "
                          "TestVector3Attr, TestVector4Attr, TestStringAttr FROM " + InstanceTable(c) + " WHERE _Level = ?";
        // Statements are prepared before timing starts, so the loop measures binding, stepping and
        // copying.
        if (SQLITE_OK != sqlite3_prepare_v2(db, sql.c_str(), -1, &select, nullptr))
        {
            n_error("categorybench: %s\n", sqlite3_errmsg(db));
        }
        selects.push_back(select);
    }
    size_t rows = 0;
    for (auto _ : state)
    {
        RawRows raw;
        // The vectors are new in each pass, so their allocation is timed, just as the datasets are
        // built anew in QueryLevel.
        raw.Reserve(NumRows);
        for (sqlite3_stmt* select : selects)
        {
            sqlite3_bind_text(select, 1, Level, -1, SQLITE_STATIC);
            while (SQLITE_ROW == sqlite3_step(select))
            {
                raw.ids.emplace_back(Text(select, 0));
                raw.guids.emplace_back();
                // Relies on WriteWorld having stored exactly 16 bytes per Guid; the 64 bytes
                // further down are the 16 floats of the transform.
                memcpy(raw.guids.back().data(), sqlite3_column_blob(select, 1), 16);
                raw.levels.emplace_back(Text(select, 2));
                raw.layers.emplace_back(Text(select, 3));
                raw.graphics.emplace_back(Text(select, 4));
                raw.ints.push_back(sqlite3_column_int(select, 5));
                raw.transforms.emplace_back();
                memcpy(raw.transforms.back().data(), sqlite3_column_blob(select, 6), 64);
                raw.floats.push_back((float)sqlite3_column_double(select, 7));
                raw.bools.push_back(sqlite3_column_int(select, 8));
                raw.testStrings.emplace_back(Text(select, 11));
            }
            // Rewinds the finished statement; without it the bind at the start of the next pass
            // would be rejected.
            sqlite3_reset(select);
        }
        rows = raw.ids.size();
        benchmark::DoNotOptimize(raw);
    }
    n_assert((size_t)NumRows == rows);
    state.SetItemsProcessed(state.iterations() * NumRows);
    for (sqlite3_stmt* select : selects)
    {
        // All statements have to be finalized before sqlite3_close can close the connection.
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
}
BENCHMARK(BM_QueryRawSqlite)->Unit(benchmark::kMillisecond);

void
BM_TableSetup(benchmark::State& state)
{
    Managers::CategoryManager* cm = fixture->categoryManager;
    for (auto _ : state)
    {
        // Reloads the level outside the timing, so each measured setup starts from freshly loaded
        // tables.
        state.PauseTiming();
        cm->LoadLevelInstances(Level);
        state.ResumeTiming();
        fixture->factoryManager->SetupCategoryAttrs();
        // The index is refreshed after the attribute setup, because that step may touch the
        // columns the index covers.
        for (IndexT c = 0; c < cm->GetNumCategories(); c++)
        {
            cm->UpdateAttrIndex(cm->GetCategoryByIndex(c).GetName());
        }
    }
    state.SetItemsProcessed(state.iterations() * NumRows);
}
BENCHMARK(BM_TableSetup)->Unit(benchmark::kMillisecond);

void
BM_LoadLevelInstances(benchmark::State& state)
{
    for (auto _ : state)
    {
        // Covers the whole path in one call and replaces the level loaded by the previous
        // iteration.
        fixture->categoryManager->LoadLevelInstances(Level);
    }
    state.SetItemsProcessed(state.iterations() * NumRows);
}
BENCHMARK(BM_LoadLevelInstances)->Unit(benchmark::kMillisecond);

void
BM_CreateEntities(benchmark::State& state)
{
    // Loaded once, since every iteration creates its entities from the same tables.
    fixture->categoryManager->LoadLevelInstances(Level);
    for (auto _ : state)
    {
        std::vector<Ptr<Game::Entity>> entities = fixture->CreateEntities();
        // Creation ends here; attaching, removing and releasing the entities are cleanup and stay
        // out of the timing.
        state.PauseTiming();
        // entities bound to a row leave through the entity manager
        fixture->Attach(entities);
        fixture->entityManager->RemoveAllEntities();
        // Drops the vector's references while the timer is paused, so releasing the entities is
        // not charged to creation.
        entities.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * NumRows);
}
BENCHMARK(BM_CreateEntities)->Unit(benchmark::kMillisecond);

void
BM_AttachEntities(benchmark::State& state)
{
    fixture->categoryManager->LoadLevelInstances(Level);
    for (auto _ : state)
    {
        // Entities are created anew in each pass but outside the timing, because the previous ones
        // were removed and released.
        state.PauseTiming();
        std::vector<Ptr<Game::Entity>> entities = fixture->CreateEntities();
        state.ResumeTiming();
        fixture->Attach(entities);
        state.PauseTiming();
        fixture->entityManager->RemoveAllEntities();
        entities.clear();
        // The timer must run again before the pass ends, since the next PauseTiming expects a
        // running timer.
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * NumRows);
}
BENCHMARK(BM_AttachEntities)->Unit(benchmark::kMillisecond);
} // namespace

int
main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows from argv, so whatever remains is unknown. Returning
    // here avoids building the databases for a mistyped option.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    // Created explicitly and not as a static object, so main decides when the servers start and
    // stop.
    fixture = new Fixture;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closes the databases and removes the temporary folder once no benchmark can use the fixture
    // any more.
    delete fixture;
    return 0;
}
