//------------------------------------------------------------------------------
//  game/systemtimesource.cc
//------------------------------------------------------------------------------
#include "game/systemtimesource.h"
#include "audio/audioserver.h"
#include "graphics/server.h"
#include "particle/nparticleserver2.h"
#include "physics/server.h"
#include "posteffects/posteffectsserver.h"
#include "vfx/vfxserver.h"

namespace Game
{
// Advances its own clock through the base class and then copies the result to the engine servers,
// so that they all work with the same time within a frame.
FrameworkImplementClass(Game::SystemTimeSource, Game::TimeSource);
ImplementSingleton(Game::SystemTimeSource);

SystemTimeSource::SystemTimeSource()
{
    ConstructSingleton;
}

SystemTimeSource::~SystemTimeSource()
{
    DestructSingleton;
}

void
SystemTimeSource::UpdateTime(double frameTime)
{
    // Must run first, or the servers would receive the previous frame's time. While paused, they
    // get the unchanged time again, yet the graphics server still gets the full frame time.
    TimeSource::UpdateTime(frameTime);
    Physics::Server::Instance()->SetTime(this->time);
    VFX::VfxServer::Instance()->SetTime(this->time);
    Audio::AudioServer::Instance()->SetTime(this->time);
    Graphics::Server::Instance()->SetTime(this->time);
    Graphics::Server::Instance()->SetFrameTime(this->frameTime);
    // Particle and post-effects servers are optional and skipped when absent; the servers above
    // must exist before the first update.
    if (nParticleServer2::HasInstance())
    {
        nParticleServer2::Instance()->SetTime(this->time);
    }
    if (PostEffects::PostEffectsServer::HasInstance())
    {
        PostEffects::PostEffectsServer::Instance()->SetTime(this->time);
    }
}
} // namespace Game
