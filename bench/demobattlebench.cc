//------------------------------------------------------------------------------
//  bench/demobattlebench.cc
//
//  One battle frame of the game program on the generated demo set, drawn
//  with OpenGL (software rasteriser) and waited for: the level "nightlevel"
//  with a tower of each of two teams, the own one selected, against the
//  same battle frame once the entities the level brought are removed. The
//  counters give the draws and triangles of one frame, and the triangles
//  of one frame that reach the rasteriser (within the view). Its own options come
//  before the benchmark's:
//      --size=WIDTHxHEIGHT  the display (320x240)
//      --window             draw into an SDL window (needs a display) instead
//                           of headless (EGL surfaceless)
//      --shot=FILE          save the last frame of each benchmark as a PNG file
//      --frames=N           draw exactly N frames in each benchmark, so that
//                           the shots of two builds show the same moment
//  bench/framebaseline.sh compares it with the trivial frame.
//------------------------------------------------------------------------------
#include "application/statehandler.h"
#include "foundation/calllog.h"
#include "game/entity.h"
#include "gfx/gl/gldevice.h"
#include "gfx/gl/glsystem.h"
#include "gfx2/nd3d9server.h"
#include "gfx2/ntexture2.h"
#include "gfx2/nwin32windowhandler.h"
#include "kernel/ntimeserver.h"
#include "managers/entitymanager.h"
#include "net/gameclient.h"
#include "net/netmessages.h"
#include "support/demoprogram.h"
#include "tarnholdapp.h"
#include "window/sdlbackend.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
/// the display the battle is drawn on
struct DisplayOptions
{
    int width = 320;
    int height = 240;
    bool window = false;
    /// where to save the last frame as a PNG file, none when empty
    std::string shot;
    /// the frames each benchmark draws, as many as its time asks for when 0
    int frames = 0;
};

DisplayOptions Options;

/// the program on a fresh demo set, in battle on its first level with a tower of each of two teams
class DemoBattle
{
public:
    DemoBattle()
    {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        std::string error;
        if (!this->program.Open("demobattle", Options.width, Options.height, &error))
        {
            std::fprintf(stderr, "demobattlebench: %s\n", error.c_str());
            return;
        }
        if (Options.window)
        {
            nD3D9Server::SetSystem(&this->windowSystem);
            nWin32WindowHandler::SetBackend(&this->windows);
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
    Gfx::GLSystem windowSystem;
    Window::SdlBackend windows;
    std::unique_ptr<TarnholdApp> app;
    bool opened = false;
    Game::Entity* tower = nullptr;
    double time = 0.0;
    /// the entities live once the level was loaded, before the towers came
    std::vector<uint32_t> levelEntities;
};

/// the triangles of one more frame that reach the rasteriser: those the clipper passes on, which leaves out
/// what lies outside the view; -1 where the driver cannot count them
double
VisibleTriangles(DemoBattle& battle)
{
    const GLenum ClippingOutputPrimitives = 0x82F7;
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    bool counts = false;
    for (GLint i = 0; i < extensions; i++)
    {
        counts = counts || (0 == std::strcmp((const char*)glGetStringi(GL_EXTENSIONS, (GLuint)i), "GL_ARB_pipeline_statistics_query"));
    }
    if (!counts)
    {
        return -1.0;
    }
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(ClippingOutputPrimitives, query);
    battle.Frame();
    glEndQuery(ClippingOutputPrimitives);
    GLuint64 primitives = 0;
    glGetQueryObjectui64v(query, GL_QUERY_RESULT, &primitives);
    glDeleteQueries(1, &query);
    return (double)primitives;
}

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
    Gfx::GLDevice* device = dynamic_cast<Gfx::GLDevice*>(nD3D9Server::Instance()->GetD3D9Device());
    if (!device)
    {
        state.SkipWithError("the program draws through no OpenGL device");
        return;
    }
    device->ResetDrawCounts();
    nString next;
    for (auto _ : state)
    {
        next = battle.Frame();
        glFinish();
    }
    const double frames = (double)std::max<benchmark::IterationCount>(state.iterations(), 1);
    state.counters["draws"] = (double)device->GetDrawCounts().draws / frames;
    state.counters["triangles"] = (double)device->GetDrawCounts().primitives / frames;
    state.counters["visibleTriangles"] = VisibleTriangles(battle);
    if (!Options.shot.empty() && !nGfxServer2::Instance()->SaveScreenshot(Options.shot.c_str(), nTexture2::PNG))
    {
        state.SkipWithError(("cannot save the frame into " + Options.shot).c_str());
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

int
main(int argc, char** argv)
{
    int kept = 1;
    for (int i = 1; i < argc; i++)
    {
        if (0 == std::strncmp(argv[i], "--size=", 7))
        {
            std::sscanf(argv[i] + 7, "%dx%d", &Options.width, &Options.height);
        }
        else if (0 == std::strncmp(argv[i], "--shot=", 7))
        {
            Options.shot = argv[i] + 7;
        }
        else if (0 == std::strncmp(argv[i], "--frames=", 9))
        {
            Options.frames = std::atoi(argv[i] + 9);
        }
        else if (0 == std::strcmp(argv[i], "--window"))
        {
            Options.window = true;
        }
        else
        {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    Options.width = std::clamp(Options.width, 16, 8192);
    Options.height = std::clamp(Options.height, 16, 8192);
    for (benchmark::internal::Benchmark* b :
         { benchmark::RegisterBenchmark("BM_DemoBattleFrame", BM_DemoBattleFrame),
           benchmark::RegisterBenchmark("BM_DemoBattleFrameWithoutLevelEntities", BM_DemoBattleFrameWithoutLevelEntities) })
    {
        b->Unit(benchmark::kMillisecond)->UseRealTime();
        if (Options.frames > 0)
        {
            b->Iterations(Options.frames);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
