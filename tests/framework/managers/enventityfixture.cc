//------------------------------------------------------------------------------
//  tests/framework/managers/enventityfixture.cc
//------------------------------------------------------------------------------
#include "enventityfixture.h"
#include "game/property.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "physics/meshcache.h"
#include "support/graphicsworld.h"
#include "support/python.h"
// including these headers offers the stock properties to the factory
#include "properties/graphicsproperty.h"
#include "properties/pathanimproperty.h"
#include "properties/physicsproperty.h"

#include <filesystem>
#include <fstream>

namespace
{
// The counts in the Composite element match its children: no bodies and two mesh shapes. A
// composite of mesh shapes without a body is what lets the rock be folded. The tests read the
// shapes back in this order, floor first and quad second.
const char* const RockPhysics = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="rock" numBodies="0" numJoints="0" numMeshes="2">
        <MeshShape file="meshes:floor.nvx2" mat="Metal" meshGroup="0"/>
        <MeshShape file="meshes:quad.nvx2" mat="Metal" meshGroup="0"/>
    </Composite>
</Physics>
)";
// The one rigid body is what makes the door an entity of its own instead of a folded object.
const char* const DoorPhysics = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="door" numBodies="1" numJoints="0" numMeshes="0">
        <RigidBody name="body" numShapes="1">
            <BoxShape pos="0 1 0" rot="0 0 0 1" size="1 2 0.1" mat="Wood"/>
        </RigidBody>
    </Composite>
</Physics>
)";
} // namespace

void
EnvEntityFixture::SetUp()
{
    // Runs first, because everything below writes into the base fixture's folder and world.
    WorldFixture::SetUp();
    const std::filesystem::path physicsDir = this->folder.Path() / "physics";
    std::filesystem::create_directories(physicsDir / "test");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything can read it.
    std::ofstream(physicsDir / "test" / "rock.xml") << RockPhysics;
    std::ofstream(physicsDir / "test" / "door.xml") << DoorPhysics;
    // The same directory is registered twice, once with the kernel's file server and once with the
    // IO assign registry. The first form ends in a slash, the second is a file URL without one.
    nFileServer2::Instance()->SetAssign("physics", (physicsDir.string() + "/").c_str());
    IO::AssignRegistry::Instance()->SetAssign(IO::Assign("physics", ("file:///" + physicsDir.string()).c_str()));

    // Rows are written under the instance table's name, while OpenWorld fetches the loaded table
    // by the category name "_Environment".
    this->world.AddCategory("_Environment", "", "_Instance__Environment");
    WorldTest::TableData& objects = this->world.GameTable("_Instance__Environment");
    // AddInstance lists its values by position, so they must follow the order in which these
    // columns are added.
    objects.AddColumn("_ID", "TEXT", "''");
    objects.AddColumn("Graphics", "TEXT", "''");
    objects.AddColumn("Transform", "BLOB", "M(0, 0, 0)");
    objects.AddColumn("AnimPath", "TEXT", "''");
    // The number after the name is the Guid by which the tests find the object, here Guid(11).
    this->world.AddInstance("_Instance__Environment", "Sky", 11, "L1", "",
        { "'|Level|Environment|sky_1'", "'test/sky'", "M(0, 100, 0)", "''" });
    this->world.AddInstance("_Instance__Environment", "Rock", 12, "L1", "",
        { "'rock_1'", "'test/rock'", "M(5, 0, 0)", "''" });
    this->world.AddInstance("_Instance__Environment", "Door", 13, "L1", "",
        { "'door_1'", "'test/door'", "M(0, 0, 7)", "''" });
    // Starts at a failing value, so a status that is never written can't pass for success.
    int status = -1;
    TestSupport::RunCommand(std::string("python3 ") + NAX2_WRITER + " " + this->folder.Path().string() + " path",
        &status);
    // On failure SetUp returns here, before the rows that follow, and the test body isn't run.
    ASSERT_EQ(status, 0);
    const std::string birdPath = "'" + (this->folder.Path() / "path.nax2").string() + "'";
    this->world.AddInstance("_Instance__Environment", "Bird", 14, "L1", "",
        { "'bird_1'", "'test/rock'", "M(1, 2, 3)", birdPath.c_str() });
    // OpenWorld loads L1 only, so this L2 row must stay unknown to the manager.
    this->world.AddInstance("_Instance__Environment", "Far", 15, "L2", "",
        { "'far_1'", "'test/rock'", "M(0, 0, 0)", "''" });
}

