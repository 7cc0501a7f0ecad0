//------------------------------------------------------------------------------
//  bench/battleframebench.cc
//
//  One frame of the battle state on the started game (the project of the
//  game tests): the state's own work (cursor, music, match messages, the
//  HUD's update with three punk notice lines, the teleport timer, the
//  input) on top of the world's frame, against the bare world frame of the
//  level state underneath. Both frames draw through the test project's
//  recording graphics device.
//------------------------------------------------------------------------------
#include "application/app.h"
#include "foundation/calllog.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "towergame/playstatefixture.h"
#include "towerhud.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace
{
/// the test project's game in battle on tower 0, three punk notices shown
class BattleWorld : public PlayStateTest
{
public:
    BattleWorld()
    {
        this->SetUp();
        this->MakeTower(0, vector3(5.0f, 0.0f, 7.0f));
        this->client->SetCurrentTowerIndex(0);
        this->client->StartBattle();
        this->Enter("GameState_Battle");
        for (int i = 0; i < 3; i++)
        {
            NetMessage::PunkNotice notice;
            notice.killerColor = 1;
            notice.victimColor = 2;
            std::strcpy(notice.killerName, "killer");
            std::strcpy(notice.victimName, "victim");
            TowerHud::Instance()->ShowPunkNotice(reinterpret_cast<const uint8_t*>(&notice));
        }
        // the tests' call journal stays out of the measured frames
        Foundation::CallLog::SetEnabled(false);
    }

    ~BattleWorld() override
    {
        this->TearDown();
    }

    /// the handler of a state
    Application::StateHandler* State(const char* name) const
    {
        return this->app->FindStateHandler(name);
    }

private:
    void TestBody() override
    {
    }
};

void
RunFrames(benchmark::State& state, const char* stateName)
{
    BattleWorld world;
    Application::StateHandler* handler = world.State(stateName);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(handler->OnFrame());
    }
}

void
BM_BattleFrame(benchmark::State& state)
{
    RunFrames(state, "GameState_Battle");
}

void
BM_BareWorldFrame(benchmark::State& state)
{
    RunFrames(state, "TestLevel");
}
} // namespace

BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareWorldFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
