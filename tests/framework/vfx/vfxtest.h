#pragma once
//------------------------------------------------------------------------------
//  VfxTest
//
//  The graphics fixture with a level and an open audio and visual-effects
//  server, a transform node "test/boom" for graphics effects, and a game
//  entity that effects can be bound to.
//------------------------------------------------------------------------------
#include "../graphics/graphicsfixture.h"
#include "audio/audioserver.h"
#include "game/entity.h"
#include "support/audioworld.h"
#include "vfx/vfxserver.h"

#include <vector>

class VfxTest : public GraphicsTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// set the server time and run one EndScene
    void Frame(double t);
    /// an active game entity at a position
    Ptr<Game::Entity> NewGameEntity(const vector3& position);

    AudioWorld audio;
    Ptr<Audio::AudioServer> audioServer;
    Ptr<VFX::VfxServer> vfxServer;
    std::vector<Ptr<Game::Entity>> gameEntities;
};
