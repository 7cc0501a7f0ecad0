//------------------------------------------------------------------------------
//  game/guitimesource.cc
//------------------------------------------------------------------------------
#include "game/guitimesource.h"
#include "ui/server.h"

namespace Game
{
// Drives the user interface clock by letting the base class advance the time and then pushing the
// result to the GUI server each update.
FrameworkImplementClass(Game::GuiTimeSource, Game::TimeSource);
ImplementSingleton(Game::GuiTimeSource);

GuiTimeSource::GuiTimeSource()
{
    ConstructSingleton;
}

GuiTimeSource::~GuiTimeSource()
{
    DestructSingleton;
}

// Leaves the base's pause counter untouched, so UpdateTime keeps adding to the time.
void
GuiTimeSource::Pause()
{
}

void
GuiTimeSource::Continue()
{
}

void
GuiTimeSource::UpdateTime(double frameTime)
{
    // The base call comes first because it sets the two fields passed on below.
    TimeSource::UpdateTime(frameTime);
    UI::Server::Instance()->SetTime(this->time);
    UI::Server::Instance()->SetFrameTime(this->frameTime);
}
} // namespace Game
