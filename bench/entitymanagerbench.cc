//------------------------------------------------------------------------------
//  bench/entitymanagerbench.cc
//
//  The entity manager's frame (OnFrame: jobs, activity update, the four
//  per-frame hooks of the triggered entities, heartbeats, compaction) over
//  1,000 to 100,000 entities with 10% or 50% of them triggered, with the
//  camera still or jumping every frame between two spots so that half of
//  the triggered entities lose their activity and as many others gain it.
//  The baseline is a hand-written loop over a std::vector doing the same
//  distance tests and hook calls, without the manager's bookkeeping.
//
//  Setting up and tearing down a world of 10,000 to 100,000 entities
//  (attach, first frame, RemoveAllEntities) against making and dropping the
//  same properties in a std::vector.
//
//  The counter allocs/frame counts the malloc and realloc calls per frame
//  (this program interposes both, except under the address sanitizer, which
//  owns them; there the counter is left out).
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/entity.h"
#include "game/gametimesource.h"
#include "game/property.h"
#include "game/server.h"
#include "managers/entitymanager.h"
#include "managers/focusmanager.h"
#include "physics/server.h"
#include "support/materialsfile.h"
#include "properties/cameraproperty.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace EntityManagerBench
{
/// malloc and realloc calls while counting
uint64_t allocCount = 0;
bool countAllocs = false;
} // namespace EntityManagerBench

#ifndef __SANITIZE_ADDRESS__
#define ENTITYMANAGERBENCH_COUNTS_ALLOCATIONS
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_realloc(void* ptr, size_t size);

extern "C" void*
malloc(size_t size)
{
    if (EntityManagerBench::countAllocs)
    {
        EntityManagerBench::allocCount++;
    }
    return __libc_malloc(size);
}

extern "C" void*
realloc(void* ptr, size_t size)
{
    if (EntityManagerBench::countAllocs)
    {
        EntityManagerBench::allocCount++;
    }
    return __libc_realloc(ptr, size);
}
#endif

namespace EntityManagerBench
{
using CB = Game::Entity::CallbackType;

/// a property on every per-frame hook and the heartbeat, doing a little work in each
class Ticker : public Game::Property
{
    FrameworkDeclareClass(Ticker);

public:
    void SetupCallbacks() override
    {
        for (CB hook : {CB::BeginFrame, CB::MoveBefore, CB::MoveAfter, CB::Render, CB::LoseActivity,
                 CB::GainActivity, CB::Heartbeat})
        {
            this->GetEntity()->RegisterPropertyCallback(this, hook);
        }
    }
    void OnBeginFrame() override { this->work += 1.0f; }
    void OnMoveBefore() override { this->work += 2.0f; }
    void OnMoveAfter() override { this->work += 3.0f; }
    void OnRender() override { this->work += 4.0f; }
    void OnLoseActivity() override { this->work -= 1.0f; }
    void OnGainActivity() override { this->work += 1.0f; }
    void OnHeartbeat() override { this->work += 0.5f; }

    float work = 0.0f;
};
FrameworkImplementClass(EntityManagerBench::Ticker, Game::Property);

/// the camera focus of the world: a camera property that places no view (the world has no graphics server)
class ViewlessCamera : public Properties::CameraProperty
{
    FrameworkDeclareClass(ViewlessCamera);

public:
    void SetupCallbacks() override
    {
    }
};
FrameworkImplementClass(EntityManagerBench::ViewlessCamera, Properties::CameraProperty);

/// the two camera spots
const float Spot0 = 0.0f;
const float Spot1 = 150.0f;

/// x of entity i: a share near spot 0 only, a share near both, a share near spot 1 only, the rest far away
float
PlaceEntity(int i, int num, int triggeredPercent)
{
    int triggered = num * triggeredPercent / 100;
    int half = triggered / 2;
    float jitter = (float)(i % 17);
    if (i < half)
    {
        return -60.0f + jitter;
    }
    if (i < triggered)
    {
        return 75.0f + jitter * 0.1f;
    }
    if (i < triggered + half)
    {
        return 210.0f - jitter;
    }
    return 10000.0f + jitter;
}

/// a transform at x
matrix44
At(float x)
{
    matrix44 m;
    m.m[3][0] = x;
    return m;
}

/// the game world of one run
class World
{
public:
    World(int num, int triggeredPercent)
    {
        this->gameServer = Game::Server::Create();
        this->gameServer->Open();
        this->timeSource = Game::GameTimeSource::Create();
        this->materials.Enter();
        this->physicsServer = Physics::Server::Create();
        this->physicsServer->Open();
        this->entityManager = Managers::EntityManager::Create();
        this->focusManager = Managers::FocusManager::Create();
        this->gameServer->AttachManager(this->entityManager);
        this->gameServer->AttachManager(this->focusManager);

        this->camera = Game::Entity::Create();
        this->camera->SetCategory("Camera");
        this->camera->AttachProperty(ViewlessCamera::Create());
        this->entityManager->AttachEntity(this->camera);
        this->camera->SetTransform(At(Spot0), false);
        this->focusManager->SetCameraFocusEntity(this->camera);

        for (int i = 0; i < num; i++)
        {
            Ptr<Game::Entity> e = Game::Entity::Create();
            e->SetCategory("Bench");
            e->AttachProperty(Ticker::Create());
            this->entityManager->AttachEntity(e);
            e->SetTransform(At(PlaceEntity(i, num, triggeredPercent)), false);
        }
        this->gameServer->Start();
        // the first frame triggers the near ones
        this->Frame();
    }

    ~World()
    {
        this->focusManager->SetFocusEntity(nullptr);
        this->entityManager->RemoveAllEntities();
        this->gameServer->Stop();
        this->gameServer->Close();
        this->physicsServer->Close();
        this->physicsServer = nullptr;
        this->materials.Leave();
    }

