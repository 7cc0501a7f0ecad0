#pragma once
//------------------------------------------------------------------------------
//  SetupWorldFixture
//
//  The test world (WorldFixture) run headless: an application object that is
//  not opened serves as the state machine, with the game state "Game" and
//  the plain state "Menu"; the framework servers; the game server with the
//  time manager and its time sources, the managers in the application's
//  order and a probe manager that journals the game server's calls into the
//  call log. The level rows get "Center", "Extents" and "_Layers".
//------------------------------------------------------------------------------
#include "../world/worldfixture.h"
#include "application/app.h"
#include "application/gamestatehandler.h"
#include "audio/audioserver.h"
#include "core/ptr.h"
#include "forest2/treeserver.h"
#include "game/manager.h"
#include "game/server.h"
#include "graphics/server.h"
#include "input2/inputserver.h"
#include "kernel/nroot.h"
#include "loader/loaderserver.h"
#include "navigation/navigationserver.h"
#include "physics/server.h"
#include "support/audioworld.h"
#include "support/enginegfxservers.h"
#include "ui/server.h"
#include "vfx/vfxserver.h"

#include <memory>
#include <string>
#include <vector>

namespace SetupWorldTest
{
/// a manager that journals the game server's calls as "Probe::<hook>"
class ProbeManager : public Game::Manager
{
    FrameworkDeclareClass(ProbeManager);

public:
    void OnBeginFrame() override;
    void OnFrame() override;
    void OnEndFrame() override;
    void OnLoad() override;
    void OnSave() override;
    void OnStart() override;
    void OnRenderDebug() override;
};

/// a game state that journals its load hooks as "Probe::<hook>"
class ProbeState : public Application::GameStateHandler
{
    FrameworkDeclareClass(ProbeState);

public:
    void OnLoadBefore() override;
    void OnLoadAfter() override;
};

/// a loader server that journals the level loads and the redraws of the loading screen
class ProbeLoaderServer : public Loader::LoaderServer
{
    FrameworkDeclareClass(ProbeLoaderServer);

public:
    bool LoadLevel(const nString& levelName) override;
    void UpdateProgressIndicator() override;
};

/// the journal since the last Clear, only the entries that begin with one of the prefixes (all without)
std::vector<std::string> Journal(const std::vector<std::string>& prefixes = {});
} // namespace SetupWorldTest

class SetupWorldFixture : public WorldFixture
{
protected:
    /// the world data with the level boxes and layers; nothing written yet
    void SetUp() override;
    /// leave the game state, then take the runtime down
    void TearDown() override;

    /// write the world and bring the runtime up, in the state "Menu"
    void OpenRuntime();
    /// enter the game state with a setup mode, a level name and a save game name
    void EnterGame(int setupMode, const char* levelName = "", const char* saveGameName = "");
    /// leave the game state for "Menu"
    void LeaveGame();

    std::unique_ptr<Application::App> app;
    Ptr<SetupWorldTest::ProbeState> gameState;

private:
    /// create and open the servers
    void OpenServers();
    /// close and release the servers
    void CloseServers();
    /// create the game server and attach the managers
    void OpenGameServer();
    /// remove the managers, last attached first, and close the game server
    void CloseGameServer();

    Ptr<Input2::InputServer> inputServer;
    Ptr<Physics::Server> physicsServer;
    std::unique_ptr<EngineGfxServers> engineGfx;
    Ptr<Graphics::Server> graphicsServer;
    AudioWorld audio;
    Ptr<Audio::AudioServer> audioServer;
    Ptr<UI::Server> uiServer;
    Ptr<VFX::VfxServer> vfxServer;
    Ptr<Navigation::NavigationServer> navigationServer;
    Ptr<Forest2::TreeServer> treeServer;
    Ptr<SetupWorldTest::ProbeLoaderServer> loaderServer;
    Ptr<Game::Server> gameServer;
    Util::Array<Ptr<Game::Manager>> managers;
};
