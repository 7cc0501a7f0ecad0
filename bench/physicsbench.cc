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
#include "benchlevelworld.h"
#include "rawodeworld.h"
#include "support/materialsfile.h"

#include <benchmark/benchmark.h>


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
class LevelWorld : public BenchLevelWorld
{
public:
    LevelWorld() : BenchLevelWorld(Floor())
    {
        Physics::Server* server = Physics::Server::Instance();
        const int metal = Physics::MaterialTable::StringToMaterialType("Metal");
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
            this->AddBody(shape, StartPosition(i));
        }
    }

private:
    /// a box floor whose top is at y = 0
    static Ptr<Physics::Shape> Floor()
    {
        matrix44 floorAt;
        floorAt.SetPosition(vector3(0.0f, -0.5f, 0.0f));
        return Physics::Server::Instance()->CreateBoxShape(
            floorAt, Physics::MaterialTable::StringToMaterialType("Metal"), FloorSize, 0);
    }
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
