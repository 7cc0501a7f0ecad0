//------------------------------------------------------------------------------
//  bench/towerbench.cc
//
//  A headless battle frame (recording graphics device, real physics): 20
//  towers with their parts turning toward a changing aim, and 50 shots in
//  flight with the capsules their firing ejected, all made through the
//  tower property from the level's categories. Against a frame of the same
//  level, servers and physics ground without game entities. The time
//  server stands still so that no capsule is removed; the game time runs
//  60 frames a second and the shots fly high enough to stay in the air.
//------------------------------------------------------------------------------
#include "application/app.h"
#include "attr/attributedefinitionbase.h"
#include "attrids/coreattrids.h"
#include "attrids/gameattrids.h"
#include "db2/dbserver.h"
#include "game/entity.h"
#include "game/server.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "kernel/ntimeserver.h"
#include "managers/categorymanager.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "managers/focusmanager.h"
#include "message/dispatcher.h"
#include "net/gameclient.h"
#include "physics/boxshape.h"
#include "physics/level.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "properties/towerproperty.h"
#include "properties/towersettransform.h"
#include "support/graphicsworld.h"
#include "support/materialsfile.h"
#include "towerbenchworld.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Times a full battle frame against the same frame without entities, so the difference is what the
// towers, shots and capsules cost. Building a BattleWorld writes the databases, blueprints and
// physics files, opens the servers on them, and creates the entities last, if asked. Frame then
// moves the aim, steps game time by a fixed amount and runs the entities and effects. The
// destructor takes the servers down in an order that mostly mirrors the set-up. Both benchmarks
// build their world before the timed loop and call Frame once per iteration.
const int NumTowers = 20;
const int NumShots = 50;
// At 60 frames a second this is 50 seconds of game time, the same span for both benchmarks.
const int NumFrames = 3000;
const double FrameTime = 1.0 / 60.0;

// Saved as shot.xml, the name "shot" that the Projectile templates carry in their Physics column.
const char* const ShotFile = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="shot" numBodies="1" numJoints="0" numMeshes="0">
        <RigidBody name="body" numShapes="1" model="body">
            <SphereShape pos="0 0 0" radius="0.3" mat="Metal"/>
        </RigidBody>
    </Composite>
</Physics>
)";

// Saved as capsule.xml for the Capsule template, in the same one-sphere form as the shot.
const char* const CapsuleFile = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="capsule" numBodies="1" numJoints="0" numMeshes="0">
        <RigidBody name="body" numShapes="1" model="body">
            <SphereShape pos="0 0 0" radius="0.2" mat="Metal"/>
        </RigidBody>
    </Composite>
</Physics>
)";

/// the scene resources the parts, shots and capsules name
const char* const Resources[] = { "towers",         "towers/tower_base_0",   "towers/tower_turret_1",
                                  "towers/tower_top_1", "towers/tower_01_barrel", "towers/tower_01_barrel_shoot",
                                  "placeholders", "placeholders/threed_sight", "bench",
                                  "bench/shot",   "bench/shot/body",       "bench/capsule",
                                  "bench/capsule/body", "bench/smoke" };

/// the databases and the blueprints
void
WriteWorld(const std::filesystem::path& dir)
{
    TowerBenchWorld::WriteDatabases(dir);
    // The stream creates the file but no folder, so tables must already exist under dir. The
    // temporary closes at the end of the statement, which leaves the file complete before a server
    // reads it.
    std::ofstream(dir / "tables/blueprints.xml")
        << "<BluePrints>\n"
           "<Entity type=\"Tower\" cppclass=\"Entity\"><Property type=\"TowerProperty\"/></Entity>\n"
           "<Entity type=\"Simpler\" cppclass=\"Entity\"><Property type=\"GraphicsProperty\"/></Entity>\n"
           "<Entity type=\"Projectile\" cppclass=\"Entity\"><Property type=\"ProjectilePhysicsProperty\"/>"
           "<Property type=\"GraphicsProperty\"/></Entity>\n"
           "<Entity type=\"Capsule\" cppclass=\"Entity\"><Property type=\"PhysicsProperty\"/>"
           "<Property type=\"GraphicsProperty\"/><Property type=\"CapsuleProperty\"/></Entity>\n"
           "</BluePrints>\n";
}

