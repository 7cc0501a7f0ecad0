//------------------------------------------------------------------------------
//  bench/levelloadbench.cc
//
//  A level of 5,000 instance rows loaded end to end: the static and the
//  profile's game database opened, the categories and blueprints read, the
//  level's row queried, its instances loaded and every row of the active
//  layers made an entity and attached to the entity manager. The phases
//  are reported as counters (milliseconds per load). The baseline opens the
//  same game database with SQLite and steps a SELECT over the same rows,
//  reading every column.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "db2/dbserver.h"
#include "forest2/treeloader.h"
#include "forest2/treeserver.h"
#include "graphics/server.h"
#include "graphics/visibilityserver.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "loader/entityloader.h"
#include "loader/loaderserver.h"
#include "loader/visibilityboxloader.h"
#include "managers/categorymanager.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "managers/layermanager.h"
#include "navigation/navigationserver.h"
#include "physics/server.h"
#include "quietstdout.h"
#include "support/enginegfxservers.h"
#include "support/materialsfile.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <fstream>
#include <stdlib.h>
#include <string>

namespace LevelLoadBench
{
// Builds a throwaway world on disk and times two ways of reading it. Each benchmark constructs a
// World, which writes both databases and points the assigns at them; the level load adds a Servers
// object whose entity loaders are bracketed by two stamp loaders. Those write the globals
// loadersBegin and loadersEnd, which the benchmark reads after LoadLevel to split that one call
// into a query part and an entity part. The servers stay open across iterations, while the
// database server and the category and factory managers are made anew each time.
const int NumInstances = 5000;
using Clock = std::chrono::steady_clock;

/// the moment the entity loaders start and end
Clock::time_point loadersBegin;
Clock::time_point loadersEnd;

/// an entity loader that only notes when it runs
class StampLoader : public Loader::EntityLoaderBase
{
    FrameworkDeclareClass(StampLoader);

public:
    // Ignores its argument and writes the time through the pointer, so stamp has to point at a
    // time point before any level is loaded.
    bool Load(const Util::Array<nString>&) override
    {
        *this->stamp = Clock::now();
        return true;
    }

    // Not owned. It points at one of the two globals above, which outlive every loader.
    Clock::time_point* stamp = nullptr;
};
FrameworkImplementClass(LevelLoadBench::StampLoader, Loader::EntityLoaderBase);

/// run SQL on a database, ending the program on failure
void
Exec(sqlite3* db, const char* sql)
{
    // SQLite fills this in when the call fails, and only that path reads it.
    char* message = nullptr;
    if (SQLITE_OK != sqlite3_exec(db, sql, nullptr, nullptr, &message))
    {
        std::fprintf(stderr, "%s: %s\n", sql, message);
        std::exit(1);
    }
}

/// a 4x4 translation matrix as the database stores it (16 little-endian floats)
std::string
Translation(float x, float y, float z)
{
    // The basis is the identity and the translation sits in elements 12 to 14, so row 1234 of the
    // game database gets x = 34, y = 0, z = 12 there.
    const float m[16] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1 };
    // The length is passed explicitly because the matrix contains zero bytes, at which a plain C
    // string would end; the result is 64 bytes long.
    return std::string(reinterpret_cast<const char*>(m), sizeof(m));
}

/// the static database: the categories Levels and Object with their templates
void
WriteStaticDatabase(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    Exec(db, "CREATE TABLE _Categories (CategoryName TEXT, IsVirtualCategory INTEGER, IsSpecialCategory INTEGER, "
             "CategoryTemplateTable TEXT, CategoryInstanceTable TEXT)");
    // The table names stored here must match the CREATE TABLE statements below and, for
    // _Instance_Object, the one in WriteGameDatabase.
    Exec(db, "INSERT INTO _Categories VALUES ('Levels', 0, 0, '_Template_Levels', ''), "
             "('Object', 0, 0, '_Template_Object', '_Instance_Object')");
    Exec(db, "CREATE TABLE _Template_Levels (Id TEXT, Name TEXT)");
    Exec(db, "INSERT INTO _Template_Levels VALUES ('L1', 'Level One')");
    Exec(db, "CREATE TABLE _Template_Object (Id TEXT, Graphics TEXT)");
    Exec(db, "INSERT INTO _Template_Object VALUES ('Crate', 'crate')");
    sqlite3_close(db);
}

