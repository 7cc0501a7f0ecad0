//------------------------------------------------------------------------------
//  bench/propertyframebench.cc
//
//  The entity frame of 500 entities with a physics and a graphics property
//  (recording graphics device): the physics step, then each moved physics
//  property sends UpdateTransform and the graphics property moves its
//  graphics entity to its rigid body. Against the same physics step followed
//  by direct Graphics::Entity::SetTransform calls with the same body
//  transforms. Once with every body falling (all moving), once with every
//  body disabled (settled).
//------------------------------------------------------------------------------
#include "attr/attributetable.h"
#include "forest2/treeserver.h"
#include "game/entity.h"
#include "game/gametimesource.h"
#include "game/server.h"
#include "graphics/entity.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "io/assignregistry.h"
#include "kernel/nfileserver2.h"
#include "managers/entitymanager.h"
#include "managers/focusmanager.h"
#include "message/gfxmessages.h"
#include "physics/composite.h"
#include "physics/entity.h"
#include "physics/level.h"
#include "physics/rigidbody.h"
#include "physics/server.h"
#include "properties/graphicsproperty.h"
#include "properties/physicsproperty.h"
#include "support/enginegfxservers.h"
#include "support/graphicsworld.h"
#include "support/materialsfile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace
{
// The grid in the constructor puts 25 crates in a row, so 500 fill 20 rows.
const int NumEntities = 500;

/// one body that names its model node: the graphics follow the body
const char* const CrateFile = R"(<?xml version="1.0"?>
<Physics>
    <Composite name="crate" numBodies="1" numJoints="0" numMeshes="0">
        <RigidBody name="body" numShapes="1" model="body">
            <BoxShape pos="0 0 0" rot="0 0 0 1" size="1 1 1" mat="Wood"/>
        </RigidBody>
    </Composite>
</Physics>
)";

/// a game world of crates in free fall, far apart, with physics and graphics
class CrateWorld
{
public:
    // Sets up in dependency order: kernel and materials, then the file assigns, the engine and
    // game servers, graphics, physics and the managers, and the crates last, because AddCrate
    // needs all of these in place. With settled true each crate is still built in full and only
    // its physics entity is disabled, so both cases hold the same objects.
    explicit CrateWorld(bool settled)
    {
        this->kernel = new nKernelServer;
        this->materials.Enter();
        const std::filesystem::path physicsDir = this->materials.DataFolder() / "physics";
        std::filesystem::create_directories(physicsDir);
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before a crate loads it.
        std::ofstream(physicsDir / "crate.xml") << CrateFile;
        // The physics folder is registered twice, once with the kernel's file server as a plain
        // path ending in a slash and once with the IO registry as a file URL.
        nFileServer2::Instance()->SetAssign("physics", (physicsDir.string() + "/").c_str());
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("physics", ("file:///" + physicsDir.string()).c_str()));

        this->engine = std::make_unique<EngineGfxServers>(this->kernel);
        this->gameServer = Game::Server::Create();
        this->gameServer->Open();
        this->gameTime = Game::GameTimeSource::Create();
        this->treeServer = Forest2::TreeServer::Create();
        this->graphicsServer = GraphicsWorld::OpenServer(*this->engine, 64, 48);
        this->graphicsLevel = GraphicsWorld::NewLevel(this->graphicsServer, 3, 100000.0f);
        // The path below /res/gfx matches the "bench/crate" that AddCrate stores as the graphics
        // name, and the child node is called body like the model named in CrateFile. Renaming one
        // side means renaming the other.
        this->kernel->New("ntransformnode", "/res/gfx/bench/crate");
        this->kernel->New("ntransformnode", "/res/gfx/bench/crate/body");

        this->physicsServer = Physics::Server::Create();
        this->physicsServer->Open();
        this->physicsLevel = Physics::Level::Create();
        this->physicsServer->SetLevel(this->physicsLevel);
        this->entityManager = Managers::EntityManager::Create();
        this->focusManager = Managers::FocusManager::Create();
        this->gameServer->AttachManager(this->entityManager);
        this->gameServer->AttachManager(this->focusManager);

        for (int i = 0; i < NumEntities; i++)
        {
            // Crate 0 starts at (-500, 1000, -400), crate 26 at (-460, 1000, -360) and crate 499
            // at (460, 1000, 360). With 40 units between neighbours the unit-sized crates stay
            // clear of each other, so the frame cost is not mixed with contact handling.
            this->AddCrate(vector3((float)(i % 25) * 40.0f - 500.0f, 1000.0f, (float)(i / 25) * 40.0f - 400.0f));
            if (settled)
            {
                // AddCrate has just pushed this crate's physics entity, so back() is the one to
                // disable.
                this->physics.back()->SetEnabled(false);
            }
        }
    }

    // Tears down roughly in reverse. The vectors drop their references first, then the entities go
    // while their servers are still open. The managers leave in the opposite order to their
    // attachment, each server lets go of its level before it closes, and the kernel, which the
    // engine was built on, is deleted last.
    ~CrateWorld()
    {
        this->graphics.clear();
        this->physics.clear();
        this->entityManager->RemoveAllEntities();
        this->gameServer->RemoveManager(this->focusManager);
        this->gameServer->RemoveManager(this->entityManager);
        this->gameServer->Close();
        this->focusManager = nullptr;
        this->entityManager = nullptr;
        this->physicsServer->SetLevel(nullptr);
        this->physicsLevel = nullptr;
        this->physicsServer->Close();
        this->physicsServer = nullptr;
        this->graphicsServer->SetLevel(nullptr);
        this->graphicsLevel = nullptr;
        this->graphicsServer->Close();
        this->graphicsServer = nullptr;
        this->treeServer = nullptr;
        this->gameTime = nullptr;
        this->gameServer = nullptr;
        this->engine.reset();
        this->materials.Leave();
        delete this->kernel;
    }

    /// the entity frame: physics step, UpdateTransform messages, graphics moved by the properties
    void PropertyFrame()
    {
        // A fixed step of 1/60 s keeps the simulated time per frame independent of how fast the
        // benchmark runs. The physics server gets the new time before OnFrame, which covers the
        // physics step here; DirectFrame calls Trigger itself.
        this->gameTime->UpdateTime(1.0 / 60.0);
        this->physicsServer->SetTime(this->gameTime->GetTime());
        this->entityManager->OnFrame();
    }

    /// the same physics step, then the moved bodies' transforms handed to the graphics entities directly
    void DirectFrame()
    {
        this->gameTime->UpdateTime(1.0 / 60.0);
        this->physicsServer->SetTime(this->gameTime->GetTime());
        this->physicsServer->Trigger();
        for (size_t i = 0; i < this->physics.size(); i++)
        {
            // Unmoved entities are skipped, so the number of SetTransform calls follows the number
            // of crates that moved in this step.
            if (this->physics[i]->HasTransformChanged())
            {
                // Body 0 is the only one, as CrateFile declares a single rigid body.
                this->graphics[i]->SetTransform(this->physics[i]->GetComposite()->GetBodyAt(0)->GetTransform());
            }
        }
    }

