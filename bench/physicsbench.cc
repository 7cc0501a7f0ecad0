//------------------------------------------------------------------------------
//  bench/physicsbench.cc
//
//  The physics level's frame step against a plain ODE loop on the identical
//  world: a static floor with 200 boxes and 50 spheres falling onto it, and
//  the same bodies later as a resting pile. Same run, so the ratios hold.
//------------------------------------------------------------------------------
#include "physics/boxshape.h"
#include "physics/level.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "physics/sphereshape.h"
#include "rawodeworld.h"
#include "support/bodyentity.h"
#include "support/materialsfile.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
const int NumBoxes = 200;
const int NumSpheres = 50;
const int StepsPerRun = 50;
const int SettleSteps = 600;
const dReal BoxSize = 0.5;
const dReal SphereRadius = 0.25;
const vector3 FloorSize(40.0f, 1.0f, 40.0f);
const float Density = 1.0f;

/// the start position of body i: a grid of columns, staggered per layer
vector3
StartPosition(int i)
{
    const int column = i % 25;
    const int layer = i / 25;
    const float offset = (layer % 2) * 0.3f;
    return vector3((column % 5) * 0.8f - 1.6f + offset, 1.0f + layer * 0.7f, (column / 5) * 0.8f - 1.6f + offset);
}

//------------------------------------------------------------------------------
/// the world on the physics server, one entity per body
class LevelWorld
{
public:
    LevelWorld()
    {
        this->level = Physics::Level::Create();
        Physics::Server* server = Physics::Server::Instance();
        server->SetLevel(this->level);
        const int metal = Physics::MaterialTable::StringToMaterialType("Metal");
        matrix44 floorAt;
        floorAt.SetPosition(vector3(0.0f, -0.5f, 0.0f));
        this->floor = server->CreateBoxShape(floorAt, metal, FloorSize, 0);
        this->floor->Attach();
        this->level->AttachShape(this->floor);
        for (int i = 0; i < NumBoxes + NumSpheres; i++)
        {
            Ptr<Physics::Shape> shape;
            if (i < NumBoxes)
            {
                shape = server->CreateBoxShape(matrix44::identity, metal, vector3(BoxSize, BoxSize, BoxSize), 3);
            }
            else
            {
                shape = server->CreateSphereShape(matrix44::identity, metal, SphereRadius, 3);
            }
            Ptr<Physics::RigidBody> body = server->CreateRigidBody();
            body->BeginShapes(1);
            body->AddShape(shape);
            body->EndShapes();
            matrix44 at;
            at.SetPosition(StartPosition(i));
            body->SetTransform(at);
            Ptr<Physics::Entity> entity = PhysicsTest::MakeBodyEntity({ body });
            this->level->AttachEntity(entity);
            entity->SetEnabled(true);
            this->entities.push_back(entity);
        }
    }

    ~LevelWorld()
    {
        for (const Ptr<Physics::Entity>& entity : this->entities)
        {
            this->level->RemoveEntity(entity);
        }
        this->level->RemoveShape(this->floor);
        this->floor->Detach();
        Physics::Server::Instance()->SetLevel(nullptr);
    }

    /// run steps, one frame each
    void Run(int steps)
    {
        for (int i = 0; i < steps; i++)
        {
            this->time += 0.02;
            this->level->SetTime(this->time);
            this->level->Trigger();
        }
    }

private:
    Ptr<Physics::Level> level;
    Ptr<Physics::Shape> floor;
    std::vector<Ptr<Physics::Entity>> entities;
    double time = 0.0;
};

//------------------------------------------------------------------------------
/// the same world straight on ODE
class RawWorld : public RawOdeWorld
{
public:
    RawWorld() :
        RawOdeWorld(Physics::MaterialTable::GetFriction(Metal(), Metal()),
                    Physics::MaterialTable::GetBounce(Metal(), Metal()))
    {
        dGeomID floor = dCreateBox(this->staticSpace, FloorSize.x, FloorSize.y, FloorSize.z);
        dGeomSetPosition(floor, 0.0, -0.5, 0.0);
        for (int i = 0; i < NumBoxes + NumSpheres; i++)
        {
            dBodyID body = dBodyCreate(this->world);
            dMass mass;
            dGeomID geom;
            if (i < NumBoxes)
            {
                geom = dCreateBox(this->dynamicSpace, BoxSize, BoxSize, BoxSize);
                dMassSetBox(&mass, Density, BoxSize, BoxSize, BoxSize);
            }
            else
            {
                geom = dCreateSphere(this->dynamicSpace, SphereRadius);
                dMassSetSphere(&mass, Density, SphereRadius);
            }
            dGeomSetBody(geom, body);
            dBodySetMass(body, &mass);
            const vector3 pos = StartPosition(i);
            dBodySetPosition(body, pos.x, pos.y, pos.z);
        }
    }

private:
    static int Metal()
    {
        return Physics::MaterialTable::StringToMaterialType("Metal");
    }
};

//------------------------------------------------------------------------------
/// the open physics server on the standard material table, for the whole run
class PhysicsRuntime
{
public:
    PhysicsRuntime()
    {
        this->materials.Enter();
        this->server = Physics::Server::Create();
        this->server->Open();
    }
    ~PhysicsRuntime()
    {
        this->server->Close();
        this->server = nullptr;
        this->materials.Leave();
    }

private:
    MaterialsFile::Data materials;
    Ptr<Physics::Server> server;
};

PhysicsRuntime&
Runtime()
{
    static PhysicsRuntime runtime;
    return runtime;
}

/// time StepsPerRun steps of a world, after settling it when asked
template<class WORLD> void
RunWorld(benchmark::State& state, int settle)
{
    Runtime();
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            WORLD world;
            world.Run(settle);
            state.ResumeTiming();
            world.Run(StepsPerRun);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * StepsPerRun);
}

void BM_LevelFalling(benchmark::State& state) { RunWorld<LevelWorld>(state, 0); }
void BM_RawOdeFalling(benchmark::State& state) { RunWorld<RawWorld>(state, 0); }
void BM_LevelRestingPile(benchmark::State& state) { RunWorld<LevelWorld>(state, SettleSteps); }
void BM_RawOdeRestingPile(benchmark::State& state) { RunWorld<RawWorld>(state, SettleSteps); }
} // namespace

BENCHMARK(BM_LevelFalling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOdeFalling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelRestingPile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOdeRestingPile)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
