//------------------------------------------------------------------------------
//  bench/actorbench.cc
//
//  100 actors walking grid-map paths with auto-evasion, one entity-manager
//  frame (goals, evasion, physics step, smoothing) per iteration, against
//  the same character bodies driven by direct SetDesiredVelocity calls
//  towards the same goals, one physics frame per iteration; and a state
//  switch of an entity with state, state graphics properties (two states of
//  one graphics entity each) against removing one and attaching the other
//  graphics entity directly. Same run, so the ratios hold.
//------------------------------------------------------------------------------
#include "attr/attributetable.h"
#include "game/entity.h"
#include "game/gametimesource.h"
#include "game/server.h"
#include "kernel/nkernelserver.h"
#include "managers/entitymanager.h"
#include "managers/focusmanager.h"
#include "message/dispatcher.h"
#include "message/entitymessages.h"
#include "navigation/navigationserver.h"
#include "physics/boxshape.h"
#include "physics/charentity.h"
#include "physics/level.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "properties/actorphysicsproperty.h"
#include "graphics/entity.h"
#include "graphics/level.h"
#include "graphics/resourcemanager.h"
#include "message/cameramessages.h"
#include "properties/cameraproperty.h"
#include "properties/stategraphicsproperty.h"
#include "properties/stateproperty.h"
#include "scene/ntransformnode.h"
#include "support/graphicsworld.h"
#include "support/materialsfile.h"
#include "support/navgridmap.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace ActorBench
{
// Sets up a fresh world in each benchmark function and times only the body of its loop over state,
// so building and tearing down servers is not counted. World runs the game, physics and navigation
// servers for the two walking benchmarks, which take start places from Start, goals from Goals and
// time from Tick. One sends goals as messages and runs the entity manager's frame; the other sets
// velocities on bare bodies and triggers physics itself. The two switching benchmarks share
// StateWorld, whose door resource is shown through the properties of MakeDoor or by two graphics
// entities swapped by hand.
const int NumActors = 100;
// Cells along each side of the square grid map. The floor, the goal range and the camera position
// are derived from it, while Start uses fixed numbers that need a map reaching beyond 28.
const int MapSide = 40;
// The step of both clocks in World::Tick. A body at the full 2.5 speed covers 0.05 units in it.
const double FrameTime = 0.02;

/// the camera focus: a camera property that places no view (the world has no graphics server)
class ViewlessCamera : public Properties::CameraProperty
{
    FrameworkDeclareClass(ViewlessCamera);

public:
    // Left empty so that the base version, which would set up the camera's callbacks, does not
    // run.
    void SetupCallbacks() override
    {
    }
};
FrameworkImplementClass(ActorBench::ViewlessCamera, Properties::CameraProperty);

/// a translation
matrix44
At(const vector3& p)
{
    matrix44 m;
    m.SetPosition(p);
    return m;
}

/// the start of actor i: a 10 x 10 block in the middle of the map
vector3
Start(int i)
{
    // The remainder picks the column and the whole quotient the row, both 2 units apart. Actor 0
    // starts at (10, 0, 10), actor 37 at (24, 0, 16) and actor 99 at (28, 0, 28).
    return vector3(10.0f + (float)(i % 10) * 2.0f, 0.0f, 10.0f + (float)(i / 10) * 2.0f);
}

/// the goals in turn: seeded points on the map
class Goals
{
public:
    // The fixed seed gives each Goals object the same engine sequence. Coordinates run from 2 up
    // to 37 on the 40-wide map, which keeps goals off its border.
    Goals() : rng(7), coord(2.0f, (float)MapSide - 3.0f)
    {
    }
    vector3 Next()
    {
        // Drawn in a statement of its own so that x takes the first number and z the second; two
        // draws inside one argument list would have no fixed order.
        const float x = this->coord(this->rng);
        return vector3(x, 0.0f, this->coord(this->rng));
    }

private:
    std::mt19937 rng;
    std::uniform_real_distribution<float> coord;
};

/// servers, a floor and the current physics level for one run
class World
{
public:
    World()
    {
        this->kernel = new nKernelServer;
        this->gameServer = Game::Server::Create();
        this->gameServer->Open();
        this->timeSource = Game::GameTimeSource::Create();
        // The materials are entered before the physics server opens and before the floor asks for
        // "Wood" by name.
        this->materials.Enter();
        this->physicsServer = Physics::Server::Create();
        this->physicsServer->Open();
        this->level = Physics::Level::Create();
        this->physicsServer->SetLevel(this->level);
        // A slab 50 x 1 x 50 centred under the map at y -0.5, so its top lies at y 0, the height
        // of the starts and goals, and it reaches 5 units past the map on each side.
        this->floor = this->physicsServer->CreateBoxShape(At(vector3((float)MapSide / 2.0f, -0.5f, (float)MapSide / 2.0f)),
            Physics::MaterialTable::StringToMaterialType("Wood"), vector3((float)MapSide + 10.0f, 1.0f, (float)MapSide + 10.0f), 0);
        this->floor->Attach();
        this->level->AttachShape(this->floor);
        this->navServer = Navigation::NavigationServer::Create();
        this->navServer->Open();
        // The map has to be set before the first MoveGoto asks for a path.
        this->navServer->SetMap(NavGridMap::Make(MapSide, MapSide));
        this->entityManager = Managers::EntityManager::Create();
        this->focusManager = Managers::FocusManager::Create();
        // Both managers are attached before the camera entity, which is handed to the one and made
        // the focus of the other.
        this->gameServer->AttachManager(this->entityManager);
        this->gameServer->AttachManager(this->focusManager);
        this->camera = Game::Entity::Create();
        this->camera->SetCategory("Camera");
        this->camera->AttachProperty(ViewlessCamera::Create());
        this->entityManager->AttachEntity(this->camera);
        this->camera->SetTransform(At(vector3((float)MapSide / 2.0f, 0.0f, (float)MapSide / 2.0f)), false);
        this->focusManager->SetCameraFocusEntity(this->camera);
        // Started with only the camera present; the actors of BM_ActorsOnPaths join a game that is
        // already running.
        this->gameServer->Start();
    }
    ~World()
    {
        // The focus is dropped before RemoveAllEntities takes the camera entity away. From here on
        // the teardown runs roughly backwards through the constructor: entities, game, navigation,
        // floor, level, physics, materials.
        this->focusManager->SetFocusEntity(nullptr);
        this->entityManager->RemoveAllEntities();
        this->gameServer->Stop();
        this->gameServer->Close();
        this->navServer->Close();
        this->navServer = nullptr;
        // The shape leaves the level while the level is still set on an open physics server.
        this->level->RemoveShape(this->floor);
        this->floor = nullptr;
        this->physicsServer->SetLevel(nullptr);
        this->level = nullptr;
        this->physicsServer->Close();
        this->physicsServer = nullptr;
        this->materials.Leave();
        delete this->kernel;
    }
    /// advance the game and physics time by one frame
    void Tick()
    {
        // The game clock takes the step, the physics server the absolute time, so the sum is kept
        // in now. Neither call stands for the physics step, which the caller runs after Tick.
        this->timeSource->UpdateTime(FrameTime);
        this->now += FrameTime;
        this->physicsServer->SetTime(this->now);
    }

    // A plain pointer owned by World and deleted in its destructor, unlike the counted pointers
    // below.
    nKernelServer* kernel = nullptr;
    Ptr<Game::Server> gameServer;
    Ptr<Game::GameTimeSource> timeSource;
    MaterialsFile::Data materials;
    Ptr<Physics::Server> physicsServer;
    Ptr<Physics::Level> level;
    Ptr<Physics::Shape> floor;
    Ptr<Navigation::NavigationServer> navServer;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::FocusManager> focusManager;
    Ptr<Game::Entity> camera;
    double now = 0.0;
};

/// a game entity with an actor physics property at a position
Ptr<Game::Entity>
MakeActor(const vector3& position)
{
    // Static, so the id is built from its name once and not for each of the 100 actors.
    static const Attr::Matrix44AttrId transform(nString("Transform"));
    Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
    // The columns are declared as one batch and before AddRow, so the row has a field for each of
    // them. Each actor gets a table of its own with this single row.
    table->BeginAddColumns();
    table->AddColumn(transform);
    for (const char* name : { "Moving", "Following", "TargetEntityId", "MaxVelocity", "RelVelocity", "VelocityVector" })
    {
        table->AddColumn(Attr::AttrId(nString(name)));
    }
    table->EndAddColumns();
    const IndexT row = table->AddRow();
    table->SetMatrix44(transform, row, At(position));
    // The same 2.5 that BM_BodiesByDirectVelocity multiplies its directions by, so both walks aim
    // for equal speed.
    table->SetFloat(Attr::FloatAttrId(nString("MaxVelocity")), row, 2.5f);
    table->SetFloat(Attr::FloatAttrId(nString("RelVelocity")), row, 1.0f);
    Ptr<Game::Entity> entity = Game::Entity::Create();
    entity->SetCategory("Actor");
    entity->SetAttrTable(table);
    entity->SetAttrTableRowIndex(row);
    // The entity is returned unattached; the caller hands it to the entity manager.
    entity->AttachProperty(Properties::ActorPhysicsProperty::Create());
    return entity;
}

/// the graphics world of the state switches: a resource "bench/door" with the state nodes "closed" and "open"
class StateWorld : public GraphicsWorld::Servers
{
public:
    StateWorld()
    {
        this->Servers::Open();
        this->treeServer->Setup();
        this->level = GraphicsWorld::NewLevel(this->server, 2, 500.0f);
        // Nodes are made from the parent down: door, model, then the two states below the model.
        this->kernel->New("ntransformnode", "/res/gfx/bench/door");
        this->kernel->New("ntransformnode", "/res/gfx/bench/door/model");
        for (const char* state : { "closed", "open" })
        {
            nTransformNode* node = static_cast<nTransformNode*>(
                this->kernel->New("ntransformnode", (nString("/res/gfx/bench/door/model/") + state).Get()));
            // Marks the node as a state object; both "closed" and "open" carry the mark.
            node->SetIntAttr("olStateObject", 1);
        }
        // Loaded once here, outside the timed loops, and held until the destructor gives it back.
        this->held = Graphics::ResourceManager::Instance()->LoadResource("bench/door");
    }
    ~StateWorld()
    {
        // Runs before the base class takes its servers down, since a derived destructor's body
        // comes first.
        Graphics::ResourceManager::Instance()->UnloadResource(this->held);
        this->server->SetLevel(nullptr);
    }

    Ptr<Graphics::Resource> held;
};

/// an active entity with a state property and a state graphics property showing "bench/door"
Ptr<Game::Entity>
MakeDoor()
{
    Ptr<Attr::AttributeTable> table = Attr::AttributeTable::Create();
    table->BeginAddColumns();
    for (const char* name : { "Transform", "State", "StateBaseTransform", "StateBaseTransformSet", "EntityTriggerRadius",
                              "Graphics" })
    {
        table->AddColumn(Attr::AttrId(nString(name)));
    }
    table->EndAddColumns();
    const IndexT row = table->AddRow();
    // Must name one of the state nodes made by StateWorld. BM_StateSwitch relies on the door
    // starting closed.
    table->SetString(Attr::StringAttrId(nString("State")), row, "closed");
    table->SetString(Attr::StringAttrId(nString("Graphics")), row, "bench/door");
    Ptr<Game::Entity> entity = Game::Entity::Create();
    entity->SetCategory("Door");
    entity->SetAttrTable(table);
    entity->SetAttrTableRowIndex(row);
    entity->AttachProperty(Properties::StateProperty::Create());
    entity->AttachProperty(Properties::StateGraphicsProperty::Create());
    // No entity manager looks after this entity, so it is activated and loaded by hand, after its
    // properties are attached. The caller owes it the matching OnDeactivate.
    entity->OnActivate();
    entity->OnLoad();
    return entity;
}
} // namespace ActorBench

