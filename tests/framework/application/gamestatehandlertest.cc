//------------------------------------------------------------------------------
//  tests/framework/application/gamestatehandlertest.cc
//
//  A game state run headless by an application over a project folder in a
//  temporary folder: the set-up modes, the order of the frame, and the
//  tear-down of the world when the state is left.
//------------------------------------------------------------------------------
#include "application/app.h"
#include "application/gamestatehandler.h"
#include "db2/dbserver.h"
#include "foundation/calllog.h"
#include "game/gametimesource.h"
#include "game/manager.h"
#include "game/server.h"
#include "graphics/server.h"
#include "managers/debugmanager.h"
#include "managers/layermanager.h"
#include "managers/setupmanager.h"
#include "managers/timemanager.h"
#include "support/printcapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace GameStateTest
{
/// a manager that journals the game server's calls
class ProbeManager : public Game::Manager
{
    FrameworkDeclareClass(ProbeManager);

public:
    void OnBeginFrame() override { Foundation::CallLog::Record("Probe::OnBeginFrame"); }
    void OnFrame() override { Foundation::CallLog::Record("Probe::OnFrame"); }
    void OnEndFrame() override { Foundation::CallLog::Record("Probe::OnEndFrame"); }
    void OnLoad() override { Foundation::CallLog::Record("Probe::OnLoad"); }
    void OnSave() override { Foundation::CallLog::Record("Probe::OnSave"); }
    void OnStart() override { Foundation::CallLog::Record("Probe::OnStart"); }
    void OnRenderDebug() override { Foundation::CallLog::Record("Probe::OnRenderDebug"); }
};
FrameworkImplementClass(GameStateTest::ProbeManager, Game::Manager);

/// a game state that journals its load hooks
class ProbeState : public Application::GameStateHandler
{
    FrameworkDeclareClass(ProbeState);

public:
    void OnLoadBefore() override { Foundation::CallLog::Record("Probe::OnLoadBefore"); }
    void OnLoadAfter() override { Foundation::CallLog::Record("Probe::OnLoadAfter"); }
};
FrameworkImplementClass(GameStateTest::ProbeState, Application::GameStateHandler);
} // namespace GameStateTest

