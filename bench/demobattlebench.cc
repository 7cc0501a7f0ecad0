//------------------------------------------------------------------------------
//  bench/demobattlebench.cc
//
//  One battle frame of the game program on the generated demo set, drawn
//  with OpenGL (EGL surfaceless, software rasteriser) at 320 × 240: the
//  level "nightlevel" with a tower of each of two teams, the own one
//  selected, against the same battle frame once the entities the level
//  brought are removed.
//------------------------------------------------------------------------------
#include "application/statehandler.h"
#include "foundation/calllog.h"
#include "game/entity.h"
#include "kernel/ntimeserver.h"
#include "managers/entitymanager.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "support/demoprogram.h"
#include "tarnholdapp.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
/// the program on a fresh demo set, in battle on its first level with a tower of each of two teams
class DemoBattle
{
public:
    DemoBattle()
    {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        std::string error;
        if (!this->program.Open("demobattle", 320, 240, &error))
        {
            std::fprintf(stderr, "demobattlebench: %s\n", error.c_str());
            return;
        }
        this->app = std::make_unique<TarnholdApp>();
        this->opened = this->app->Open();
        if (!this->opened)
        {
            return;
        }
        nTimeServer::Instance()->StopTime();
        Foundation::CallLog::SetEnabled(false);
        // team 0 of two in colour 1; the deploy state loads the level, the towers placed there stay for the battle
        GameClient* client = GameClient::Instance();
        NetMessage::TeamAssignment team;
        team.teamIndex = 0;
        team.teamSize = 1;
        team.numTeams = 2;
        Deliver(team);
        NetMessage::PlayerColor colour;
        colour.header.clientId = client->GetOwnClientId();
        colour.color = 1;
        Deliver(colour);
        client->ProcessMessages();
        this->app->SetState("GameState_Deploy");
        this->Frames(5);
        const Util::Array<Ptr<Game::Entity>>& loaded = Managers::EntityManager::Instance()->GetEntities();
        for (IndexT i = 0; i < loaded.Size(); i++)
        {
            this->levelEntities.push_back(loaded[i]->GetUniqueId());
        }
        for (int32_t teamIndex : { 0, 1 })
        {
            NetMessage::TowerPlaced placed;
            placed.teamIndex = teamIndex;
            placed.colorIndex = (int8_t)(teamIndex + 1);
            placed.transform[12] = 20.0f * (float)teamIndex;
            placed.transform[14] = 20.0f * (float)teamIndex;
            Deliver(placed);
        }
        this->Frames(1);
        this->tower = Managers::EntityManager::Instance()->GetEntityByName("0:0", true);
        client->SetCurrentTowerIndex(0);
        this->app->SetState("GameState_Battle");
        this->Frames(5);
    }

    ~DemoBattle()
    {
        if (this->opened)
        {
            this->app->SetState("Exit");
            this->app->Close();
        }
        this->app.reset();
        this->program.Close();
    }

    /// false when the program did not open or did not reach the battle
    bool InBattle() const
    {
        return this->opened && this->tower && (this->app->GetCurrentState() == "GameState_Battle");
    }

    /// remove the entities the level brought that still live, the towers stay; how many went
    int RemoveLevelEntities()
    {
        Managers::EntityManager* manager = Managers::EntityManager::Instance();
        int removed = 0;
        for (uint32_t id : this->levelEntities)
        {
            Game::Entity* entity = manager->GetEntityByUniqueId(id);
            if (entity)
            {
                manager->RemoveEntity(entity);
                removed++;
            }
        }
        this->Frames(2);
        return removed;
    }

    /// one battle frame at the next engine time; the state it asks for
    nString Frame()
    {
        nTimeServer::Instance()->SetTime(this->time += 0.02);
        return this->app->GetCurrentStateHandler()->OnFrame();
    }

private:
    /// hand a record to the client as its receive thread does
    template<class RECORD> static void Deliver(const RECORD& record)
    {
        GameClient::Instance()->ReceiveFromServer(reinterpret_cast<const uint8_t*>(&record), (int)sizeof(record));
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; i++)
        {
            this->Frame();
        }
    }

    DemoProgram program;
    std::unique_ptr<TarnholdApp> app;
    bool opened = false;
    Game::Entity* tower = nullptr;
    double time = 0.0;
    /// the entities live once the level was loaded, before the towers came
    std::vector<uint32_t> levelEntities;
};

void
RunBattle(benchmark::State& state, bool withLevel)
{
    DemoBattle battle;
    if (!battle.InBattle())
    {
        state.SkipWithError("the program did not reach the battle on the demo set");
        return;
    }
    if (!withLevel)
    {
        state.counters["removed"] = battle.RemoveLevelEntities();
    }
    nString next;
    for (auto _ : state)
    {
        next = battle.Frame();
    }
    if (next != "GameState_Battle")
    {
        state.SkipWithError(("the battle frame asked for " + std::string(next.Get())).c_str());
    }
}

void
BM_DemoBattleFrame(benchmark::State& state)
{
    RunBattle(state, true);
}

void
BM_DemoBattleFrameWithoutLevelEntities(benchmark::State& state)
{
    RunBattle(state, false);
}
} // namespace

BENCHMARK(BM_DemoBattleFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoBattleFrameWithoutLevelEntities)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
