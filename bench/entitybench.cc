//------------------------------------------------------------------------------
//  bench/entitybench.cc
//
//  An entity with 8 properties receiving UpdateTransform messages through its
//  dispatcher, against handing the message to the 8 properties directly; and
//  the BeginFrame hook over 10,000 live entities, against calling the one
//  registered property of each entity directly.
//------------------------------------------------------------------------------
#include "core/ptr.h"
#include "game/entity.h"
#include "game/property.h"
#include "message/entitymessages.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace EntityBench
{
// Measures what an entity adds on top of its properties' own work, for messages and for the frame
// hook. Mover does almost nothing in either, just one float addition to x, so delivery dominates
// the timings. MakeEntity builds the activated entities and hands back their properties in props;
// each benchmark then drives the entity or those properties, reads an x afterwards and deactivates
// the entities outside the timed loop.
class Mover : public Game::Property
{
    FrameworkDeclareClass(Mover);

public:
    void SetupAcceptedMessages() override
    {
        this->AcceptMessage(Message::UpdateTransform::Id);
        Game::Property::SetupAcceptedMessages();
    }
    void SetupCallbacks() override
    {
        if (this->ticking)
        {
            this->GetEntity()->RegisterPropertyCallback(this, Game::Entity::CallbackType::BeginFrame);
        }
    }
    void HandleMessage(Message::Msg* msg) override
    {
        if (msg->CheckId(Message::UpdateTransform::Id))
        {
            // The downcast relies on the id check above; m[3][0] is the x translation of the
            // message's transform.
            this->x += static_cast<Message::UpdateTransform*>(msg)->transform.m[3][0];
        }
        Game::Property::HandleMessage(msg);
    }
    void OnBeginFrame() override
    {
        this->x += 1.0f;
    }
    bool ticking = false;
    float x = 0.0f;
};
FrameworkImplementClass(EntityBench::Mover, Game::Property);

/// a live, activated entity with num properties, the first one ticking
Ptr<Game::Entity>
MakeEntity(int num, std::vector<Ptr<Mover>>& props)
{
    Ptr<Game::Entity> e = Game::Entity::Create();
    e->SetCategory("Bench");
    for (int i = 0; i < num; i++)
    {
        Ptr<Mover> p = Mover::Create();
        // Set before the property is attached, because SetupCallbacks reads it to decide whether
        // to register for BeginFrame.
        p->ticking = (0 == i);
        e->AttachProperty(p);
        // Appends without clearing, so calls sharing one vector line up their properties in call
        // order.
        props.push_back(p);
    }
    e->OnActivate();
    return e;
}
} // namespace EntityBench

using EntityBench::Mover;

static void
BM_EntityMessage(benchmark::State& state)
{
    std::vector<Ptr<Mover>> props;
    Ptr<Game::Entity> e = EntityBench::MakeEntity(8, props);
    Ptr<Message::UpdateTransform> msg = Message::UpdateTransform::Create();
    for (auto _ : state)
    {
        e->GetDispatcher()->HandleMessage(msg);
    }
    benchmark::DoNotOptimize(props[7]->x);
    e->OnDeactivate();
}
BENCHMARK(BM_EntityMessage)->Iterations(1000000);

static void
BM_DirectMessage(benchmark::State& state)
{
    std::vector<Ptr<Mover>> props;
    Ptr<Game::Entity> e = EntityBench::MakeEntity(8, props);
    Ptr<Message::UpdateTransform> msg = Message::UpdateTransform::Create();
    for (auto _ : state)
    {
        // Makes 8 calls per iteration, each with the same id check and base class call as a
        // dispatched message.
        for (const Ptr<Mover>& p : props)
        {
            p->HandleMessage(msg);
        }
    }
    benchmark::DoNotOptimize(props[7]->x);
    e->OnDeactivate();
}
BENCHMARK(BM_DirectMessage)->Iterations(1000000);

static void
BM_EntityBeginFrame(benchmark::State& state)
{
    std::vector<Ptr<Mover>> props;
    std::vector<Ptr<Game::Entity>> entities;
    for (int i = 0; i < 10000; i++)
    {
        entities.push_back(EntityBench::MakeEntity(2, props));
    }
    for (auto _ : state)
    {
        // One iteration is a full pass, so divide the reported time by 10,000 for the cost per
        // entity.
        for (const Ptr<Game::Entity>& e : entities)
        {
            e->OnBeginFrame();
        }
    }
    benchmark::DoNotOptimize(props[0]->x);
    for (const Ptr<Game::Entity>& e : entities)
    {
        e->OnDeactivate();
    }
}
BENCHMARK(BM_EntityBeginFrame);

static void
BM_DirectBeginFrame(benchmark::State& state)
{
    std::vector<Ptr<Mover>> props;
    std::vector<Ptr<Game::Entity>> entities;
    // Raw pointers are enough here since props holds a reference to every property until the
    // function returns.
    std::vector<Game::Property*> ticking;
    for (int i = 0; i < 10000; i++)
    {
        entities.push_back(EntityBench::MakeEntity(2, props));
        // With two properties per entity, the ticking one is second from the end: index 0 after
        // the first call, 2 after the second.
        ticking.push_back(props[props.size() - 2]);
    }
    for (auto _ : state)
    {
        for (Game::Property* p : ticking)
        {
            p->OnBeginFrame();
        }
    }
    benchmark::DoNotOptimize(props[0]->x);
    for (const Ptr<Game::Entity>& e : entities)
    {
        e->OnDeactivate();
    }
}
BENCHMARK(BM_DirectBeginFrame);

BENCHMARK_MAIN();
