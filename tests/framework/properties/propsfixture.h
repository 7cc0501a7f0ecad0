#pragma once
//------------------------------------------------------------------------------
//  The stock properties' world: the physics tests' world (entity and focus
//  managers, physics server and level, game time, input server) plus an
//  open framework graphics server on the recording device with a level and
//  its camera, the input time source, open audio and visual-effects servers; scene
//  resources are transform nodes under "/res/gfx/test".
//------------------------------------------------------------------------------
#include "../physics/physicsfixture.h"
#include "attr/attribute.h"
#include "audio/audioserver.h"
#include "forest2/treeserver.h"
#include "game/inputtimesource.h"
#include "graphics/cameraentity.h"
#include "graphics/level.h"
#include "graphics/server.h"
#include "managers/debugmanager.h"
#include "posteffects/posteffectsserver.h"
#include "scene/ntransformnode.h"
#include "support/audioworld.h"
#include "support/enginegfxservers.h"
#include "vfx/vfxserver.h"

#include <initializer_list>
#include <memory>

namespace PropsTest
{
class PropsFixture : public PhysicsTest::PhysicsFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// an entity of category "Test" at a transform with one attribute row of the given attributes and
    /// the properties in order, attached to the entity manager when asked
    Ptr<Game::Entity> MakeEntity(std::initializer_list<Game::Property*> props,
        std::initializer_list<Attr::Attribute> attrs, const matrix44& transform = matrix44(), bool attach = true);
    /// remove an entity from the entity manager; the frame that follows carries it out
    void Remove(Game::Entity* entity);
    /// write a physics composite file "physics:<name>.xml"
    void WritePhysics(const char* name, const char* xml);
    /// a transform node "/res/gfx/test/<path>"; the parents of a nested path must exist
    nTransformNode* Node(const char* path);
    /// a translation
    static matrix44 At(const vector3& position);
    /// one input frame of a length
    void AdvanceInputTime(double seconds);

    nKernelServer* kernel = nullptr;
    std::unique_ptr<EngineGfxServers> engine;
    Ptr<Managers::DebugManager> debugManager;
    Ptr<Forest2::TreeServer> treeServer;
    Ptr<Graphics::Server> graphicsServer;
    Ptr<Graphics::Level> graphicsLevel;
    Ptr<Graphics::CameraEntity> camera;
    Ptr<Game::InputTimeSource> inputTime;
    AudioWorld audio;
    Ptr<Audio::AudioServer> audioServer;
    Ptr<VFX::VfxServer> vfxServer;
    Ptr<PostEffects::PostEffectsServer> postEffectsServer;
};
} // namespace PropsTest