/// the level with its servers, with or without the battle's entities
class BattleWorld : public GraphicsWorld::Servers
{
public:
    explicit BattleWorld(bool withEntities)
    {
        nTimeServer::Instance()->StopTime();
        // Set once the clock stands still, so both worlds start from exactly time 0.
        nTimeServer::Instance()->SetTime(0.0);
        // Comes first because the data folder that the rest of the set-up writes into is taken
        // from it.
        this->materials.Enter();
        const std::filesystem::path data = this->materials.DataFolder();
        const std::filesystem::path physicsDir = data / "physics";
        std::filesystem::create_directories(physicsDir);
        std::ofstream(physicsDir / "shot.xml") << ShotFile;
        std::ofstream(physicsDir / "capsule.xml") << CapsuleFile;
        // The physics folder is registered twice, since the engine's file server and the
        // framework's assign registry are set separately: a plain path with a closing slash for
        // one, a file URL for the other.
        nFileServer2::Instance()->SetAssign("physics", (physicsDir.string() + "/").c_str());
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("physics", ("file:///" + physicsDir.string()).c_str()));
        // Attribute ids belong to the process, and both benchmarks build a world in the same
        // process, so the second one finds the attribute already registered.
        if (!Attr::AttrId::IsValidName("Pickable"))
        {
            Attr::RegisterDynamicAttribute("Pickable", Attr::StringType, Attr::ReadWrite);
        }
        WriteWorld(data);
        // The effect bank is later loaded through "data:", so this assign has to be in place
        // before the effect servers are made.
        nFileServer2::Instance()->SetAssign("data", (data.string() + "/").c_str());
        this->dbServer = Db2::DbServer::Create();
        this->dbServer->OpenStaticDatabase((data / "static.db4").c_str());
        this->dbServer->OpenGameDatabase((data / "game.db4").c_str());
        this->categoryManager = Managers::CategoryManager::Create();
        this->factoryManager = Managers::FactoryManager::Create();
        // Called by hand because only the entity and focus managers are attached to the game
        // server below. The destructor pairs it with OnDeactivate.
        this->categoryManager->OnActivate();
        // The instance tables were created without rows, so no entity comes from the level itself;
        // AddTowersAndShots is the source of them.
        this->categoryManager->LoadLevelInstances("L1");

        this->Open();
        this->level = GraphicsWorld::NewLevel(this->server, 3, 100000.0f);
        for (const char* resource : Resources)
        {
            // Empty transform nodes are enough, as nothing is really drawn. The list names parents
            // before children, so "bench/shot" is a transform node by the time "bench/shot/body"
            // is made under it.
            this->kernel->New("ntransformnode", (std::string("/res/gfx/") + resource).c_str());
        }
        this->effects = std::make_unique<TowerBenchWorld::EffectServers>(this->kernel, data, "bench/smoke");

        this->gameServer = Game::Server::Create();
        this->gameServer->Open();
        this->physicsServer = Physics::Server::Create();
        this->physicsServer->Open();
        this->physicsLevel = Physics::Level::Create();
        this->physicsServer->SetLevel(this->physicsLevel);
        matrix44 ground;
        // The box is 1 high and centred at -0.5, which puts its top at y = 0, where the towers
        // stand.
        ground.SetPosition(vector3(0.0f, -0.5f, 0.0f));
        this->groundShape = this->physicsServer->CreateBoxShape(
            ground, Physics::MaterialTable::StringToMaterialType("Wood"), vector3(40000, 1, 40000), 0);
        this->groundShape->Attach();
        this->physicsLevel->AttachShape(this->groundShape);
        this->entityManager = Managers::EntityManager::Create();
        this->focusManager = Managers::FocusManager::Create();
        this->gameServer->AttachManager(this->entityManager);
        this->gameServer->AttachManager(this->focusManager);
        this->gameServer->Start();
        this->app.reset(new Application::App);
        // The client is a singleton that outlives a world, so it is reset here and again in the
        // destructor to keep one benchmark's state out of the next.
        GameClient::Instance()->Reset();
        if (withEntities)
        {
            // Last step, since creating entities uses the factory, the entity manager, the physics
            // level and the effects.
            this->AddTowersAndShots();
        }
    }

    ~BattleWorld()
    {
        // These are raw pointers into the entities that the next call removes, so they go first.
        this->towers.clear();
        this->entityManager->RemoveAllEntities();
        this->gameServer->Stop();
        // Managers leave in the reverse of the order they were attached, after Stop and before
        // Close.
        this->gameServer->RemoveManager(this->focusManager);
        this->gameServer->RemoveManager(this->entityManager);
        this->gameServer->Close();
        this->focusManager = nullptr;
        this->entityManager = nullptr;
        GameClient::Instance()->Reset();
        this->app.reset();
        // The shape is taken out while the level still exists; the level is then taken from the
        // server before the last reference here is dropped.
        this->physicsLevel->RemoveShape(this->groundShape);
        this->groundShape = nullptr;
        this->physicsServer->SetLevel(nullptr);
        this->physicsLevel = nullptr;
        this->physicsServer->Close();
        this->physicsServer = nullptr;
        this->gameServer = nullptr;
        // Closes the audio and effects servers and releases the sound node while the kernel that
        // made it still lives.
        this->effects.reset();
        this->server->SetLevel(nullptr);
        this->level = nullptr;
        this->categoryManager->OnDeactivate();
        this->factoryManager = nullptr;
        this->categoryManager = nullptr;
        this->dbServer->CloseAllDatabases();
        this->dbServer = nullptr;
        // Runs after the databases are closed, so their files are no longer open when the folder
        // is given up.
        this->materials.Leave();
    }

    /// one battle frame: the aim moves, the entities and physics step, the effects run
    void Frame()
    {
        this->frameCount++;
        // The sign follows the parity of the counter: frame 1 aims at -0.3, frame 2 at 0.3. No
        // target lasts two frames, which keeps the tower parts turning.
        const float aim = (0 == (this->frameCount & 1)) ? 0.3f : -0.3f;
        for (Properties::TowerProperty* tower : this->towers)
        {
            tower->SetTargetYaw(aim);
        }
        this->gameTime->UpdateTime(FrameTime);
        // Physics gets the new time before the entities run, so both work at the same moment of
        // the frame.
        this->physicsServer->SetTime(this->gameTime->GetTime());
        this->entityManager->OnFrame();
        this->effects->Vfx()->EndScene();
    }

