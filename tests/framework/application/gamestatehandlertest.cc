//------------------------------------------------------------------------------
//  tests/framework/application/gamestatehandlertest.cc
//
//  A game state run headless by an application over a project folder in a
//  temporary folder: the set-up modes, the order of the frame, and the
//  tear-down of the world when the state is left.
//------------------------------------------------------------------------------
#include "../managers/setupworldfixture.h"
#include "application/app.h"
#include "application/gamestatehandler.h"
#include "attr/typedattrid.h"
#include "db2/dbserver.h"
#include "forest2/treeserver.h"
#include "foundation/calllog.h"
#include "game/gametimesource.h"
#include "game/manager.h"
#include "game/server.h"
#include "gfx/recording/recordingdevice.h"
#include "gfx/recording/recordingsystem.h"
#include "gfx2/nd3d9server.h"
#include "graphics/server.h"
#include "kernel/ntimeserver.h"
#include "managers/debugmanager.h"
#include "managers/entitymanager.h"
#include "managers/layermanager.h"
#include "managers/setupmanager.h"
#include "managers/timemanager.h"
#include "particle/nparticleserver2.h"
#include "renderpath/nrenderpath2.h"
#include "renderpath/nrpsection.h"
#include "scene/nsceneserver.h"
#include "support/enginegfxservers.h"
#include "support/materialsfile.h"
#include "support/printcapture.h"
#include "support/staticdatabase.h"
#include "window/nullbackend.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using SetupWorldTest::Journal;
using SetupWorldTest::ProbeState;

/// answers every start-up check with success
class PassingProbe : public nStartupProbe
{
public:
    bool ActivateWindow(const char*, const char*) override { return false; }
    bool CanCreateGraphics() override { return true; }
    bool CanCreateSound() override { return true; }
};

/// the framework application with one game state "Game", entered by the test
class GameApp : public Application::App
{
public:
    GameApp(const std::string& projDir, const std::string& renderPath) :
        args{ "", "-projdir", projDir, "-renderpath", renderPath }
    {
        for (const std::string& s : this->args)
        {
            this->argPointers.push_back(s.c_str());
        }
        this->SetCmdLineArgs(Application::AppArgs((int)this->argPointers.size(), this->argPointers.data()));
        this->GetStartupChecker().SetProbe(&this->probe);
    }

    ProbeState* state = nullptr;

protected:
    void SetupManagers() override
    {
        Application::App::SetupManagers();
        Game::Server::Instance()->AttachManager(SetupWorldTest::ProbeManager::Create());
    }

    void SetupStateHandlers() override
    {
        this->state = ProbeState::Create();
        this->state->SetName("Game");
        this->AddStateHandler(this->state);
        Application::StateHandler* menu = Application::StateHandler::Create();
        menu->SetName("Menu");
        this->AddStateHandler(menu);
    }

private:
    std::vector<std::string> args;
    std::vector<const char*> argPointers;
    PassingProbe probe;
};

class GameStateHandlerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "gamestatetest.XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        this->baseDir = pattern;
        for (const char* dir : { "home", "tmp", "proj/export/db", "proj/data/tables" })
        {
            std::filesystem::create_directories(this->baseDir / dir);
        }
        ASSERT_TRUE(TestSupport::WriteStaticDatabase(this->baseDir / "proj/export/db/static.db4"));
        MaterialsFile::WriteStandard(this->baseDir / "proj/data");
        EngineGfxServers::WriteWhiteTexture(this->baseDir / "proj/export/textures");
        for (const char* variable : { "HOME", "TMPDIR" })
        {
            const char* value = getenv(variable);
            this->savedVariables.emplace_back(variable, value ? value : "");
        }
        setenv("HOME", (this->baseDir / "home").c_str(), 1);
        setenv("TMPDIR", (this->baseDir / "tmp").c_str(), 1);
        Foundation::CallLog::SetEnabled(true);
        nWin32WindowHandler::SetBackend(&this->windows);
        this->app = std::make_unique<GameApp>((this->baseDir / "proj").string(),
                                              EngineGfxServers::WriteRenderPath(this->baseDir.string()));
        ASSERT_TRUE(this->app->Open());
        // the post-effects server's white sky texture
        const std::string textures = "file:///" + (this->baseDir / "proj/export/textures").string();
        IO::AssignRegistry::Instance()->SetAssign(IO::Assign("textures", textures.c_str()));
    }

    void TearDown() override
    {
        if (this->app->GetCurrentState() == "Game")
        {
            this->app->SetState("Menu");
        }
        this->app->Close();
        this->app.reset();
        nWin32WindowHandler::SetBackend(nullptr);
        Foundation::CallLog::SetEnabled(false);
        for (const auto& [variable, value] : this->savedVariables)
        {
            if (value.empty())
            {
                unsetenv(variable.c_str());
            }
            else
            {
                setenv(variable.c_str(), value.c_str(), 1);
            }
        }
        std::filesystem::remove_all(this->baseDir);
    }

    /// enter the game state with a setup mode and forget the journal so far
    void Enter(int mode)
    {
        this->app->state->SetSetupMode(mode);
        this->app->SetState("Game");
        Foundation::CallLog::Clear();
    }

    /// stop the clock at 1000 s and enter the game state paced, with an empty world; the time it stands at
    double EnterPaced()
    {
        const double start = 1000.0;
        nTimeServer::Instance()->StopTime();
        nTimeServer::Instance()->SetTime(start);
        this->app->state->SetRenderPaced(true);
        this->Enter(Application::GameStateHandler::EmptyWorld);
        return start;
    }

    /// the last pass of the test render path's "default" section, which stands for a GUI layer's
    static nRpPass& LayerPass()
    {
        nRenderPath2& renderPath = nSceneServer::Instance()->GetRenderPath();
        nRpSection& section = renderPath.GetSection(renderPath.FindSectionIndex("default"));
        return section.GetPass(section.GetNumPasses() - 1);
    }

    /// post a mouse move to the graphics window
    void MoveMouse()
    {
        nD3D9Server* gfx = static_cast<nD3D9Server*>(nGfxServer2::Instance());
        this->windows.Post(Window::Message{ gfx->GetWindowHandler().GetHwnd(), Window::WmMouseMove, 0, (20 << 16) | 10 });
    }

    /// post a close request to the graphics window
    void CloseWindow()
    {
        nD3D9Server* gfx = static_cast<nD3D9Server*>(nGfxServer2::Instance());
        this->windows.Post(Window::Message{ gfx->GetWindowHandler().GetHwnd(), Window::WmClose, 0, 0 });
    }

    std::filesystem::path baseDir;
    std::vector<std::pair<std::string, std::string>> savedVariables;
    Window::NullBackend windows;
    std::unique_ptr<GameApp> app;
};

const std::vector<std::string> FrameBeforeRender = {
    "Input2::InputServer::BeginFrame",
    "Graphics::Server::ProcessWindowEvents",
    "Input2::InputServer::OnFrame",
    "UI::Server::OnFrame",
    "Audio::AudioServer::BeginScene",
    "Navigation::NavigationServer::Trigger",
    "Probe::OnBeginFrame",
    // the entity manager's frame steps the physics
    "Physics::Server::Trigger",
    "Probe::OnFrame",
    // the per-state managers after the application's
    "PostEffects::PostEffectsServer::OnFrame",
    "Probe::OnEndFrame",
    "Navigation::NavigationServer::ResetFrameStatistics",
    "Audio::AudioServer::EndScene",
    "VFX::VfxServer::BeginScene",
    "Graphics::Server::BeginRender",
};
const std::vector<std::string> FrameAfterRender = {
    "VFX::VfxServer::EndScene",
    "Input2::InputServer::EndFrame",
};

/// the frame's journal with the given rendering entries
std::vector<std::string>
Frame(std::vector<std::string> render)
{
    std::vector<std::string> frame = FrameBeforeRender;
    frame.insert(frame.end(), render.begin(), render.end());
    frame.insert(frame.end(), FrameAfterRender.begin(), FrameAfterRender.end());
    return frame;
}
} // namespace