    void Frame()
    {
        this->timeSource->UpdateTime(1.0 / 60.0);
        this->entityManager->OnFrame();
    }

    void Jump()
    {
        this->atSpot1 = !this->atSpot1;
        this->camera->SetTransform(At(this->atSpot1 ? Spot1 : Spot0), false);
    }

    SizeT NumTriggered() const
    {
        return this->entityManager->GetTriggeredEntities().Size();
    }

private:
    Ptr<Game::Server> gameServer;
    Ptr<Game::GameTimeSource> timeSource;
    MaterialsFile::Data materials;
    Ptr<Physics::Server> physicsServer;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::FocusManager> focusManager;
    Ptr<Game::Entity> camera;
    bool atSpot1 = false;
};

/// the same work without the manager: one distance test per entity, the hooks of the near ones
struct PlainEntity
{
    float x;
    bool triggered;
    Ticker* ticker;
};

void
PlainFrame(std::vector<PlainEntity>& entities, float center, double& heartbeatDebt, size_t& heartbeatCursor)
{
    for (PlainEntity& e : entities)
    {
        vector3 d = vector3(e.x, 0.0f, 0.0f) - vector3(center, 0.0f, 0.0f);
        bool near = d.Length() < 100.0f;
        if (near != e.triggered)
        {
            e.triggered = near;
            near ? e.ticker->OnGainActivity() : e.ticker->OnLoseActivity();
        }
    }
    for (PlainEntity& e : entities)
    {
        if (e.triggered)
        {
            e.ticker->OnBeginFrame();
        }
    }
    heartbeatDebt += entities.size() / 120.0;
    for (; heartbeatDebt >= 1.0; heartbeatDebt -= 1.0)
    {
        entities[heartbeatCursor].ticker->OnHeartbeat();
        heartbeatCursor = (heartbeatCursor + 1) % entities.size();
    }
    for (PlainEntity& e : entities)
    {
        if (e.triggered)
        {
            e.ticker->OnMoveBefore();
        }
    }
    for (PlainEntity& e : entities)
    {
        if (e.triggered)
        {
            e.ticker->OnMoveAfter();
        }
    }
    for (PlainEntity& e : entities)
    {
        if (e.triggered)
        {
            e.ticker->OnRender();
        }
    }
}
} // namespace EntityManagerBench

using namespace EntityManagerBench;

static void
Report(benchmark::State& state, int num)
{
    state.SetItemsProcessed(state.iterations() * num);
#ifdef ENTITYMANAGERBENCH_COUNTS_ALLOCATIONS
    state.counters["allocs/frame"] = benchmark::Counter((double)allocCount / (double)state.iterations());
#endif
}

/// args: entity count, triggered percent, camera jump each frame (0/1)
static void
BM_EntityManagerFrame(benchmark::State& state)
{
    const int num = (int)state.range(0);
    const bool jump = 0 != state.range(2);
    World world(num, (int)state.range(1));
    state.counters["triggered"] = (double)world.NumTriggered();
    allocCount = 0;
    for (auto _ : state)
    {
        if (jump)
        {
            world.Jump();
        }
        countAllocs = true;
        world.Frame();
        countAllocs = false;
    }
    Report(state, num);
}

static void
BM_PlainFrame(benchmark::State& state)
{
    const int num = (int)state.range(0);
    const bool jump = 0 != state.range(2);
    std::vector<Ptr<Ticker>> tickers;
    std::vector<PlainEntity> entities;
    for (int i = 0; i < num; i++)
    {
        tickers.push_back(Ticker::Create());
        entities.push_back(PlainEntity{PlaceEntity(i, num, (int)state.range(1)), false, tickers.back().get()});
    }
    double heartbeatDebt = 0.0;
    size_t heartbeatCursor = 0;
    bool atSpot1 = false;
    PlainFrame(entities, Spot0, heartbeatDebt, heartbeatCursor);
    allocCount = 0;
    for (auto _ : state)
    {
        if (jump)
        {
            atSpot1 = !atSpot1;
        }
        countAllocs = true;
        PlainFrame(entities, atSpot1 ? Spot1 : Spot0, heartbeatDebt, heartbeatCursor);
        countAllocs = false;
    }
    Report(state, num);
}

static void
FrameArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"entities", "triggered%", "jump"});
    for (int64_t num : {1000, 3000, 10000, 30000, 100000})
    {
        for (int64_t percent : {10, 50})
        {
            for (int64_t jump : {0, 1})
            {
                b->Args({num, percent, jump});
            }
        }
    }
}

/// arg: entity count, half of them triggered
static void
BM_EntityManagerSetupTeardown(benchmark::State& state)
{
    for (auto _ : state)
    {
        World world((int)state.range(0), 50);
        benchmark::DoNotOptimize(world.NumTriggered());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

static void
BM_PlainSetupTeardown(benchmark::State& state)
{
    const int num = (int)state.range(0);
    for (auto _ : state)
    {
        std::vector<Ptr<Ticker>> tickers;
        std::vector<PlainEntity> entities;
        for (int i = 0; i < num; i++)
        {
            tickers.push_back(Ticker::Create());
            entities.push_back(PlainEntity{PlaceEntity(i, num, 50), false, tickers.back().get()});
        }
        double heartbeatDebt = 0.0;
        size_t heartbeatCursor = 0;
        PlainFrame(entities, Spot0, heartbeatDebt, heartbeatCursor);
        benchmark::DoNotOptimize(entities.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_EntityManagerFrame)->Apply(FrameArgs);
BENCHMARK(BM_PlainFrame)->Apply(FrameArgs);
BENCHMARK(BM_EntityManagerSetupTeardown)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSetupTeardown)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
