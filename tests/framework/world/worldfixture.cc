//------------------------------------------------------------------------------
//  tests/framework/world/worldfixture.cc
//------------------------------------------------------------------------------
#include "worldfixture.h"

#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "support/materialsfile.h"
#include "support/python.h"
#include "worldtestproperty.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

// Builds a small world on disk and opens it through the database and manager classes under test.
// The steps share the fixture's members, so their order counts: SetUp fills `folder`, `kernel` and
// `world`, CreateWorld turns `world` into files and opens them, and OpenManagers then works on the
// open databases. Python and Query run a separate interpreter process in the same folder, so they
// see what is in the files, not what the test process holds in memory. TearDown also runs when an
// earlier step failed half way.
void
WorldFixture::SetUp()
{
    ASSERT_TRUE(this->folder.Enter("worldtest"));
    this->kernel = new nKernelServer;
    // graphics entities take their render-context variables from the variable server
    this->kernel->New("nvariableserver", "/sys/servers/variable");
    const std::string dir = this->folder.Path().string();
    // Each assign goes to both registries: to nFileServer2 as a path with a trailing slash, to
    // IO::AssignRegistry as a file URL without one.
    for (const char* assign : { "export", "data", "user" })
    {
        const std::string path = dir + "/" + assign + "/";
        nFileServer2::Instance()->SetAssign(assign, path.c_str());
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign(assign, ("file:///" + dir + "/" + assign).c_str()));
    }
    MaterialsFile::WriteStandard(this->folder.Path() / "data");
    Properties::WorldTestProperty::RegisterWithFactory();
    this->world = WorldTest::WorldData::Standard();
}

void
WorldFixture::TearDown()
{
    this->CloseManagers();
    // Still null if the test never reached the creation of the server in CreateWorld.
    if (this->dbServer.isvalid())
    {
        this->dbServer->CloseAllDatabases();
        this->dbServer = 0;
    }
    this->profile = 0;
    delete this->kernel;
    this->kernel = nullptr;
    this->folder.Leave();
}

void
WorldFixture::CreateWorld()
{
    std::filesystem::create_directories(this->folder.Path() / "export/db");
    std::filesystem::create_directories(this->folder.Path() / "data/tables");
    // Python() merges stderr into the output, so a Python error breaks this comparison and its
    // traceback shows in the failure message.
    ASSERT_EQ(this->Python(this->world.DatabaseScript()), "ok\n");
    std::ofstream(this->folder.Path() / "data/tables/blueprints.xml") << this->world.BluePrintsXml();
    this->dbServer = Db2::DbServer::Create();
    ASSERT_TRUE(this->dbServer->OpenStaticDatabase("export:db/static.db4"));
    this->profile = Loader::UserProfile::Create();
    this->profile->SetName("default");
    ASSERT_TRUE(this->dbServer->OpenUserProfileDatabase(this->profile));
}

void
WorldFixture::OpenManagers()
{
    this->categoryManager = Managers::CategoryManager::Create();
    this->factoryManager = Managers::FactoryManager::Create();
    this->categoryManager->OnActivate();
}

void
WorldFixture::CloseManagers()
{
    // OnDeactivate must match an OnActivate. As the pointers are cleared below, a test may call
    // this itself before TearDown does.
    if (this->categoryManager.isvalid() && this->categoryManager->IsActive())
    {
        this->categoryManager->OnDeactivate();
    }
    this->factoryManager = 0;
    this->categoryManager = 0;
}

void
WorldFixture::CloseGameDatabase()
{
    this->dbServer->CloseGameDatabase();
}

std::string
WorldFixture::Python(const std::string& script) const
{
    const std::filesystem::path file = this->folder.Path() / "script.py";
    // The temporary stream closes at the end of the statement, so the script is complete before
    // the interpreter reads it. Each call overwrites the last script.
    std::ofstream(file) << WorldTest::WorldData::PythonHelpers() << "os.chdir(" << WorldTest::Quote(this->folder.Path().string()) << ")\n"
                        << script;
    return TestSupport::RunCommand("python3 " + file.string() + " 2>&1");
}

std::string
WorldFixture::Query(const std::string& file, const std::string& sql) const
{
    return this->Python("query(" + WorldTest::Quote(file) + ", " + WorldTest::Quote(sql) + ")\n");
}

const char*
WorldFixture::GameDatabaseFile()
{
    return "user/profiles/default/game.db4";
}

nGuid
WorldFixture::Guid(int n)
{
    unsigned char bytes[16];
    // Only the low 8 bits of n count: Guid(3) is sixteen bytes of 3, and so is Guid(259).
    std::fill(bytes, bytes + 16, (unsigned char)n);
    nGuid guid;
    guid.SetBinary(bytes, 16);
    return guid;
}

Util::Array<Attr::Attribute>
WorldFixture::Attrs(std::initializer_list<Attr::Attribute> attrs)
{
    Util::Array<Attr::Attribute> result;
    for (const Attr::Attribute& attr : attrs)
    {
        result.Append(attr);
    }
    return result;
}
