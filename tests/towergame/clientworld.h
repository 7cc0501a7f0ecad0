#pragma once
//------------------------------------------------------------------------------
//  ClientWorld
//
//  The world of the match client tests: the test world's databases with
//  the categories "Tower" (template "Tower", 100 health, explosive by
//  default, playable tuning), "Tornlober" (templates "Esmeralda",
//  "Balthazar"), "Projectile" ("Projectile", "Smoke", "Flak", two shells
//  each, 3 s reload), "Capsule" and "DestroyedTower" (one template each),
//  "Simpler" and "AntiProjectile" (no templates), each entity with its game
//  property and a ClientProbe, the run-time attribute "Pickable" ("None");
//  the started game server with the entity and focus managers, the game and input time
//  sources, the physics and effects
//  servers, the effects' world (EffectWorld), and a game application (not
//  opened) whose states are the lobby "GameState_Menu" (a menu without
//  pages), "GameState_SwitchTower" (the state without camera and world) and plain "GameState_Deploy" and
//  "GameState_Battle". The call log is on; the client is reset and
//  reads the time from Now; the HUD's punk notices and teleport bar start
//  empty.
//------------------------------------------------------------------------------
#include "application/app.h"
#include "attr/typedattrid.h"
#include "effectworld.h"
#include "core/ptr.h"
#include "framework/world/worldfixture.h"
#include "game/gametimesource.h"
#include "game/inputtimesource.h"
#include "game/property.h"
#include "gamestate_menu.h"
#include "gamestate_switchtower.h"
#include "game/server.h"
#include "input2/inputserver.h"
#include "managers/entitymanager.h"
#include "managers/focusmanager.h"
#include "net/matchpeer.h"
#include "net/gameclient.h"
#include "physics/entity.h"
#include "physics/server.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Properties
{
/// answers GetPhysicsEntity with an unattached physics entity, takes the
/// transforms it is sent and journals the placement, visibility, orbit and
/// impulse messages with the lock state of that physics entity
class ClientProbe : public Game::Property
{
    FrameworkDeclareClass(ClientProbe);

public:
    void SetupAcceptedMessages() override;
    void HandleMessage(Message::Msg* msg) override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// the physics entity handed out
    Ptr<Physics::Entity> body;
    /// the visibility last set, true at the start
    bool visible = true;
    /// run when any probe gets TowerSetTransform, empty by default
    static std::function<void()> OnTowerPlacement;
};
} // namespace Properties

namespace Tarnhold
{
/// the menu without its windows, music and world: the lobby operations the
/// match client calls run on a menu that has no page
class LobbyMenu : public GameState_Menu
{
    FrameworkDeclareClass(LobbyMenu);

public:
    void OnStateEnter(const nString& prevState) override;
    void OnStateLeave(const nString& nextState) override;
    nString OnFrame() override;
};

/// the switch-tower state without its camera and world: the client's calls
/// into the state run on it
class SwitchTowerOverview : public GameState_SwitchTower
{
    FrameworkDeclareClass(SwitchTowerOverview);

public:
    void OnStateEnter(const nString& prevState) override;
    void OnStateLeave(const nString& nextState) override;
    nString OnFrame() override;
};
} // namespace Tarnhold

class ClientWorld : public WorldFixture
{
public:
    /// the time the client reads
    static double Now;

protected:
    void SetUp() override;
    void TearDown() override;

    /// make a state current
    void EnterState(const char* name);
    /// the calls journaled since the last Clear that start with a prefix, one text each
    static std::vector<std::string> Calls(const char* prefix = "");
    /// forget the journaled calls
    static void ClearCalls();
    /// the visual-effects server's active effects, one text each: class, name, position, state
    static std::vector<std::string> Effects();
    /// the live entity of a name, or null
    static Game::Entity* Entity(const char* name);
    /// hand a record to the client as the receive thread does
    static void Deliver(const void* record);
    /// hand a record to the client as the receive thread does
    template<class RECORD> static void DeliverRecord(const RECORD& record) { Deliver(&record); }
    /// hand raw bytes to the client as the receive thread does
    static void DeliverBytes(const std::vector<uint8_t>& bytes);
    /// drain the client until a condition holds or five seconds pass; true when it held
    static bool DrainUntil(const std::function<bool()>& condition);
    /// a transform with a translation
    static matrix44 At(float x, float y, float z);
    /// connect the client to a scripted host on loopback; the host's socket plays the match server
    MatchPeer& ConnectToScriptedHost();
    /// start the match server on loopback, connect the client to it as the hosting player and enter the lobby
    void HostOnLoopback();

    GameClient* client = nullptr;
    std::unique_ptr<MatchPeer> host;
    std::unique_ptr<Application::App> app;
    Ptr<Input2::InputServer> inputServer;
    Ptr<Game::Server> gameServer;
    Ptr<Game::GameTimeSource> timeSource;
    Ptr<Game::InputTimeSource> inputTimeSource;
    Ptr<Physics::Server> physicsServer;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::FocusManager> focusManager;
    EffectWorld effects;
};

/// the run-time attribute "Pickable" of the world's entities
inline const Attr::StringAttrId&
PickableAttr()
{
    static const Attr::StringAttrId id(nString("Pickable"));
    return id;
}
