//------------------------------------------------------------------------------
//  game/timesource.cc
//------------------------------------------------------------------------------
#include "game/timesource.h"

namespace Game
{
FrameworkImplementClass(Game::TimeSource, Foundation::RefCounted);

TimeSource::TimeSource() :
    frameTime(0.001),
    time(0.0),
    pauseCounter(0),
    timeFactor(1.0f)
{
}

TimeSource::~TimeSource()
{
}

void
TimeSource::OnActivate()
{
    this->time = 0.0;
    this->pauseCounter = 0;
}

void
TimeSource::OnDeactivate()
{
}

void
TimeSource::Reset()
{
    this->time = 0.0;
    this->pauseCounter = 0;
}

void
TimeSource::Pause()
{
    this->pauseCounter++;
}

void
TimeSource::Continue()
{
    if (this->pauseCounter > 0)
    {
        this->pauseCounter--;
    }
}

void
TimeSource::UpdateTime(double frameTime)
{
    this->frameTime = frameTime;
    if (this->pauseCounter <= 0)
    {
        this->time += frameTime * this->timeFactor;
    }
}
} // namespace Game
