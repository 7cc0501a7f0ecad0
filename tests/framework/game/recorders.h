#pragma once
//------------------------------------------------------------------------------
//  Properties of the game tests that write what happens to them into one
//  journal: "<tag>.<call>" entries, space-separated. A Recorder works in the
//  pools given to it and registers for the callback types given to it; it
//  accepts every Message::Msg and journals "<tag>.Msg" on delivery.
//------------------------------------------------------------------------------
#include "game/entity.h"
#include "game/property.h"

#include <functional>
#include <string>
#include <vector>

namespace GameTest
{
class Recorder : public Game::Property
{
    FrameworkDeclareClass(Recorder);

public:
    /// the shared journal
    static std::string Journal;

    /// tag written before each entry
    char tag = '?';
    /// the pool bits returned by GetActiveEntityPools
    int pools = Game::Entity::LivePool | Game::Entity::SleepingPool;
    /// the callback types registered by SetupCallbacks
    std::vector<Game::Entity::CallbackType> hooks;
    /// run by OnBeginFrame after its entry
    std::function<void()> beginFrameAction;

    void SetupAcceptedMessages() override;
    void HandleMessage(Message::Msg* msg) override;
    int GetActiveEntityPools() const override;
    void SetupCallbacks() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnLoad() override;
    void OnStart() override;
    void OnSave() override;
    void OnBeginFrame() override;
    void OnHeartbeat() override;
    void OnConvertToLive() override;
    void OnConvertToSleeping() override;

private:
    void Note(const char* call);
};

/// a Recorder class of its own, for searches by class
class SubRecorder : public Recorder
{
    FrameworkDeclareClass(SubRecorder);
};
} // namespace GameTest