private:
    /// a game entity with a physics and a graphics property at a position
    void AddCrate(const vector3& pos)
    {
        // The ids are function statics, built on the first call and reused for every later crate
        // and world.
        static const Attr::Matrix44AttrId transformId(nString("Transform"));
        static const Attr::StringAttrId graphicsId(nString("Graphics"));
        static const Attr::StringAttrId physicsId(nString("Physics"));
        static const Attr::StringAttrId categoryId(nString("PhysicCategory"));
        static const Attr::Vector3AttrId velocityId(nString("VelocityVector"));
        Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
        table->BeginAddColumns();
        // The typed ids are converted to their common AttrId type so that one list can hold them
        // all.
        for (const Attr::AttrId& id : { Attr::AttrId(transformId), Attr::AttrId(graphicsId), Attr::AttrId(physicsId),
                 Attr::AttrId(categoryId), Attr::AttrId(velocityId) })
        {
            table->AddColumn(id);
        }
        table->EndAddColumns();
        // Each crate has a table of its own with this single row, added once the columns are
        // complete.
        IndexT row = table->AddRow();
        matrix44 m;
        m.SetPosition(pos);
        table->SetMatrix44(transformId, row, m);
        table->SetString(graphicsId, row, "bench/crate");
        table->SetString(physicsId, row, "crate");
        table->SetString(categoryId, row, "");
        Ptr<Game::Entity> entity = Game::Entity::Create();
        entity->SetCategory("Crate");
        entity->SetAttrTable(table);
        entity->SetAttrTableRowIndex(row);
        Ptr<Properties::PhysicsProperty> physicsProperty = Properties::PhysicsProperty::Create();
        Ptr<Properties::GraphicsProperty> graphicsProperty = Properties::GraphicsProperty::Create();
        entity->AttachProperty(physicsProperty);
        entity->AttachProperty(graphicsProperty);
        // The attributes and both properties must be in place before this call, since the physics
        // and graphics entities read below are expected to exist once the entity is attached.
        this->entityManager->AttachEntity(entity);
        this->physics.push_back(physicsProperty->GetPhysicsEntity());
        // Takes the first graphics entity, so the list must not be empty; the crate has one body
        // and one model node.
        this->graphics.push_back(graphicsProperty->GetGraphicsEntities()[0]);
    }

    // Owned here and deleted by hand at the end of the destructor.
    nKernelServer* kernel = nullptr;
    MaterialsFile::Data materials;
    // Held by pointer so that it can be built after the kernel and the assigns, and reset before
    // the kernel is deleted.
    std::unique_ptr<EngineGfxServers> engine;
    Ptr<Game::Server> gameServer;
    Ptr<Game::GameTimeSource> gameTime;
    Ptr<Forest2::TreeServer> treeServer;
    Ptr<Graphics::Server> graphicsServer;
    Ptr<Graphics::Level> graphicsLevel;
    Ptr<Physics::Server> physicsServer;
    Ptr<Physics::Level> physicsLevel;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::FocusManager> focusManager;
    // Runs parallel to graphics: index i is the same crate in both, which DirectFrame relies on.
    // AddCrate pushes to both and the destructor clears both.
    std::vector<Ptr<Physics::Entity>> physics;
    std::vector<Ptr<Graphics::Entity>> graphics;
};

void
BM_PropertyFrame(benchmark::State& state)
{
    // The world is built before the timing loop, so its setup is not measured. It is not reset
    // between iterations: falling crates carry on from where the last frame left them.
    CrateWorld world(state.range(0) != 0);
    for (auto _ : state)
    {
        world.PropertyFrame();
    }
}

// Same world and same physics step as BM_PropertyFrame, so the difference between the two is the
// cost of going through the entity manager, messages and properties.
void
BM_DirectTransforms(benchmark::State& state)
{
    CrateWorld world(state.range(0) != 0);
    for (auto _ : state)
    {
        world.DirectFrame();
    }
}
} // namespace

// argument 0: every body falling; 1: every body disabled
BENCHMARK(BM_PropertyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
// The arguments mirror those of BM_PropertyFrame, so each result has a counterpart to compare
// with.
BENCHMARK(BM_DirectTransforms)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
