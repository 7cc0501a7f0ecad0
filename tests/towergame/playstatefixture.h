#pragma once
//------------------------------------------------------------------------------
//  PlayStateTest
//
//  The started game with the play states' world: the start level loaded by
//  the state "TestLevel" (a level state that keeps its world when left for
//  another state, as the deploy state does), the game categories "Tower"
//  (tower and tower input properties), "Tornlober",
//  "DestroyedTower", "Projectile", "Simpler", "AntiProjectile" and "FreeCamera" (spectate
//  camera and a MoveProbe), the tower HUD open, and this client on team 1
//  of two, connected to a scripted host. The engine time is stopped.
//------------------------------------------------------------------------------
#include "application/gamestatehandler.h"
#include "game/property.h"
#include "input2/key.h"
#include "mathlib/vector3.h"
#include "menufixture.h"
#include "net/matchpeer.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class GameClient;

namespace Game
{
class Entity;
}

namespace Properties
{
/// journals the camera orbit and move messages an entity gets as
/// "Probe.CameraOrbit <h> <v>" and "Probe.MoveDirection <x> <y> <z> <speed>"
class MoveProbe : public Game::Property
{
    FrameworkDeclareClass(MoveProbe);

public:
    void SetupAcceptedMessages() override;
    void HandleMessage(Message::Msg* msg) override;
};
} // namespace Properties

/// the start level, loaded on the first enter and cleaned up only when left for "Exit"
class TestLevelState : public Application::GameStateHandler
{
    FrameworkDeclareClass(TestLevelState);

public:
    void OnStateEnter(const nString& prevState) override;
    void OnStateLeave(const nString& nextState) override;

private:
    bool loaded = false;
};

class PlayStateTest : public MenuTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// switch the application to a state, leaving the current one
    void Enter(const char* state) const;
    /// one frame of the current state; the state it returns
    std::string StateFrame() const;
    /// an own tower of an index standing at a position
    Game::Entity* MakeTower(int index, const vector3& position) const;
    /// a key goes down and stays held
    static void Hold(Input2::Key::Code key);
    /// a held key is let go
    static void Release(Input2::Key::Code key);
    /// the types of the records the host got so far
    std::vector<int> Received() const;
    /// the graphics device's cursor moves since the last call
    static std::vector<std::string> CursorMoves();
    /// true while the HUD's crosshair shows
    static bool CrosshairVisible();
    /// the post effects' depth of field values and compose pass mask
    static std::vector<float> DepthOfField();

    GameClient* client = nullptr;
    std::unique_ptr<MatchPeer> host;
};