TEST_F(GameStateHandlerTest, FrameRunsTheServersInOrderAndRendersOnlyWhenAFrameCanBegin)
{
    this->Enter(Application::GameStateHandler::EmptyWorld);
    nGfxServer2* gfx = nGfxServer2::Instance();
    const std::vector<std::string> levelRender = { "UI::Server::UpdateTooltip", "Graphics::Server::Render" };
    Forest2::TreeServer* treeServer = Forest2::TreeServer::Instance();
    const int treeFrames = treeServer->GetFrameCount();

    EXPECT_EQ(this->app->state->OnFrame(), "Game");
    std::vector<std::string> rendered = levelRender;
    rendered.push_back("Graphics::Server::EndRender");
    EXPECT_EQ(Journal(), Frame(rendered));
    const int frameId = Graphics::Server::Instance()->GetFrameId();
    EXPECT_EQ(frameId, gfx->GetFrameId());
    // the level's render ran one tree frame
    EXPECT_EQ(treeServer->GetFrameCount(), treeFrames + 1);

    // a dialog box over the device refuses the frame
    Foundation::CallLog::Clear();
    gfx->EnterDialogBoxMode();
    EXPECT_EQ(this->app->state->OnFrame(), "Game");
    EXPECT_EQ(Journal(), Frame({}));
    EXPECT_EQ(Graphics::Server::Instance()->GetFrameId(), frameId);
    EXPECT_EQ(treeServer->GetFrameCount(), treeFrames + 1);

    // with a debug flag set every server draws its debug view between the level and the end of the frame
    Foundation::CallLog::Clear();
    gfx->LeaveDialogBoxMode();
    Managers::DebugManager::Instance()->SetDebugFlag(8, true);
    EXPECT_EQ(this->app->state->OnFrame(), "Game");
    rendered = levelRender;
    rendered.insert(rendered.end(), { "Graphics::Server::RenderDebug", "Physics::Server::RenderDebug",
                                      "Navigation::NavigationServer::RenderDebug", "Probe::OnRenderDebug",
                                      "UI::Server::RenderDebug", "Audio::AudioServer::RenderDebug",
                                      "Graphics::Server::EndRender" });
    EXPECT_EQ(Journal(), Frame(rendered));

    // a closed window ends the state with the next state; the frame still runs to its end
    Foundation::CallLog::Clear();
    gfx->EnterDialogBoxMode();
    this->CloseWindow();
    this->app->state->SetNextState("Menu");
    EXPECT_EQ(this->app->state->OnFrame(), "Menu");
    EXPECT_EQ(Journal(), Frame({}));
    gfx->LeaveDialogBoxMode();
}

TEST_F(GameStateHandlerTest, APacedStateDrawsOnActivityAndOtherwiseOnlyAtTheIdleInterval)
{
    using Application::RenderPacer;
    nTimeServer* clock = nTimeServer::Instance();
    const double start = this->EnterPaced();
    // whether the frame at a time begins to draw
    auto draws = [&](double t) {
        clock->SetTime(t);
        Foundation::CallLog::Clear();
        this->app->state->OnFrame();
        const std::vector<std::string> journal = Journal({ "Graphics::Server::BeginRender" });
        return !journal.empty();
    };
    // entering is activity
    EXPECT_TRUE(draws(start + 0.1));
    EXPECT_TRUE(draws(start + RenderPacer::ActiveSpan - 0.1));
    const double idle = start + RenderPacer::ActiveSpan + 0.1;
    EXPECT_FALSE(draws(idle));
    EXPECT_TRUE(draws(idle + RenderPacer::IdleInterval));
    EXPECT_FALSE(draws(idle + RenderPacer::IdleInterval + 0.01));

    // a mouse move is input: the frame it arrives in draws
    this->MoveMouse();
    EXPECT_TRUE(draws(idle + RenderPacer::IdleInterval + 0.02));
    EXPECT_TRUE(draws(idle + RenderPacer::IdleInterval + 0.03));

    // unpaced, every frame draws
    this->app->state->SetRenderPaced(false);
    EXPECT_TRUE(draws(idle + 10.0));
    EXPECT_TRUE(draws(idle + 10.0));
    clock->StartTime();
}

