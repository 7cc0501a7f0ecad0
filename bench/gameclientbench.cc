//------------------------------------------------------------------------------
//  bench/gameclientbench.cc
//
//  One battle frame of a match of 8 players with 8 towers each: every
//  player's aim report and tower state and one shot. The match client
//  queues the records and drains them, finding each tower by its Name;
//  the baseline hands the same records, copied the same way, to towers
//  resolved beforehand. The ratio is the cost of the look-ups by Name.
//  The shot spawns its entity and capsule on both sides; they are deleted,
//  untimed, after each frame, in a game frame inside the audio frame, which
//  lets the shot's sounds go. Their rows stay in their categories' tables,
//  as in the game until a level is loaded again, and the look-ups walk them:
//  so that every run meets the same world, each plays a fixed number of
//  frames in a world of its own. What the engine prints while a world lives
//  (each deleted shot's entity among it) goes nowhere.
//------------------------------------------------------------------------------
#include "application/app.h"
#include "attr/attributedefinitionbase.h"
#include "attrids/coreattrids.h"
#include "attrids/gameattrids.h"
#include "audio/audioserver.h"
#include "core/ptr.h"
#include "db2/dbserver.h"
#include "game/entity.h"
#include "game/gametimesource.h"
#include "game/server.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "kernel/nkernelserver.h"
#include "managers/categorymanager.h"
#include "managers/entitymanager.h"
#include "managers/factorymanager.h"
#include "managers/focusmanager.h"
#include "message/entitymessages.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "physics/server.h"
#include "properties/ammolevels.h"
#include "properties/towerproperty.h"
#include "quietstdout.h"
#include "support/materialsfile.h"
#include "towerbenchworld.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdlib.h>
#include <string>
#include <vector>

using namespace NetMessage;