using namespace ActorBench;

static void
BM_ActorsOnPaths(benchmark::State& state)
{
    World world;
    std::vector<Ptr<Game::Entity>> actors;
    for (int i = 0; i < NumActors; i++)
    {
        actors.push_back(MakeActor(Start(i)));
        world.entityManager->AttachEntity(actors.back());
    }
    static const Attr::BoolAttrId moving(nString("Moving"));
    Goals goals;
    for (auto _ : state)
    {
        for (const Ptr<Game::Entity>& actor : actors)
        {
            // In the first iteration the actors get their goals here; later only those that have
            // stopped moving get another, so the crowd keeps walking. Creating and handling these
            // messages is part of the measured time.
            if (!actor->GetBool(moving))
            {
                Ptr<Message::MoveGoto> go = Message::MoveGoto::Create();
                go->SetPosition(goals.Next());
                actor->GetDispatcher()->HandleMessage(go);
            }
        }
        // Time moves first, then navigation gets its turn, then the entities run their frame. The
        // physics step belongs to that frame, so there is no physicsServer->Trigger as in
        // BM_BodiesByDirectVelocity.
        world.Tick();
        world.navServer->Trigger();
        world.entityManager->OnFrame();
    }
    // Counts 100 items per iteration, so the reported rate is actor frames per second.
    state.SetItemsProcessed(state.iterations() * NumActors);
}