void
EnvEntityFixture::TearDown()
{
    // Entities go first, while the servers and levels that their graphics and shapes live in are
    // still open.
    this->CloseEntities();
    // No member holds the animation server, so it is looked up by path and released by hand. The
    // lookup finds nothing when OpenWorld never ran.
    if (nRoot* animServer = this->kernel->Lookup("/sys/servers/anim"))
    {
        animServer->Release();
    }
    this->envTable = nullptr;
    // Null when a test brought its own graphics server or never opened the world.
    if (this->graphicsServer.isvalid())
    {
        this->graphicsServer->SetLevel(nullptr);
        this->graphicsLevel = nullptr;
        this->graphicsServer->Close();
        this->graphicsServer = nullptr;
    }
    this->treeServer = nullptr;
    this->debugManager = nullptr;
    this->gameTime = nullptr;
    // The graphics server was opened on these engine servers, so they outlive it.
    this->engine.reset();
    if (this->physicsServer.isvalid())
    {
        Physics::MeshCache::Instance()->Close();
        this->physicsServer->SetLevel(nullptr);
        this->physicsLevel = nullptr;
        this->physicsServer->Close();
        this->physicsServer = nullptr;
    }
    this->meshes.reset();
    WorldFixture::TearDown();
}

void
EnvEntityFixture::CloseEntities()
{
    // A test may have deactivated the manager itself or called this method already; the two checks
    // let TearDown repeat the call.
    if (this->envEntityManager.isvalid() && this->envEntityManager->IsActive())
    {
        this->envEntityManager->OnDeactivate();
    }
    this->envEntityManager = nullptr;
    if (this->entityManager.isvalid())
    {
        this->entityManager->RemoveAllEntities();
        this->entityManager = nullptr;
    }
}

void
EnvEntityFixture::OpenWorld()
{
    this->CreateWorld();
    this->OpenManagers();
    this->categoryManager->LoadLevelInstances("L1");
    this->envTable = this->categoryManager->GetInstanceTable("_Environment");
    this->meshes = std::make_unique<CollideMeshFiles>();
    this->physicsServer = Physics::Server::Create();
    ASSERT_TRUE(this->physicsServer->Open());
    Physics::MeshCache::Instance()->Open();
    this->physicsLevel = Physics::Level::Create();
    this->physicsServer->SetLevel(this->physicsLevel);

    // A graphics server made by the test is left in place. The member then stays null and TearDown
    // doesn't touch that server.
    if (!Graphics::Server::HasInstance())
    {
        this->OpenGraphics();
    }
    // the animated bird samples its path in game time
    this->kernel->New("nanimationserver", "/sys/servers/anim");
    // OpenGraphics has already made a time source, so this matters only when it was skipped.
    if (!Game::GameTimeSource::HasInstance())
    {
        this->gameTime = Game::GameTimeSource::Create();
    }
    // Each path is "/res/gfx/" plus a Graphics value of the rows: "test/sky" gives
    // "/res/gfx/test/sky". The rock and the bird share one node.
    for (const char* node : { "/res/gfx/test/sky", "/res/gfx/test/rock", "/res/gfx/test/door" })
    {
        this->kernel->New("ntransformnode", node);
    }

    this->entityManager = Managers::EntityManager::Create();
    this->envEntityManager = Managers::EnvEntityManager::Create();
    this->envEntityManager->OnActivate();
}

void
EnvEntityFixture::OpenGraphics()
{
    this->engine = std::make_unique<EngineGfxServers>(this->kernel);
    this->gameTime = Game::GameTimeSource::Create();
    this->debugManager = Managers::DebugManager::Create();
    this->treeServer = Forest2::TreeServer::Create();
    this->graphicsServer = GraphicsWorld::OpenServer(*this->engine, 32, 32);
    ASSERT_TRUE(this->graphicsServer.isvalid());
    this->graphicsLevel = GraphicsWorld::NewLevel(this->graphicsServer, 1, 200.0f);
}

void
EnvEntityFixture::CreateLevelObjects()
{
    // The count is read once, so rows added while objects are being created are not visited.
    SizeT numRows = this->envTable->GetNumRows();
    for (IndexT row = 0; row < numRows; row++)
    {
        this->envEntityManager->CreateEnvironmentObject(this->envTable, row);
    }
}

IndexT
EnvEntityFixture::RowOf(const char* id) const
{
    return this->envTable->FindRowIndexByAttr(Attr::Attribute(Attr::AttrId(nString("_ID")), id));
}

Game::Entity*
EnvEntityFixture::ObjectEntity(const char* id) const
{
    return this->entityManager->GetEntityByAttr(Attr::Attribute(Attr::AttrId(nString("_ID")), id), true, false);
}

std::string
EnvEntityFixture::PropertyNames(const Game::Entity* entity)
{
    std::string names;
    for (const Ptr<Game::Property>& property : entity->GetProperties())
    {
        std::string name = property->GetRtti()->GetName().Get();
        // Cuts the namespace, so each name must contain "::". In "Properties::PhysicsProperty" it
        // is found at 10 and the rest is taken from 12, giving "PhysicsProperty". Names keep the
        // order of the entity's property array, which the tests compare too.
        names += (names.empty() ? "" : " ") + name.substr(name.find("::") + 2);
    }
    return names;
}