private:
    /// 20 towers in a row and 50 shots fired high over them
    void AddTowersAndShots()
    {
        for (int i = 0; i < NumTowers; i++)
        {
            nString name;
            // Tower 13 becomes "1:3": the tens before the colon, the units after it.
            name.Format("%d:%d", i / 10, i % 10);
            Game::Entity* tower =
                this->factoryManager->CreateEntityByTemplate("Tower", "Tower", Game::Entity::LivePool);
            // Named before it is attached, so whatever runs on attaching already finds the name.
            tower->SetString(Attr::Name, name);
            this->entityManager->AttachEntity(tower);
            Ptr<Message::TowerSetTransform> place = Message::TowerSetTransform::Create();
            matrix44 at;
            // The row runs along x from -200 for the first tower to 180 for the last, 20 apart.
            at.SetPosition(vector3((float)i * 20.0f - 200.0f, 0.0f, 0.0f));
            place->SetTransform(at);
            tower->GetDispatcher()->HandleMessage(place);
            // The cast relies on the Tower blueprint listing TowerProperty. The entity owns the
            // property; the vector only borrows it.
            this->towers.push_back(
                static_cast<Properties::TowerProperty*>(tower->FindProperty(Properties::TowerProperty::RTTI)));
        }
        for (int i = 0; i < NumShots; i++)
        {
            // The muzzles form a grid of 10 by 5 at height 5. Shot 37 starts at x = 7 * 20 - 100 =
            // 40 and z = 3 * 20 = 60.
            const vector3 muzzle((float)(i % 10) * 20.0f - 100.0f, 5.0f, (float)(i / 10) * 20.0f);
            Properties::TowerProperty::SpawnShot(1, i, i % 2, i % 10, 0, vector3(0.0f, 300.0f, 5.0f), muzzle, 1.5f);
        }
    }

    // The destructor releases the members by hand, so its sequence, not the order of declaration,
    // decides how the world comes down.
    MaterialsFile::Data materials;
    Ptr<Db2::DbServer> dbServer;
    Ptr<Managers::CategoryManager> categoryManager;
    Ptr<Managers::FactoryManager> factoryManager;
    std::unique_ptr<TowerBenchWorld::EffectServers> effects;
    Ptr<Game::Server> gameServer;
    Ptr<Physics::Server> physicsServer;
    Ptr<Physics::Level> physicsLevel;
    Ptr<Physics::Shape> groundShape;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::FocusManager> focusManager;
    std::unique_ptr<Application::App> app;
    std::vector<Properties::TowerProperty*> towers;
    int frameCount = 0;
};

void
BM_BattleFrame(benchmark::State& state)
{
    BattleWorld world(true);
    for (auto _ : state)
    {
        world.Frame();
    }
}

void
BM_EmptyLevelFrame(benchmark::State& state)
{
    // The tower list stays empty, so the aim loop in Frame does nothing while the other calls
    // still run.
    BattleWorld world(false);
    for (auto _ : state)
    {
        world.Frame();
    }
}
} // namespace

// A fixed count makes the library run the function once instead of repeating it with growing
// counts, so the costly world is not rebuilt while it searches for a suitable number.
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(NumFrames);
BENCHMARK(BM_EmptyLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(NumFrames);
BENCHMARK_MAIN();