static void
BM_BodiesByDirectVelocity(benchmark::State& state)
{
    World world;
    std::vector<Ptr<Physics::CharEntity>> bodies;
    std::vector<vector3> targets;
    Goals goals;
    for (int i = 0; i < NumActors; i++)
    {
        Ptr<Physics::CharEntity> body = Physics::CharEntity::Create();
        body->SetTransform(At(Start(i)));
        world.level->AttachEntity(body);
        bodies.push_back(body);
        targets.push_back(goals.Next());
    }
    for (auto _ : state)
    {
        for (int i = 0; i < NumActors; i++)
        {
            vector3 d = targets[i] - bodies[i]->GetTransform().GetPosition();
            // Steering is flat: a height difference neither tilts the direction nor counts as
            // distance left.
            d.y = 0.0f;
            const float distance = d.Length();
            // Close enough counts as arrived. The body gets no new velocity in this frame and
            // heads for the new goal in the next; leaving early also keeps Normalize away from a
            // vector of zero length.
            if (distance < 0.5f)
            {
                targets[i] = goals.Next();
                continue;
            }
            d.Normalize();
            // For d = (3, 0, 4) the distance is 5, the unit direction (0.6, 0, 0.8) and the
            // velocity (1.5, 0, 2).
            bodies[i]->SetDesiredVelocity(d * 2.5f, distance);
            bodies[i]->SetLookAtDirection(d);
        }
        world.Tick();
        world.physicsServer->Trigger();
    }
    // The bodies were attached to the level directly, so they are taken out by hand while World
    // still holds it.
    for (const Ptr<Physics::CharEntity>& body : bodies)
    {
        world.level->RemoveEntity(body);
    }
    state.SetItemsProcessed(state.iterations() * NumActors);
}

