//------------------------------------------------------------------------------
//  physicsfuzz.cc
//
//  Physics composite files with their collide mesh. The input up to its
//  first zero byte is "physics:input.xml", the rest "meshes:input.nvx2".
//  The environment reader's static meshes of the file are attached to a
//  physics level as shapes, with a sphere dropped onto them so that
//  contacts are made; then every composite the loader builds is attached
//  as an entity and stepped. A malformed file may end the program only with the
//  loaders' fatal errors; every other abort is a defect.
//------------------------------------------------------------------------------
#include "fuzzfolder.h"
#include "fuzzservers.h"
#include "game/gametimesource.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "physics/compositeloader.h"
#include "physics/entity.h"
#include "physics/level.h"
#include "physics/materialtable.h"
#include "physics/meshcache.h"
#include "physics/rigidbody.h"
#include "physics/server.h"
#include "physics/shape.h"
#include "physics/sphereshape.h"
#include "physics/stateentity.h"
#include "xmlfile.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace
{
/// a spreadsheet cell of text
std::string
Cell(const std::string& text)
{
    return "<Cell><Data ss:Type=\"String\">" + text + "</Data></Cell>";
}

/// the material table the loaders look names up in: two materials, every pair with friction and bounce
std::string
MaterialsXml()
{
    const char* const names[] = { "Metal", "Wood" };
    std::string materials = "<Row>" + Cell("Name") + Cell("Density") + "</Row><Row>" + Cell("") + Cell("") + "</Row>";
    std::string titles = "<Row>" + Cell("");
    std::string blanks = "<Row>" + Cell("");
    for (const char* name : names)
    {
        materials += "<Row>" + Cell(name) + Cell("1") + "</Row>";
        titles += Cell(name);
        blanks += Cell("");
    }
    titles += "</Row>";
    blanks += "</Row>";
    std::string pairs[2] = { titles + blanks, titles + blanks };
    const char* const values[2] = { "0.5", "0.1" };
    for (int t = 0; t < 2; t++)
    {
        for (const char* name : names)
        {
            pairs[t] += "<Row>" + Cell(name) + Cell(values[t]) + Cell(values[t]) + "</Row>";
        }
    }
    const char* const sheets[3] = { "materials", "friction", "bouncyness" };
    const std::string tables[3] = { materials, pairs[0], pairs[1] };
    std::string xml = "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                      "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n";
    for (int i = 0; i < 3; i++)
    {
        xml += std::string(" <Worksheet ss:Name=\"") + sheets[i] + "\">\n  <Table>\n" + tables[i] + "\n  </Table>\n </Worksheet>\n";
    }
    return xml + "</Workbook>\n";
}

/// steps of 20 ms each composite and shape set is simulated for
const int NumSteps = 10;

/// the kernel, the IO assigns of the fuzz folder and an open physics server with a level, kept for the whole run
Physics::Level*
Level()
{
    static Physics::Level* level = nullptr;
    if (nullptr == level)
    {
        // the kernel makes the core server of its own
        new nKernelServer;
        FuzzServers::OpenIo();
        Game::GameTimeSource::Create()->AddRef();
        const std::string folder = FuzzFolder::Path();
        const std::string uri = "file:///" + folder;
        IO::AssignRegistry* assigns = IO::AssignRegistry::Instance();
        for (const char* name : { "physics", "meshes", "data" })
        {
            assigns->SetAssign(IO::Assign(name, uri.c_str()));
            nFileServer2::Instance()->SetAssign(name, (folder + "/").c_str());
        }
        std::filesystem::create_directories(folder + "/tables");
        const std::string materials = MaterialsXml();
        FuzzFolder::WriteFile("tables/materials.xml", (const uint8_t*)materials.data(), materials.size());
        Ptr<Physics::Server> server = Physics::Server::Create();
        server->Open();
        server->AddRef();
        Ptr<Physics::Level> created = Physics::Level::Create();
        server->SetLevel(created);
        level = created.get();
    }
    return level;
}

/// advance the physics time by the steps
void
Step()
{
    static double now = 0.0;
    Physics::Server* server = Physics::Server::Instance();
    for (int i = 0; i < NumSteps; i++)
    {
        now += 0.02;
        server->SetTime(now);
        server->Trigger();
    }
}

/// every composite of the file as an entity of the level, stepped, then removed
void
SimulateComposites(Physics::Level* level)
{
    Util::Array<Ptr<Physics::Composite>> composites = Physics::CompositeLoader::Load("input");
    Util::Array<Ptr<Physics::Entity>> entities;
    for (IndexT i = 0; i < composites.Size(); i++)
    {
        Ptr<Physics::Entity> entity = Physics::Entity::Create();
        entity->SetComposite(composites[i]);
        level->AttachEntity(entity);
        entity->SetEnabled(true);
        entities.Append(entity);
    }
    Step();
    for (IndexT i = 0; i < entities.Size(); i++)
    {
        level->RemoveEntity(entities[i]);
    }
}

/// the environment's static meshes of the file as shapes of the level, a sphere dropped onto them
void
SimulateEnvironment(Physics::Level* level)
{
    Util::Array<Ptr<Physics::Shape>> shapes = Physics::LoadEnvironmentCollideShapes("input", matrix44::identity, 8);
    if (shapes.IsEmpty())
    {
        return;
    }
    for (IndexT i = 0; i < shapes.Size(); i++)
    {
        shapes[i]->Attach();
        level->AttachShape(shapes[i]);
    }
    Physics::Server* server = Physics::Server::Instance();
    Ptr<Physics::RigidBody> body = server->CreateRigidBody();
    body->BeginShapes(1);
    body->AddShape(server->CreateSphereShape(matrix44::identity, Physics::MaterialTable::StringToMaterialType("Metal"),
                                             0.5f, 3));
    body->EndShapes();
    Ptr<Physics::Composite> composite = server->CreateComposite();
    composite->BeginBodies(1);
    composite->AddBody(body);
    composite->EndBodies();
    Ptr<Physics::Entity> ball = Physics::Entity::Create();
    ball->SetComposite(composite);
    level->AttachEntity(ball);
    ball->SetEnabled(true);
    matrix44 above;
    above.SetPosition(vector3(0.0f, 0.6f, 0.0f));
    ball->SetTransform(above);
    Step();
    level->RemoveEntity(ball);
    for (IndexT i = 0; i < shapes.Size(); i++)
    {
        level->RemoveShape(shapes[i]);
        shapes[i]->Detach();
    }
}
} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Physics::Level* level = Level();
    const uint8_t* zero = (const uint8_t*)memchr(data, 0, size);
    const size_t xmlSize = zero ? (size_t)(zero - data) : size;
    const size_t meshOffset = zero ? xmlSize + 1 : size;
    FuzzFolder::WriteFile("input.nvx2", data + meshOffset, size - meshOffset);
    // an unreadable document is the XML stream's fatal error
    if (XmlFile::WriteReadable("input.xml", data, xmlSize).empty())
    {
        return 0;
    }
    // the cache holds meshes by name: the last input's mesh must not stand in for this one's
    Physics::MeshCache::Instance()->Open();
    SimulateEnvironment(level);
    SimulateComposites(level);
    return 0;
}