/// the game database: the level L1 (layer A active) and its instances in the layers "", "A" and "B"
void
WriteGameDatabase(const std::string& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    Exec(db, "CREATE TABLE _Globals (CurrentLevel TEXT)");
    Exec(db, "INSERT INTO _Globals VALUES ('L1')");
    Exec(db, "CREATE TABLE _Instance_Levels (Id TEXT PRIMARY KEY, Center BLOB, Extents BLOB, _Layers TEXT, "
             "NavMesh TEXT)");
    // The id L1 recurs in _Globals, in the level's template row, in the _Level column of the
    // instances and in the LoadLevel call; they have to agree for the level and its rows to be
    // found.
    Exec(db, "INSERT INTO _Instance_Levels VALUES ('L1', x'000000000000000000000000', "
             "x'0000fa430000fa430000fa43', 'A', '')");
    // Guid is the primary key, so every row needs its own. This schema gives _Level no index, so a
    // query by level has to walk the table.
    Exec(db, "CREATE TABLE _Instance_Object (Id TEXT, Guid BLOB PRIMARY KEY, _Level TEXT, _Layers TEXT, "
             "Graphics TEXT, Transform BLOB)");
    // One transaction around all inserts; otherwise SQLite would commit each of the 5,000 rows to
    // disk by itself and the setup would take far longer.
    Exec(db, "BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO _Instance_Object VALUES (?, ?, 'L1', ?, 'crate', ?)", -1, &insert, nullptr);
    // Taken in turn by i % 4, so each string goes to 1,250 rows. Rows with only "B" lie outside
    // the level's active layer A, which gives the load something to leave out.
    const char* const layers[] = { "", "A", "A;B", "B" };
    for (int i = 0; i < NumInstances; i++)
    {
        std::string id = "Crate" + std::to_string(i);
        unsigned char guid[16] = {};
        for (int b = 0; b < 4; b++)
        {
            // The row number goes into the first four bytes, lowest byte first, which keeps the
            // keys distinct: row 300 gives 0x2C, 0x01, 0, 0.
            guid[b] = (unsigned char)(i >> (8 * b));
        }
        std::string transform = Translation((float)(i % 100), 0.0f, (float)(i / 100));
        // SQLITE_TRANSIENT makes SQLite take its own copy. The id, guid and transform die at the
        // end of each pass, while bindings survive sqlite3_reset until they are bound again.
        sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_blob(insert, 2, guid, 16, SQLITE_TRANSIENT);
        // The layer strings are literals that outlive the statement, so no copy is needed.
        sqlite3_bind_text(insert, 3, layers[i % 4], -1, SQLITE_STATIC);
        sqlite3_bind_blob(insert, 4, transform.data(), (int)transform.size(), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        // A stepped statement must be reset before it can take new bindings for the next row.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Exec(db, "COMMIT");
    sqlite3_close(db);
}

/// a folder with the databases and the blueprints, the assigns pointing there
class World
{
public:
    World()
    {
        // mkdtemp replaces the XXXXXX in place with a unique suffix, so the pattern has to be a
        // writable string, and it holds the real folder name afterwards. Parallel runs thus get
        // separate folders.
        std::string pattern = (std::filesystem::temp_directory_path() / "levelloadbench.XXXXXX").string();
        if (nullptr == mkdtemp(pattern.data()))
        {
            std::exit(1);
        }
        this->dir = pattern;
        std::filesystem::create_directories(this->dir / "export/db");
        std::filesystem::create_directories(this->dir / "data/tables");
        WriteStaticDatabase((this->dir / "export/db/static.db4").string());
        WriteGameDatabase((this->dir / "export/db/game.db4").string());
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before anything reads it.
        std::ofstream(this->dir / "data/tables/blueprints.xml")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BluePrints>\n"
               "    <Entity type=\"Object\" cppclass=\"Entity\"/>\n</BluePrints>\n";
        MaterialsFile::WriteStandard(this->dir / "data");
        this->kernel = new nKernelServer;
        // the engine servers the graphics server opens on
        this->engineGfx = std::make_unique<EngineGfxServers>(this->kernel);
        // Each assign is registered twice, with the kernel's file server as a path ending in a
        // slash and with the IO registry as a file URI, so that "export:db/static.db4" leads into
        // this folder by either route.
        for (const char* assign : { "export", "data", "user" })
        {
            const std::string folder = (this->dir / assign).string();
            nFileServer2::Instance()->SetAssign(assign, (folder + "/").c_str());
            IO::AssignRegistry::Instance()->SetAssign(IO::Assign(assign, ("file:///" + folder).c_str()));
        }
    }

    ~World()
    {
        // Reset by hand because members are destroyed only after this body, and the servers were
        // built on the kernel that the next line deletes.
        this->engineGfx.reset();
        delete this->kernel;
        std::filesystem::remove_all(this->dir);
    }

    std::filesystem::path dir;
    nKernelServer* kernel = nullptr;
    std::unique_ptr<EngineGfxServers> engineGfx;
};

/// milliseconds between two moments
double
Millis(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// the servers and managers a level load needs, opened once
class Servers
{
public:
    explicit Servers(const std::string& renderPath)
    {
        this->physicsServer = Physics::Server::Create();
        this->physicsServer->Open();
        this->graphicsServer = Graphics::Server::Create();
        this->graphicsServer->SetRenderPath(renderPath.c_str());
        this->graphicsServer->Open();
        // the graphics server opens the visibility server
        this->visServer = Graphics::VisibilityServer::Instance();
        this->treeServer = Forest2::TreeServer::Create();
        this->treeServer->Setup();
        this->navServer = Navigation::NavigationServer::Create();
        this->entityManager = Managers::EntityManager::Create();
        this->layerManager = Managers::LayerManager::Create();
        this->loaderServer = Loader::LoaderServer::Create();
        this->loaderServer->Open();
        // The two stamps are attached first and last, so the time between them covers the three
        // real loaders. This relies on the loaders running in the order they are attached; a new
        // loader belongs between them to be counted.
        Ptr<StampLoader> begin = StampLoader::Create();
        begin->stamp = &loadersBegin;
        Ptr<StampLoader> end = StampLoader::Create();
        end->stamp = &loadersEnd;
        this->loaderServer->AttachEntityLoader(begin);
        this->loaderServer->AttachEntityLoader(Loader::VisibilityBoxLoader::Create());
        this->loaderServer->AttachEntityLoader(Loader::EntityLoader::Create());
        this->loaderServer->AttachEntityLoader(Forest2::TreeLoader::Create());
        this->loaderServer->AttachEntityLoader(end);
    }

    ~Servers()
    {
        // Closes in the reverse order of opening: loader, trees, graphics, physics. The Ptr
        // members let go of the objects afterwards.
        this->loaderServer->Close();
        this->treeServer->Discard();
        this->graphicsServer->Close();
        this->physicsServer->Close();
    }

    /// drop what a load made
    void Cleanup()
    {
        // Empties the level between iterations, so that the next load does not add its entities to
        // those of the last one.
        this->entityManager->RemoveAllEntities();
        this->treeServer->CloseLevel();
        this->visServer->ClearBoxes();
    }

    Ptr<Physics::Server> physicsServer;
    Ptr<Graphics::Server> graphicsServer;
    Ptr<Graphics::VisibilityServer> visServer;
    Ptr<Forest2::TreeServer> treeServer;
    Ptr<Navigation::NavigationServer> navServer;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::LayerManager> layerManager;
    Ptr<Loader::LoaderServer> loaderServer;
};

void
BM_LevelLoad(benchmark::State& state)
{
    // what the world and the servers print while they open, load and close goes nowhere
    QuietStdout quiet;
    // Destruction runs backwards from here: the servers close first, then the world deletes the
    // kernel and the folder, and stdout comes back last.
    World world;
    Servers servers(world.engineGfx->RenderPath());
    double openMs = 0.0, categoriesMs = 0.0, instancesMs = 0.0, entitiesMs = 0.0;
    int numEntities = 0;
    for (auto _ : state)
    {
        Clock::time_point start = Clock::now();
        // Made inside the loop so that every iteration pays for opening the databases.
        Ptr<Db2::DbServer> dbServer = Db2::DbServer::Create();
        dbServer->OpenStaticDatabase("export:db/static.db4");
        dbServer->OpenUserProfileDatabase(servers.loaderServer->GetUserProfile());
        Clock::time_point opened = Clock::now();
        Ptr<Managers::CategoryManager> categoryManager = Managers::CategoryManager::Create();
        Ptr<Managers::FactoryManager> factoryManager = Managers::FactoryManager::Create();
        categoryManager->OnActivate();
        Clock::time_point categories = Clock::now();
        servers.loaderServer->LoadLevel("L1");
        Clock::time_point loaded = Clock::now();

        openMs += Millis(start, opened);
        categoriesMs += Millis(opened, categories);
        // Runs from the end of the category setup to the first stamp, so it holds everything
        // LoadLevel does before its entity loaders start. Time after the last stamp is in the
        // total but in none of the four phases.
        instancesMs += Millis(categories, loadersBegin);
        entitiesMs += Millis(loadersBegin, loadersEnd);
        // Taken from start to loaded and given in seconds, as the library expects, while the
        // counters are in milliseconds. The teardown below is left out.
        state.SetIterationTime(std::chrono::duration<double>(loaded - start).count());
        // Read before Cleanup removes the entities; the counter therefore shows the last load, not
        // a sum or an average.
        numEntities = servers.entityManager->GetEntities().Size();

        servers.Cleanup();
        // The managers go before the databases they read from are closed, and the database server
        // goes last.
        categoryManager->OnDeactivate();
        factoryManager = nullptr;
        categoryManager = nullptr;
        dbServer->CloseAllDatabases();
        dbServer = nullptr;
    }
    double n = (double)state.iterations();
    state.counters["open_ms"] = openMs / n;
    state.counters["categories_ms"] = categoriesMs / n;
    state.counters["query_instances_ms"] = instancesMs / n;
    state.counters["entities_ms"] = entitiesMs / n;
    state.counters["entities"] = numEntities;
}
// Manual time makes the library use the value from SetIterationTime; otherwise the teardown would
// count as well.
BENCHMARK(BM_LevelLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

// The baseline filters by level but not by layer, so it also reads the 1,250 rows that have only
// layer B. Opening, preparing and closing are inside the measured time.
void
BM_RawSqliteRead(benchmark::State& state)
{
    QuietStdout quiet;
    World world;
    const std::string path = (world.dir / "export/db/game.db4").string();
    int numRows = 0;
    for (auto _ : state)
    {
        Clock::time_point start = Clock::now();
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM _Instance_Object WHERE _Level = 'L1'", -1, &select, nullptr);
        int columns = sqlite3_column_count(select);
        size_t bytes = 0;
        // Set back in each iteration, so the counter reports the rows of one read.
        numRows = 0;
        while (SQLITE_ROW == sqlite3_step(select))
        {
            for (int c = 0; c < columns; c++)
            {
                // The blob is fetched before its size, the order SQLite advises, and DoNotOptimize
                // keeps the compiler from dropping reads whose result is not otherwise used.
                const void* data = sqlite3_column_blob(select, c);
                bytes += (size_t)sqlite3_column_bytes(select, c);
                benchmark::DoNotOptimize(data);
            }
            numRows++;
        }
        sqlite3_finalize(select);
        sqlite3_close(db);
        benchmark::DoNotOptimize(bytes);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["rows"] = numRows;
}
BENCHMARK(BM_RawSqliteRead)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace LevelLoadBench

BENCHMARK_MAIN();