TEST_F(GameStateHandlerTest, InputBetweenThePacersSceneFramesDrawsOnlyTheOverlaysOverTheKeptScene)
{
    using Application::RenderPacer;
    nTimeServer* clock = nTimeServer::Instance();
    const double start = this->EnterPaced();
    LayerPass().SetOverlay(true);
    Gfx::CallLog& device = static_cast<Gfx::RecordingSystem*>(nD3D9Server::GetSystem())->GetLog();
    // a frame at a time in which the mouse moved: the graphics server's drawing calls
    auto frame = [&](double t) {
        clock->SetTime(t);
        this->MoveMouse();
        Foundation::CallLog::Clear();
        device.Clear();
        this->app->state->OnFrame();
        return Journal({ "Graphics::Server::Render" });
    };
    const std::vector<std::string> scene = { "Graphics::Server::Render" };
    const std::vector<std::string> overlays = { "Graphics::Server::RenderOverlays" };
    // the scene pass clears to opaque black; the back buffer is copied before the overlay pass and back after
    const char* const SceneClear = "Clear(*, 0xff000000, *";
    const char* const Kept = "StretchRect(backbuffer, *";
    const char* const Restored = "StretchRect(*, backbuffer)";

    EXPECT_EQ(frame(start + 0.01), scene);
    std::string why;
    EXPECT_TRUE(device.Matches({ SceneClear, Kept }, &why)) << why;
    EXPECT_EQ(device.Count(Restored), 0);

    const double between = start + 0.01 + RenderPacer::IdleInterval / 2.0;
    EXPECT_EQ(frame(between), overlays);
    EXPECT_EQ(device.Count(SceneClear), 0) << device.ToString();
    EXPECT_EQ(device.Count("DrawIndexedPrimitive*"), 0) << device.ToString();
    EXPECT_EQ(device.Count(Kept), 0);
    EXPECT_EQ(device.Count(Restored), 1) << device.ToString();
    EXPECT_TRUE(device.Matches({ Restored, "Present*" }, &why)) << why;

    // the pacer's scene rate
    EXPECT_EQ(frame(start + 0.01 + RenderPacer::IdleInterval), scene);
    EXPECT_EQ(frame(start + 0.02 + RenderPacer::IdleInterval), overlays);

    // without an overlay pass nothing is kept and every frame draws the scene
    LayerPass().SetOverlay(false);
    EXPECT_EQ(frame(start + 0.02 + 2.0 * RenderPacer::IdleInterval), scene);
    EXPECT_EQ(frame(start + 0.03 + 2.0 * RenderPacer::IdleInterval), scene);
    LayerPass().SetOverlay(true);

    // unpaced, every frame draws the scene and keeps nothing
    this->app->state->SetRenderPaced(false);
    EXPECT_EQ(frame(start + 10.0), scene);
    EXPECT_EQ(device.Count(Kept), 0);
    EXPECT_EQ(frame(start + 10.01), scene);
    EXPECT_FALSE(Graphics::Server::Instance()->CanRenderOverlays());
    clock->StartTime();
}

