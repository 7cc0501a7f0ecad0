#pragma once
//------------------------------------------------------------------------------
//  The world of the entity and focus manager tests: a game server with the
//  entity and focus managers, a game time source, a physics server and an
//  open input server, and
//  entities with one attribute row each whose properties journal their
//  hooks ("<tag>.<hook>", space-separated) into one shared journal.
//------------------------------------------------------------------------------
#include "game/entity.h"
#include "game/gametimesource.h"
#include "game/property.h"
#include "game/server.h"
#include "input2/inputserver.h"
#include "managers/entitymanager.h"
#include "managers/focusmanager.h"
#include "physics/server.h"
#include "properties/cameraproperty.h"
#include "support/materialsfile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace EntityWorld
{
/// a property that journals its hooks
class Probe : public Game::Property
{
    FrameworkDeclareClass(Probe);

public:
    /// the shared journal
    static std::string Journal;

    /// tag written before each entry
    char tag = '?';
    /// the pool bits returned by GetActiveEntityPools
    int pools = Game::Entity::LivePool | Game::Entity::SleepingPool;
    /// the callback lists the property registers for
    std::vector<Game::Entity::CallbackType> hooks;
    /// run after the entry of the hook named by actionHook
    std::function<void()> action;
    /// the hook that runs the action
    Game::Entity::CallbackType actionHook = Game::Entity::CallbackType::BeginFrame;

    void SetupAcceptedMessages() override;
    void HandleMessage(Message::Msg* msg) override;
    int GetActiveEntityPools() const override;
    void SetupCallbacks() override;
    void OnDeactivate() override;
    void OnStart() override;
    void OnBeginFrame() override;
    void OnMoveBefore() override;
    void OnMoveAfter() override;
    void OnRender() override;
    void OnRenderDebug() override;
    void OnLoseActivity() override;
    void OnGainActivity() override;
    void OnHeartbeat() override;
    void OnConvertToLive() override;
    void OnConvertToSleeping() override;

private:
    void Note(const char* call, Game::Entity::CallbackType hook);
};

/// a camera property that places no view: this world has no graphics server
class ViewlessCamera : public Properties::CameraProperty
{
    FrameworkDeclareClass(ViewlessCamera);

public:
    void SetupCallbacks() override;
};

/// the every-frame hooks without heartbeat
std::vector<Game::Entity::CallbackType> FrameHooks();

/// the world of the tests
class EntityManagerFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// a probe with tag, pools and hooks
    static Ptr<Probe> MakeProbe(char tag, std::vector<Game::Entity::CallbackType> hooks,
        int pools = Game::Entity::LivePool | Game::Entity::SleepingPool);
    /// an entity of category "Test" named name, at x on the x axis, with one attribute row
    static Ptr<Game::Entity> MakeEntity(const char* name, std::initializer_list<Game::Property*> props,
        float x = 0.0f, int pool = Game::Entity::LivePool);
    /// move an entity to x on the x axis
    static void MoveTo(Game::Entity* entity, float x);
    /// set the game time
    void SetTime(double t);
    /// the journal entries written by a call
    static std::string Journaled(const std::function<void()>& fn);
    /// OnFrame of the entity manager
    void Frame();

    Ptr<Game::Server> gameServer;
    Ptr<Game::GameTimeSource> timeSource;
    MaterialsFile::Data materials;
    Ptr<Physics::Server> physicsServer;
    Ptr<Managers::EntityManager> entityManager;
    Ptr<Managers::FocusManager> focusManager;
    Ptr<Input2::InputServer> inputServer;
};
} // namespace EntityWorld
