//------------------------------------------------------------------------------
//  bench/physicsquerybench.cc
//
//  The physics server's queries over a level of 500 static boxes against raw
//  ODE calls on the same spaces: the closest contact along a ray and the
//  four-ray line of sight against one ray geometry collided with the common
//  space, the sphere query against one probe sphere collided the same way.
//  Same run, so the ratios hold.
//------------------------------------------------------------------------------
#include "physics/boxshape.h"
#include "physics/composite.h"
#include "physics/entity.h"
#include "physics/level.h"
#include "physics/lineofsight.h"
#include "physics/materialtable.h"
#include "physics/server.h"
#include "support/materialsfile.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
const int NumBoxes = 500;
const float RayLength = 60.0f;

/// box i on a 25 x 20 grid in the x-z plane
vector3
BoxPosition(int i)
{
    return vector3((i % 25) * 2.0f - 24.0f, 0.0f, (i / 25) * 2.0f - 19.0f);
}

/// the open server with a level of 500 boxes, each the static shape of its own entity
class QueryWorld
{
public:
    QueryWorld()
    {
        this->materials.Enter();
        this->server = Physics::Server::Create();
        this->server->Open();
        this->level = Physics::Level::Create();
        this->server->SetLevel(this->level);
        const int wood = Physics::MaterialTable::StringToMaterialType("Wood");
        for (int i = 0; i < NumBoxes; i++)
        {
            Ptr<Physics::Composite> composite = this->server->CreateComposite();
            composite->BeginShapes(1);
            composite->AddShape(this->server->CreateBoxShape(matrix44::identity, wood, vector3(1, 1, 1), 0));
            composite->EndShapes();
            Ptr<Physics::Entity> entity = Physics::Entity::Create();
            entity->SetComposite(composite);
            matrix44 at;
            at.SetPosition(BoxPosition(i));
            entity->SetTransform(at);
            this->level->AttachEntity(entity);
            this->entities.push_back(entity);
        }
        this->rawRay = dCreateRay(nullptr, RayLength);
        this->rawProbe = dCreateSphere(nullptr, 3.0);
    }
    ~QueryWorld()
    {
        dGeomDestroy(this->rawRay);
        dGeomDestroy(this->rawProbe);
        for (const Ptr<Physics::Entity>& entity : this->entities)
        {
            this->level->RemoveEntity(entity);
        }
        this->entities.clear();
        this->server->SetLevel(nullptr);
        this->level = nullptr;
        this->server->Close();
        this->server = nullptr;
        this->materials.Leave();
    }

    /// collide a raw geometry with the common space, counting the contacts
    int RawCollide(dGeomID geom)
    {
        this->rawContacts = 0;
        dSpaceCollide2((dGeomID)this->server->GetOdeCommonSpaceId(), geom, this, RawCallback);
        return this->rawContacts;
    }

    Ptr<Physics::Server> server;
    dGeomID rawRay = nullptr;
    dGeomID rawProbe = nullptr;

private:
    static void RawCallback(void* data, dGeomID o1, dGeomID o2)
    {
        if (dGeomIsSpace(o1) || dGeomIsSpace(o2))
        {
            dSpaceCollide2(o1, o2, data, RawCallback);
            return;
        }
        dContactGeom contacts[16];
        static_cast<QueryWorld*>(data)->rawContacts += dCollide(o1, o2, 16, contacts, sizeof(dContactGeom));
    }

    MaterialsFile::Data materials;
    Ptr<Physics::Level> level;
    std::vector<Ptr<Physics::Entity>> entities;
    int rawContacts = 0;
};

QueryWorld&
World()
{
    static QueryWorld world;
    return world;
}

/// the ray start of iteration i: sweeping across the grid at box height
vector3
RayStart(int i)
{
    return vector3(-30.0f, 0.0f, (float)(i % 20) * 2.0f - 19.0f);
}

void
BM_ClosestContactAlongRay(benchmark::State& state)
{
    QueryWorld& world = World();
    Physics::FilterSet all;
    int i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(world.server->GetClosestContactAlongRay(RayStart(i++), vector3(RayLength, 0, 0), all));
    }
}

void
BM_LineOfSightFourRays(benchmark::State& state)
{
    World();
    Physics::FilterSet all;
    int i = 0;
    for (auto _ : state)
    {
        float distance = 0.0f;
        vector3 from = RayStart(i++);
        benchmark::DoNotOptimize(Physics::CheckLineOfSightFourRays(from, from + vector3(RayLength, 0, 0),
                                                                   vector3(0, 1, 0), vector3(0, 0, 1), 0.25f, all,
                                                                   distance));
    }
}

void
BM_RawOdeRay(benchmark::State& state)
{
    QueryWorld& world = World();
    int i = 0;
    for (auto _ : state)
    {
        vector3 start = RayStart(i++);
        dGeomRaySet(world.rawRay, start.x, start.y, start.z, 1.0, 0.0, 0.0);
        benchmark::DoNotOptimize(world.RawCollide(world.rawRay));
    }
}

void
BM_EntitiesInSphere(benchmark::State& state)
{
    QueryWorld& world = World();
    Physics::FilterSet all;
    Util::Array<Ptr<Physics::Entity>> result;
    int i = 0;
    for (auto _ : state)
    {
        result.Clear();
        benchmark::DoNotOptimize(world.server->GetEntitiesInSphere(BoxPosition(i++ % NumBoxes), 3.0f, all, result));
    }
}

void
BM_RawOdeProbeSphere(benchmark::State& state)
{
    QueryWorld& world = World();
    int i = 0;
    for (auto _ : state)
    {
        vector3 pos = BoxPosition(i++ % NumBoxes);
        dGeomSetPosition(world.rawProbe, pos.x, pos.y, pos.z);
        benchmark::DoNotOptimize(world.RawCollide(world.rawProbe));
    }
}
} // namespace

BENCHMARK(BM_ClosestContactAlongRay);
BENCHMARK(BM_LineOfSightFourRays);
BENCHMARK(BM_RawOdeRay);
BENCHMARK(BM_EntitiesInSphere);
BENCHMARK(BM_RawOdeProbeSphere);

BENCHMARK_MAIN();
