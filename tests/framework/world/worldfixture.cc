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

namespace
{
const char* const PythonHelpers = R"PY(import sqlite3, struct, os
def G(n): return bytes([n] * 16)
def M(x, y, z): return struct.pack("<16f", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1)
def V3(x, y, z): return struct.pack("<3f", x, y, z)
def V4(x, y, z, w): return struct.pack("<4f", x, y, z, w)
def q(name): return '"' + name.replace('"', '""') + '"'
def write(path, tables):
    if os.path.exists(path): os.remove(path)
    c = sqlite3.connect(path)
    for name, columns, rows in tables:
        c.execute("CREATE TABLE %s (%s)" % (q(name), ", ".join("%s %s" % (q(n), t) for n, t in columns)))
        for row in rows:
            c.execute("INSERT INTO %s VALUES (%s)" % (q(name), ", ".join("?" * len(row))), row)
    c.commit()
    c.close()
def query(path, sql):
    for row in sqlite3.connect(path).execute(sql): print(repr(row))
)PY";

/// the Python list literal of a set of tables
std::string
TablesLiteral(const std::vector<WorldTest::TableData>& tables)
{
    std::string text = "[\n";
    for (const WorldTest::TableData& table : tables)
    {
        text += " (" + WorldTest::Quote(table.name) + ", [";
        for (const auto& column : table.columns)
        {
            text += "(" + WorldTest::Quote(column.first) + ", " + WorldTest::Quote(column.second) + "), ";
        }
        text += "], [\n";
        for (const std::vector<std::string>& row : table.rows)
        {
            text += "  (";
            for (const std::string& value : row)
            {
                text += value + ", ";
            }
            text += "),\n";
        }
        text += " ]),\n";
    }
    return text + "]";
}
} // namespace

void
WorldFixture::SetUp()
{
    ASSERT_TRUE(this->folder.Enter("worldtest"));
    this->kernel = new nKernelServer;
    // graphics entities take their render-context variables from the variable server
    this->kernel->New("nvariableserver", "/sys/servers/variable");
    const std::string dir = this->folder.Path().string();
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

std::string
WorldFixture::DatabaseScript() const
{
    return "write('export/db/static.db4', " + TablesLiteral(this->world.staticTables) + ")\n" +
           "write('export/db/game.db4', " + TablesLiteral(this->world.gameTables) + ")\nprint('ok')\n";
}

std::string
WorldFixture::BluePrintsXml() const
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BluePrints>\n";
    for (const WorldTest::BluePrintData& blueprint : this->world.blueprints)
    {
        xml += "    <Entity type=\"" + blueprint.type + "\" cppclass=\"" + blueprint.cppClass + "\">\n";
        for (const std::string& property : blueprint.properties)
        {
            xml += "        <Property type=\"" + property + "\"/>\n";
        }
        xml += "    </Entity>\n";
    }
    return xml + "</BluePrints>\n";
}

void
WorldFixture::CreateWorld()
{
    std::filesystem::create_directories(this->folder.Path() / "export/db");
    std::filesystem::create_directories(this->folder.Path() / "data/tables");
    ASSERT_EQ(this->Python(this->DatabaseScript()), "ok\n");
    std::ofstream(this->folder.Path() / "data/tables/blueprints.xml") << this->BluePrintsXml();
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
    std::ofstream(file) << PythonHelpers << "os.chdir(" << WorldTest::Quote(this->folder.Path().string()) << ")\n"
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