static void
BM_StateSwitch(benchmark::State& state)
{
    StateWorld world;
    Ptr<Game::Entity> door = MakeDoor();
    // Both messages are made once and sent again and again, which keeps their creation out of the
    // timing.
    Ptr<Message::SwitchActiveState> toOpen = Message::SwitchActiveState::Create();
    toOpen->SetStateName("open");
    Ptr<Message::SwitchActiveState> toClosed = Message::SwitchActiveState::Create();
    toClosed->SetStateName("closed");
    bool open = false;
    for (auto _ : state)
    {
        // Flipped before sending: the door starts closed, so the first message opens it and each
        // later one asks for the other state, never the one already shown.
        open = !open;
        door->GetDispatcher()->HandleMessage(open ? toOpen : toClosed);
    }
    // Pairs with the OnActivate in MakeDoor, while the world's servers are still up.
    door->OnDeactivate();
}

static void
BM_DirectAttachRemove(benchmark::State& state)
{
    StateWorld world;
    Ptr<Graphics::Entity> entities[2] = { Graphics::Entity::Create(), Graphics::Entity::Create() };
    entities[0]->SetResourceName("bench/door/model/closed");
    entities[1]->SetResourceName("bench/door/model/open");
    world.level->AttachEntity(entities[0]);
    int shown = 0;
    for (auto _ : state)
    {
        world.level->RemoveEntity(entities[shown]);
        // Turns 0 into 1 and 1 into 0. Between iterations exactly one of the two entities is in
        // the level, and shown is its index, so the removal after the loop takes the right one
        // after any number of iterations.
        shown = 1 - shown;
        world.level->AttachEntity(entities[shown]);
    }
    world.level->RemoveEntity(entities[shown]);
}

BENCHMARK(BM_ActorsOnPaths)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BodiesByDirectVelocity)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StateSwitch);
BENCHMARK(BM_DirectAttachRemove);

BENCHMARK_MAIN();
