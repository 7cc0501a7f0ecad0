#pragma once
//------------------------------------------------------------------------------
//  Game::SystemTimeSource
//
//  The time of the engine-level servers and the sequencer; each update also hands
//  the time on to the physics, visual-effects, audio, graphics, particle and
//  post-effects servers.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/timesource.h"

namespace Game
{
class SystemTimeSource : public TimeSource
{
    FrameworkDeclareClass(SystemTimeSource);
    DeclareSingleton(SystemTimeSource);

public:
    /// constructor
    SystemTimeSource();
    /// advance, then hand the time to the servers
    void UpdateTime(double frameTime) override;

protected:
    /// destructor
    virtual ~SystemTimeSource();
};
} // namespace Game