namespace
{
const int NumTeams = 8;
const int TowersPerTeam = 8;
const int OwnTeam = 0;
const int OwnClientId = 0;
/// the frames of a run, each with a shot: more shots than a whole match fires
const int FramesPerRun = 300;

/// the databases and the blueprints; shots and capsules have no physics or graphics here
void
WriteWorld(const std::filesystem::path& dir)
{
    TowerBenchWorld::WriteDatabases(dir);
    std::ofstream(dir / "data/tables/blueprints.xml")
        << "<BluePrints>\n"
           "<Entity type=\"Tower\" cppclass=\"Entity\"><Property type=\"TowerProperty\"/></Entity>\n"
           "<Entity type=\"Projectile\" cppclass=\"Entity\"></Entity>\n"
           "<Entity type=\"Simpler\" cppclass=\"Entity\"></Entity>\n"
           "<Entity type=\"Capsule\" cppclass=\"Entity\"><Property type=\"CapsuleProperty\"/></Entity>\n"
           "</BluePrints>\n";
}

/// a record's bytes
template<class RECORD> std::vector<uint8_t>
Bytes(const RECORD& record)
{
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(bytes, bytes + sizeof(RECORD));
}

/// the world, the match client's towers and one battle frame of records
class World
{
public:
    World()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "gameclientbench.XXXXXX").string();
        if (nullptr == mkdtemp(pattern.data()))
        {
            n_error("gameclientbench: no temporary folder\n");
        }
        this->dir = pattern;
        std::filesystem::create_directories(this->dir / "data/tables");
        WriteWorld(this->dir);
        MaterialsFile::WriteStandard(this->dir / "data");
        this->kernel = new nKernelServer;
        if (!Attr::AttrId::IsValidName("Pickable"))
        {
            Attr::RegisterDynamicAttribute("Pickable", Attr::StringType, Attr::ReadWrite);
        }
        nFileServer2::Instance()->SetAssign("data", (this->dir.string() + "/data/").c_str());
        const std::string dataUri = "file:///" + this->dir.string() + "/data";
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("data", dataUri.c_str()));
        this->dbServer = Db2::DbServer::Create();
        this->dbServer->OpenStaticDatabase((this->dir / "static.db4").c_str());
        this->dbServer->OpenGameDatabase((this->dir / "game.db4").c_str());
        this->categoryManager = Managers::CategoryManager::Create();
        this->factoryManager = Managers::FactoryManager::Create();
        this->categoryManager->OnActivate();
        this->categoryManager->LoadLevelInstances("L1");
        this->gameServer = Game::Server::Create();
        this->gameServer->Open();
        this->timeSource = Game::GameTimeSource::Create();
        this->physicsServer = Physics::Server::Create();
        this->physicsServer->Open();
        this->entityManager = Managers::EntityManager::Create();
        this->focusManager = Managers::FocusManager::Create();
        this->gameServer->AttachManager(this->entityManager);
        this->gameServer->AttachManager(this->focusManager);
        this->gameServer->Start();
        this->resourceServer = this->kernel->New("nresourceserver", "/sys/servers/resource");
        this->effects = std::make_unique<TowerBenchWorld::EffectServers>(this->kernel, this->dir / "data", "");
        this->app.reset(new Application::App);

        this->client = GameClient::Instance();
        this->client->Reset();
        this->Deliver(Bytes(this->Assignment()));
        this->PlaceTowers();
        this->client->ProcessMessages();
        this->ResolveTowers();
        this->BuildFrame();
    }

    ~World()
    {
        this->client->Reset();
        this->towers.clear();
        this->entityManager->RemoveAllEntities();
        this->gameServer->Stop();
        this->gameServer->Close();
        this->entityManager = nullptr;
        this->focusManager = nullptr;
        this->app.reset();
        this->effects.reset();
        this->resourceServer->Release();
        this->physicsServer->Close();
        this->physicsServer = nullptr;
        this->timeSource = nullptr;
        this->gameServer = nullptr;
        this->categoryManager->OnDeactivate();
        this->factoryManager = nullptr;
        this->categoryManager = nullptr;
        this->dbServer->CloseAllDatabases();
        this->dbServer = nullptr;
        delete this->kernel;
        std::filesystem::remove_all(this->dir);
    }

    /// the records as the receive thread hands them to the client
    void Deliver(const std::vector<uint8_t>& record)
    {
        this->client->ReceiveFromServer(record.data(), (int)record.size());
    }

    /// the frame through the match client
    void ClientFrame()
    {
        for (const std::vector<uint8_t>& record : this->frame)
        {
            this->Deliver(record);
        }
        this->client->ProcessMessages();
    }

    /// the frame handed to the resolved towers
    void ResolvedFrame()
    {
        this->queue.assign(this->frame.begin(), this->frame.end());
        for (const std::vector<uint8_t>& bytes : this->queue)
        {
            const uint8_t* record = bytes.data();
            switch (Read<NetMessageHeader>(record).type)
            {
                case NetMessageType::TowerAim:
                {
                    TowerAim aim = Read<TowerAim>(record);
                    Properties::TowerProperty* prop = this->Property(aim.teamIndex, aim.towerIndex);
                    prop->SetTargetYaw(aim.targetYaw);
                    prop->SetTargetPitch(aim.targetPitch);
                    break;
                }
                case NetMessageType::TowerState:
                    this->ApplyState(Read<TowerState>(record));
                    break;
                case NetMessageType::Shot:
                {
                    Shot shot = Read<Shot>(record);
                    this->ownShot = Properties::TowerProperty::SpawnShot(
                        shot.header.clientId, shot.sequenceNumber, shot.ammoKind, shot.towerIndex, shot.teamIndex,
                        vector3(shot.velocity[0], shot.velocity[1], shot.velocity[2]),
                        vector3(shot.origin[0], shot.origin[1], shot.origin[2]), shot.shotParameter);
                    break;
                }
                default:
                    break;
            }
        }
    }

    /// delete the frame's shot and its capsule so that the next frame finds the same world
    void RemoveShot()
    {
        static const Attr::StringAttrId pickable(nString("Pickable"));
        this->ownShot = nullptr;
        Game::Entity* shot = this->entityManager->GetEntityByAttr(Attr::Attribute(Attr::ProjectileID, 1), true, false);
        if (shot)
        {
            this->entityManager->DeleteEntity(shot);
            Game::Entity* capsule =
                this->entityManager->GetEntityByAttr(Attr::Attribute(pickable, nString("Capsule")), true, false);
            if (capsule)
            {
                this->entityManager->DeleteEntity(capsule);
            }
            this->timeSource->UpdateTime(1.0 / 60.0);
            // the audio frame around the game frame, as the game runs it: finished shot sounds are let go
            this->audioTime += 1.0 / 60.0;
            Audio::AudioServer* audioServer = Audio::AudioServer::Instance();
            audioServer->SetTime(this->audioTime);
            audioServer->BeginScene();
            this->entityManager->OnFrame();
            audioServer->EndScene();
        }
    }

