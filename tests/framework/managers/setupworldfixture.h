#pragma once
//------------------------------------------------------------------------------
//  SetupWorldFixture
//
//  The test world (WorldFixture) run headless: an application object that is
//  not opened, used as the state machine with one game state "Game" and one
//  plain state "Menu"; the framework servers; the game server with the time
//  manager, its time sources and the managers in the application's order,
//  and a probe manager that journals the game server's calls into the call
//  log. The level rows get a "_Layers" column.
//------------------------------------------------------------------------------
#include "../world/worldfixture.h"
#include "application/app.h"
#include "application/gamestatehandler.h"
#include "core/ptr.h"
#include "foundation/refcounted.h"
#include "util/array.h"

#include <memory>
#include <string>
#include <vector>

namespace SetupWorldTest
{
/// a game state that journals its load hooks
class ProbeState : public Application::GameStateHandler
{
    FrameworkDeclareClass(ProbeState);

public:
    void OnLoadBefore() override;
    void OnLoadAfter() override;
};
} // namespace SetupWorldTest

class SetupWorldFixture : public WorldFixture
{
protected:
    /// the world data with "_Layers" on the level rows; nothing written yet
    void SetUp() override;
    /// leave the current state, then take the runtime down
    void TearDown() override;

    /// write the world and bring the runtime up with the "Menu" state current
    void OpenRuntime();
    /// enter the game state with a setup mode (and a level or save game name)
    void EnterGame(int setupMode, const char* name = "");
    /// leave the game state for "Menu"
    void LeaveGame();

    /// the journal since the last Clear, with the entries that begin with one of the prefixes
    static std::vector<std::string> Journal(const std::vector<std::string>& prefixes);

    std::unique_ptr<Application::App> app;
    Ptr<SetupWorldTest::ProbeState> gameState;

private:
    /// create and open the servers
    void OpenServers();
    /// create the game server and attach the managers
    void OpenManagers();

    Util::Array<Ptr<Foundation::RefCounted>> servers;
    Util::Array<Ptr<Game::Manager>> managers;
};