namespace
{
using GameStateTest::ProbeState;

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
    GameApp(const std::string& projDir) :
        args{ "", "-projdir", projDir }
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
        Game::Server::Instance()->AttachManager(GameStateTest::ProbeManager::Create());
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
        // an empty file is an empty SQLite database
        std::ofstream(this->baseDir / "proj/export/db/static.db4");
        for (const char* variable : { "HOME", "TMPDIR" })
        {
            const char* value = getenv(variable);
            this->savedVariables.emplace_back(variable, value ? value : "");
        }
        setenv("HOME", (this->baseDir / "home").c_str(), 1);
        setenv("TMPDIR", (this->baseDir / "tmp").c_str(), 1);
        Foundation::CallLog::SetEnabled(true);
        this->app = std::make_unique<GameApp>((this->baseDir / "proj").string());
        ASSERT_TRUE(this->app->Open());
    }

    void TearDown() override
    {
        if (this->app->GetCurrentState() == "Game")
        {
            this->app->SetState("Menu");
        }
        this->app->Close();
        this->app.reset();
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

    /// the journal without the manager activations
    static std::vector<std::string> Journal()
    {
        std::vector<std::string> entries;
        const Util::Array<nString>& calls = Foundation::CallLog::GetCalls();
        for (int i = 0; i < calls.Size(); i++)
        {
            entries.push_back(calls[i].Get());
        }
        return entries;
    }

    std::filesystem::path baseDir;
    std::vector<std::pair<std::string, std::string>> savedVariables;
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
    "Probe::OnFrame",
    "Probe::OnEndFrame",
    "Navigation::NavigationServer::ResetFrameStatistics",
    "Audio::AudioServer::EndScene",
    "Graphics::Server::BeginRender",
};
const std::vector<std::string> FrameAfterRender = {
    "VFX::VfxServer::OnFrame",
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
    Graphics::Server* graphicsServer = Graphics::Server::Instance();

    EXPECT_EQ(this->app->state->OnFrame(), "Game");
    EXPECT_EQ(Journal(), Frame({ "UI::Server::UpdateCanvas", "Graphics::Server::Render", "Graphics::Server::EndRender" }));

    Foundation::CallLog::Clear();
    graphicsServer->SetCanRender(false);
    EXPECT_EQ(this->app->state->OnFrame(), "Game");
    EXPECT_EQ(Journal(), Frame({}));

    // with a debug flag set every server draws its debug view between the level and the end of the frame
    Foundation::CallLog::Clear();
    graphicsServer->SetCanRender(true);
    Managers::DebugManager::Instance()->SetDebugFlag(8, true);
    EXPECT_EQ(this->app->state->OnFrame(), "Game");
    EXPECT_EQ(Journal(),
              Frame({ "UI::Server::UpdateCanvas", "Graphics::Server::Render", "Graphics::Server::RenderDebug",
                      "Physics::Server::RenderDebug", "Navigation::NavigationServer::RenderDebug",
                      "Probe::OnRenderDebug", "UI::Server::RenderDebug", "Audio::AudioServer::RenderDebug",
                      "Graphics::Server::EndRender" }));

    // a closed window ends the state with the next state; the frame still runs to its end
    Foundation::CallLog::Clear();
    graphicsServer->SetCanRender(false);
    graphicsServer->SetWindowOpen(false);
    this->app->state->SetNextState("Menu");
    EXPECT_EQ(this->app->state->OnFrame(), "Menu");
    EXPECT_EQ(Journal(), Frame({}));
    graphicsServer->SetWindowOpen(true);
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
    std::ofstream(effects) << "<Workbook/>";
    Foundation::CallLog::Clear();
    this->app->SetState("Game");
    std::vector<std::string> enter = {
        "Input2::InputServer::Reset",
        "VFX::VfxServer::Open",
        "VFX::VfxServer::LoadEffectBank data:tables/effects.xml",
        "Forest2::TreeServer::OpenLevel",
        "Navigation::NavigationServer::Open",
        "Probe::OnStart",
        "Graphics::Server::ProcessWindowEvents",
        "Input2::InputServer::Reset",
    };
    EXPECT_EQ(Journal(), enter);

    // no game database is open: nothing is saved
    Foundation::CallLog::Clear();
    this->app->SetState("Menu");
    std::vector<std::string> leave = {
        "Navigation::NavigationServer::Close",
        "Forest2::TreeServer::CloseLevel",
        "VFX::VfxServer::Close",
        "Input2::InputServer::Reset",
    };
    EXPECT_EQ(Journal(), leave);
}

TEST_F(GameStateHandlerTest, ReenteringTheStateRebuildsTheWorldWithFreshTime)
{
    this->Enter(Application::GameStateHandler::EmptyWorld);
    for (int i = 0; i < 3; i++)
    {
        this->app->state->OnFrame();
    }
    Game::TimeSource* gameTime = Managers::TimeManager::Instance()->GetTimeSourceByClassName("Game::GameTimeSource");
    this->app->RequestState("Game");
    this->app->SetState("Game");
    EXPECT_EQ(gameTime->GetTime(), 0.0);
    std::vector<std::string> journal = Journal();
    auto close = std::find(journal.begin(), journal.end(), "Navigation::NavigationServer::Close");
    auto open = std::find(journal.begin(), journal.end(), "Navigation::NavigationServer::Open");
    EXPECT_LT(close, open);
}

TEST_F(GameStateHandlerTest, SetupModesBeyondTheLastSetUpNothing)
{
    this->app->state->SetLevelName("L1");
    this->app->state->SetSaveGameName("S");
    this->Enter(7);
    this->app->SetState("Menu");
    std::vector<std::string> journal = Journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Probe::OnStart"), 0);
    EXPECT_EQ(this->app->state->GetSetupMode(), 7);
    EXPECT_TRUE(this->app->state->GetLevelName().IsEmpty());
    EXPECT_TRUE(this->app->state->GetSaveGameName().IsEmpty());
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