TEST_F(GameStateHandlerTest, AnIdleSceneThatStandsStillIsDrawnMoreRarelyAndAChangeOfItsPictureWithinTheLongestInterval)
{
    using Application::RenderPacer;
    nTimeServer* clock = nTimeServer::Instance();
    const double start = this->EnterPaced();
    LayerPass().SetOverlay(true);
    Gfx::CallLog& device = static_cast<Gfx::RecordingSystem*>(nD3D9Server::GetSystem())->GetLog();
    Gfx::RecordingDevice::Script& script =
        static_cast<Gfx::RecordingDevice*>(nD3D9Server::Instance()->GetD3D9Device())->GetScript();
    // the first texel of the kept picture as each read-back finds it: the scene's picture
    uint8_t picture = 0;
    script.renderTargetTexels = [&](const Gfx::SurfaceDesc&, uint8_t* texels, uint32_t) {
        texels[0] = picture;
    };
    // frames at a fixed rate from one time to another without input: the times of those that drew the scene
    const double frame = 1.0 / 64.0;
    auto run = [&](double from, double to) {
        std::vector<double> sceneFrames;
        for (double t = from; t < to; t += frame)
        {
            clock->SetTime(t);
            Foundation::CallLog::Clear();
            device.Clear();
            this->app->state->OnFrame();
            const std::vector<std::string> drawn = Journal({ "Graphics::Server::Render" });
            if (std::find(drawn.begin(), drawn.end(), "Graphics::Server::Render") != drawn.end())
            {
                sceneFrames.push_back(t);
                // read back for the compare only past the active span
                EXPECT_EQ(device.Count("GetRenderTargetData(*"), (t >= start + RenderPacer::ActiveSpan) ? 1 : 0)
                    << "at " << t - start;
            }
            else if (t >= start + RenderPacer::ActiveSpan)
            {
                // past the span of the entry's activity nothing but the scene draws
                EXPECT_TRUE(Journal({ "Graphics::Server::BeginRender" }).empty()) << "at " << t - start;
            }
        }
        return sceneFrames;
    };
    // the largest gap between consecutive scene frames
    auto largestGap = [](const std::vector<double>& times) {
        double gap = 0.0;
        for (size_t i = 1; i < times.size(); i++)
        {
            gap = std::max(gap, times[i] - times[i - 1]);
        }
        return gap;
    };

    // the still scene is drawn ever more rarely, down to once in the longest interval
    const std::vector<double> first = run(start, start + 4.0);
    const std::vector<double> second = run(start + 4.0, start + 8.0);
    EXPECT_GE(first.size(), 6u);
    EXPECT_LT(second.size(), first.size() / 2);
    EXPECT_DOUBLE_EQ(largestGap(second), RenderPacer::MaxSceneInterval);
    ASSERT_FALSE(second.empty());

    // a changed picture shows within the longest interval, and the scene is drawn at the idle interval again
    const double change = second.back() + 0.125;
    run(second.back() + frame, change);
    picture = 1;
    const std::vector<double> after = run(change, change + 3.0);
    ASSERT_GE(after.size(), 3u);
    EXPECT_LE(after[0] - change, RenderPacer::MaxSceneInterval);
    EXPECT_DOUBLE_EQ(after[1] - after[0], RenderPacer::IdleInterval);
    EXPECT_DOUBLE_EQ(after[2] - after[1], 2.0 * RenderPacer::IdleInterval);

    // a picture that changes in every scene frame keeps the idle interval
    const double moving = change + 3.0;
    script.renderTargetTexels = [&](const Gfx::SurfaceDesc&, uint8_t* texels, uint32_t) {
        texels[0] = ++picture;
    };
    const std::vector<double> changing = run(moving, moving + 4.0);
    EXPECT_GE(changing.size(), 13u);
    EXPECT_LE(largestGap(std::vector<double>(changing.begin() + 1, changing.end())), RenderPacer::IdleInterval);

    // debug views are not compared: with a flag set the still scene keeps the idle interval too
    script.renderTargetTexels = nullptr;
    Managers::DebugManager::Instance()->SetDebugFlag(8, true);
    const double debug = moving + 4.0;
    const std::vector<double> debugged = run(debug, debug + 4.0);
    EXPECT_GE(debugged.size(), 13u);
    EXPECT_LE(largestGap(debugged), RenderPacer::IdleInterval);
    Managers::DebugManager::Instance()->SetDebugFlag(8, false);
    clock->StartTime();
}

TEST_F(GameStateHandlerTest, EmptyWorldIsBuiltOnEnterAndTornDownOnLeave)
{
    std::filesystem::path effects = this->baseDir / "proj/data/tables/effects.xml";
    {
        PrintCapture capture;
        this->app->state->SetSetupMode(Application::GameStateHandler::EmptyWorld);
        this->app->SetState("Game");
        EXPECT_TRUE(capture.Contains("Warning: data:tables/effects.xml doesn't exist!\n"));
    }
    this->app->SetState("Menu");
    MaterialsFile::Write(effects, { { "effects", { { "Name", "File", "Timeout" } } } });
    Foundation::CallLog::Clear();
    this->app->SetState("Game");
    std::vector<std::string> enter = {
        "Input2::InputServer::Reset",
        "VFX::VfxServer::Open",
        "VFX::VfxServer::LoadEffectBank data:tables/effects.xml",
        "Game::Manager::OnActivate Managers::PostEffectManager",
        "PostEffects::PostEffectsServer::Open",
        "Game::Manager::OnActivate Managers::EnvEntityManager",
        "Game::Manager::OnActivate Managers::VegetationManager",
        "Managers::SetupManager::SetupLevelResources empty",
        "Navigation::NavigationServer::Open",
        "Probe::OnStart",
        "Graphics::Server::ProcessWindowEvents",
        "Input2::InputServer::Reset",
    };
    EXPECT_EQ(Journal(), enter);
    EXPECT_TRUE(nParticleServer2::Instance()->IsOpen());
    EXPECT_TRUE(Forest2::TreeServer::Instance()->IsLevelOpen());

    // no game database is open: nothing is saved
    Foundation::CallLog::Clear();
    this->app->SetState("Menu");
    std::vector<std::string> leave = {
        "Navigation::NavigationServer::Close",
        "Game::Manager::OnDeactivate Managers::VegetationManager",
        "Game::Manager::OnDeactivate Managers::EnvEntityManager",
        "PostEffects::PostEffectsServer::Close",
        "Game::Manager::OnDeactivate Managers::PostEffectManager",
        "VFX::VfxServer::Close",
        "Input2::InputServer::Reset",
    };
    EXPECT_EQ(Journal(), leave);
    EXPECT_FALSE(nParticleServer2::Instance()->IsOpen());
    EXPECT_FALSE(Forest2::TreeServer::Instance()->IsLevelOpen());
}