private:
    /// the own team
    TeamAssignment Assignment() const
    {
        TeamAssignment assignment;
        assignment.header.clientId = OwnClientId;
        assignment.teamIndex = OwnTeam;
        assignment.teamSize = 1;
        assignment.numTeams = NumTeams;
        return assignment;
    }

    /// every team's towers, announced as in the battle
    void PlaceTowers()
    {
        for (int team = 0; team < NumTeams; team++)
        {
            for (int index = 0; index < TowersPerTeam; index++)
            {
                TowerPlaced placed;
                placed.teamIndex = team;
                placed.towerIndex = (int8_t)index;
                placed.colorIndex = (int8_t)(team + 1);
                placed.transform[12] = (float)(team * TowersPerTeam + index);
                this->Deliver(Bytes(placed));
            }
        }
    }

    /// the tower entities by team and index
    void ResolveTowers()
    {
        for (int team = 0; team < NumTeams; team++)
        {
            for (int index = 0; index < TowersPerTeam; index++)
            {
                nString name;
                name.Format("%d:%d", team, index);
                Game::Entity* tower = this->entityManager->GetEntityByAttr(Attr::Attribute(Attr::Name, name));
                this->towers.push_back(tower);
            }
        }
    }

    /// each player's aim and state of one of its towers, and one shot of another player
    void BuildFrame()
    {
        for (int player = 0; player < NumTeams; player++)
        {
            TowerAim aim;
            aim.header.clientId = player + 1;
            aim.teamIndex = player;
            aim.towerIndex = (player * 3) % TowersPerTeam;
            aim.targetYaw = 0.1f * (float)player;
            this->frame.push_back(Bytes(aim));
            TowerState state;
            state.header.clientId = player + 1;
            state.teamIndex = player;
            state.towerIndex = aim.towerIndex;
            state.cameraOffset[1] = 2.0f;
            state.ammoLevels[0] = player;
            this->frame.push_back(Bytes(state));
        }
        Shot shot;
        shot.header.clientId = 3;
        shot.sequenceNumber = 1;
        shot.teamIndex = 2;
        shot.velocity[2] = 20.0f;
        this->frame.push_back(Bytes(shot));
    }

    /// the tower property of a resolved tower
    Properties::TowerProperty* Property(int team, int index) const
    {
        Game::Entity* tower = this->towers[team * TowersPerTeam + index];
        return static_cast<Properties::TowerProperty*>(tower->FindProperty(Properties::TowerProperty::RTTI));
    }

    /// a tower state on a resolved tower, as the client applies it
    void ApplyState(const TowerState& state)
    {
        Game::Entity* tower = this->towers[state.teamIndex * TowersPerTeam + state.towerIndex];
        if (state.teamIndex == OwnTeam)
        {
            const float* p = state.cameraPosition;
            const float* o = state.cameraOffset;
            const float* d = state.cameraLookatDirection;
            tower->SetVector3(Attr::TowerCameraPosition, vector3(p[0], p[1], p[2]));
            tower->SetVector3(Attr::TowerCameraOffset, vector3(o[0], o[1], o[2]));
            tower->SetVector3(Attr::TowerCameraLookatDirection, vector3(d[0], d[1], d[2]));
        }
        Ptr<Message::AmmoLevels> levels = Message::AmmoLevels::Create();
        for (int i = 0; i < Message::AmmoLevels::NumLevels; i++)
        {
            levels->SetLevel(i, state.ammoLevels[i]);
        }
        tower->GetDispatcher()->HandleMessage(levels);
    }

    /// made first and gone last: the whole life of the world prints nothing
    QuietStdout quiet;
    std::filesystem::path dir;
    nKernelServer* kernel = nullptr;
    Ptr<Db2::DbServer> dbServer;
    Ptr<Managers::CategoryManager> categoryManager;
    Ptr<Managers::FactoryManager> factoryManager;
    Ptr<Game::Server> gameServer;
    Ptr<Game::GameTimeSource> timeSource;
    Ptr<Physics::Server> physicsServer;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::FocusManager> focusManager;
    nRoot* resourceServer = nullptr;
    std::unique_ptr<TowerBenchWorld::EffectServers> effects;
    std::unique_ptr<Application::App> app;
    GameClient* client = nullptr;
    std::vector<Game::Entity*> towers;
    std::vector<std::vector<uint8_t>> frame;
    std::vector<std::vector<uint8_t>> queue;
    Ptr<Game::Entity> ownShot;
    double audioTime = 0.0;
};

World* world = nullptr;

void
NewWorld(const benchmark::State&)
{
    world = new World;
}

void
DeleteWorld(const benchmark::State&)
{
    delete world;
    world = nullptr;
}

void
BM_ProcessMessagesByName(benchmark::State& state)
{
    for (auto _ : state)
    {
        world->ClientFrame();
        state.PauseTiming();
        world->RemoveShot();
        state.ResumeTiming();
    }
}

void
BM_ResolvedTowers(benchmark::State& state)
{
    for (auto _ : state)
    {
        world->ResolvedFrame();
        state.PauseTiming();
        world->RemoveShot();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ProcessMessagesByName)->Setup(NewWorld)->Teardown(DeleteWorld)->Iterations(FramesPerRun);
BENCHMARK(BM_ResolvedTowers)->Setup(NewWorld)->Teardown(DeleteWorld)->Iterations(FramesPerRun);
} // namespace

BENCHMARK_MAIN();
