#pragma once
//------------------------------------------------------------------------------
//  The bar world with an open post effects server, a current level name, a
//  factory whose "AmbienceBubble"/"Sphere" and "SequencerCamera" templates
//  are entities journaling their messages, the sequencer manager's cutscene
//  camera made from it, and sequences played by the clock.
//------------------------------------------------------------------------------
#include "barworld.h"
#include "game/property.h"
#include "managers/factorymanager.h"
#include "managers/globalattrsmanager.h"
#include "managers/setupmanager.h"

#include <functional>
#include <string>
#include <vector>

namespace SequencerTest
{
/// journals the messages of its entity: "enable 1", "attributes", "transform", "camera", "angle 60",
/// "input <set flags> <movement x> <movement y>", "distance 2"
class MessageLog : public Game::Property
{
    FrameworkDeclareClass(MessageLog);

public:
    void SetupAcceptedMessages() override;
    void HandleMessage(Message::Msg* msg) override;

    std::vector<std::string> journal;
    /// the last transform of an UpdateTransform or UpdateCameraTransform
    matrix44 transform;
    /// the angles of the last UpdateCameraTransform
    vector3 angles;
};

/// a factory of template entities made by the test world
class TemplateFactory : public Managers::FactoryManager
{
    FrameworkDeclareClass(TemplateFactory);

public:
    using Managers::FactoryManager::CreateEntityByTemplate;
    /// the entity the world makes for the category, recorded as "<category>/<template> <pool>"
    Game::Entity* CreateEntityByTemplate(const nString& categoryName, const nString& templateName, int entityPool) override;

    std::vector<std::string> requests;
    std::function<Ptr<Game::Entity>(const nString& categoryName)> make;
};

class TrackBarWorld : public BarWorld
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// play a stopped sequence from frame 0 at 25 frames per second
    void Play(Sequencer::TrackSequencer* sequence);
    /// advance the clock to a frame of a playing sequence and update it
    void PlayTo(Sequencer::TrackSequencer* sequence, float frame);
    /// the entities of a resource in the graphics level
    std::vector<Graphics::Entity*> LevelEntities(const char* resourceName) const;
    /// the one entity of a resource in the graphics level
    Graphics::Entity* LevelEntity(const char* resourceName) const;

    Ptr<TemplateFactory> factory;
    Ptr<Managers::GlobalAttrsManager> globalAttrsManager;
    Ptr<Managers::SetupManager> setupManager;
    /// the message log of the cutscene camera
    Ptr<MessageLog> cameraLog;
    /// the message log of the last bubble made
    Ptr<MessageLog> bubbleLog;
    double clock = 0.0;
};

/// the global parameters of a frame rate and a length
std::string Rate(int fps, int playLength = 100);
} // namespace SequencerTest