TEST_F(GameStateHandlerTest, ReenteringTheStateRebuildsTheWorldWithFreshTime)
{
    this->Enter(Application::GameStateHandler::EmptyWorld);
    Game::TimeSource* gameTime = Managers::TimeManager::Instance()->GetTimeSourceByClassName("Game::GameTimeSource");
    gameTime->UpdateTime(100.0);
    this->app->state->OnFrame();
    this->app->SetState("Game");
    // reset, then one update of a real frame
    EXPECT_LT(gameTime->GetTime(), 1.0);
    std::vector<std::string> journal = Journal();
    auto close = std::find(journal.begin(), journal.end(), "Navigation::NavigationServer::Close");
    auto open = std::find(journal.begin(), journal.end(), "Navigation::NavigationServer::Open");
    EXPECT_LT(close, open);
    EXPECT_NE(open, journal.end());
}

TEST_F(GameStateHandlerTest, SetupModesBeyondTheLastSetUpNothing)
{
    this->app->state->SetLevelName("L1");
    this->app->state->SetSaveGameName("S");
    this->app->state->SetSetupMode(7);
    Foundation::CallLog::Clear();
    this->app->SetState("Game");
    EXPECT_EQ(Journal({ "Navigation::", "Probe::", "Managers::SetupManager::", "Graphics::" }),
              (std::vector<std::string>{ "Graphics::Server::ProcessWindowEvents" }));
    EXPECT_FALSE(Forest2::TreeServer::Instance()->IsLevelOpen());
    EXPECT_EQ(this->app->state->GetSetupMode(), 7);
    EXPECT_TRUE(this->app->state->GetLevelName().IsEmpty());
    EXPECT_TRUE(this->app->state->GetSaveGameName().IsEmpty());
    // leaving takes down a started world
    Managers::SetupManager::Instance()->SetupEmptyWorld();
}

TEST_F(GameStateHandlerTest, LayerChangesReloadTheLevelOfTheGameState)
{
    Managers::LayerManager* layerManager = Managers::LayerManager::Instance();
    Managers::SetupManager::Instance()->SetCurrentLevelName("L1");

    // without a change nothing is requested
    this->Enter(Application::GameStateHandler::EmptyWorld);
    layerManager->ApplyLayerChanges();
    EXPECT_EQ(this->app->state->GetSetupMode(), Application::GameStateHandler::EmptyWorld);

    // outside a game state nothing is requested either
    this->app->SetState("Menu");
    layerManager->ActivateLayer("Night");
    layerManager->ApplyLayerChanges();
    EXPECT_EQ(this->app->state->GetSetupMode(), Application::GameStateHandler::EmptyWorld);

    this->Enter(Application::GameStateHandler::EmptyWorld);
    layerManager->ApplyLayerChanges();
    EXPECT_EQ(this->app->state->GetSetupMode(), Application::GameStateHandler::LoadLevel);
    EXPECT_EQ(this->app->state->GetLevelName(), "L1");
}

//------------------------------------------------------------------------------
//  The game state on level L1 of the test world
//------------------------------------------------------------------------------
namespace
{
class GameStateWorldTest : public SetupWorldFixture
{
};

/// the live entity of an "Id"
Game::Entity*
EntityById(const char* id)
{
    static const Attr::StringAttrId idAttr("Id");
    Util::Array<Ptr<Game::Entity>> found =
        Managers::EntityManager::Instance()->GetEntitiesByAttr(Attr::Attribute(idAttr, nString(id)), true, true);
    return found.IsEmpty() ? nullptr : found[0].get();
}
} // namespace

TEST_F(GameStateWorldTest, LevelLoadsBetweenTheLoadHooksBehindTheProgressTexts)
{
    this->OpenRuntime();
    Foundation::CallLog::Clear();
    this->EnterGame(Application::GameStateHandler::LoadLevel, "L1");
    std::vector<std::string> journal = Journal({ "Probe::" });
    ASSERT_GE(journal.size(), 9u);
    const char* const update = "Probe::UpdateProgressIndicator";
    // "On Load Before...", the hook, "Setup World...", the level
    EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 4),
              (std::vector<std::string>{ update, "Probe::OnLoadBefore", update, "Probe::LoadLevel L1" }));
    // the game server's load, then "Starting Game World...", its start, "After Start Game World...",
    // "On Load After..." and the hook
    auto load = std::find(journal.begin(), journal.end(), "Probe::OnLoad");
    EXPECT_LT(load, journal.end() - 5);
    EXPECT_EQ(std::vector<std::string>(journal.end() - 5, journal.end()),
              (std::vector<std::string>{ update, "Probe::OnStart", update, update, "Probe::OnLoadAfter" }));
    EXPECT_EQ(Managers::SetupManager::Instance()->GetCurrentLevelName(), "L1");
    EXPECT_TRUE(this->gameState->GetLevelName().IsEmpty());
    EXPECT_NE(nullptr, EntityById("Crate1"));
    EXPECT_EQ(nullptr, EntityById("Crate3"));
}

TEST_F(GameStateWorldTest, FramesRunHeadlessAndLeavingSavesTheWorld)
{
    this->OpenRuntime();
    this->EnterGame(Application::GameStateHandler::LoadLevel, "L1");
    nGfxServer2::Instance()->EnterDialogBoxMode();
    Foundation::CallLog::Clear();
    EXPECT_EQ(this->gameState->OnFrame(), "Game");
    std::vector<std::string> frame = Journal({ "Probe::On", "Graphics::Server::" });
    EXPECT_EQ(frame, (std::vector<std::string>{ "Graphics::Server::ProcessWindowEvents", "Probe::OnBeginFrame",
                                                "Probe::OnFrame", "Probe::OnEndFrame",
                                                "Graphics::Server::BeginRender" }));

    static const Attr::IntAttrId testInt("TestIntAttr");
    EntityById("Crate1")->SetInt(testInt, 77);
    Managers::TimeManager::Instance()->GetTimeSourceByClassName("Game::GameTimeSource")->UpdateTime(42.0);
    this->LeaveGame();

    this->CloseGameDatabase();
    EXPECT_EQ(this->Query(GameDatabaseFile(), "SELECT \"CurrentLevel\" FROM \"_Globals\""), "('L1',)\n");
    EXPECT_EQ(this->Query(GameDatabaseFile(),
                          "SELECT \"Id\", \"TestIntAttr\" FROM \"_Instance_Object\" ORDER BY \"Id\""),
              "('Crate1', 77)\n('Crate2', 2)\n('Crate3', 1)\n('Lamp1', 3)\n");
    EXPECT_EQ(this->Query(GameDatabaseFile(), "SELECT \"TimeSourceId\", CAST(\"TimeSourceTime\" AS INTEGER) FROM "
                                              "\"TimeSources\" WHERE \"TimeSourceId\" = 'Game::GameTimeSource'"),
              "('Game::GameTimeSource', 42)\n");
}

TEST_F(GameStateWorldTest, SwitchedLayersReloadTheLevel)
{
    this->OpenRuntime();
    this->EnterGame(Application::GameStateHandler::LoadLevel, "L1");
    EXPECT_EQ(nullptr, EntityById("Lamp1"));
    Managers::LayerManager::Instance()->ActivateLayer("C");
    Managers::LayerManager::Instance()->ApplyLayerChanges();
    // the application's next frame switches to the requested state
    this->app->SetState("Game");
    EXPECT_NE(nullptr, EntityById("Lamp1"));
    EXPECT_NE(nullptr, EntityById("Crate1"));
    EXPECT_EQ(nullptr, EntityById("Crate2"));
    EXPECT_TRUE(Managers::LayerManager::Instance()->IsLayerActive("C"));
}

TEST(GameStateDebugOverlay, FlagsAreListedInTheOverlayOrderUnderTheHexValue)
{
    const struct
    {
        uint flags;
        const char* text;
    } cases[] = {
        { 0x9, "Debug 0x00000009\nNavigation\nGraphics" },
        { 0x1ff, "Debug 0x000001ff\nNavigation\nPhysics\nGame\nGraphics\nNavMapBorder\nFOV\nUI\nAudio\nVisibilitySystem" },
        { 0x200, "Debug 0x00000200" },
    };
    for (const auto& c : cases)
    {
        EXPECT_STREQ(Application::GameStateHandler::DebugOverlayText(c.flags).Get(), c.text) << c.flags;
    }
}
