//------------------------------------------------------------------------------
//  game/inputtimesource.cc
//------------------------------------------------------------------------------
#include "game/inputtimesource.h"

namespace Game
{
// Adds only the singleton to TimeSource, so this clock has its own time, factor and pause counter,
// and pausing another time source does not stop it.
FrameworkImplementClass(Game::InputTimeSource, Game::TimeSource);
ImplementSingleton(Game::InputTimeSource);

InputTimeSource::InputTimeSource()
{
    ConstructSingleton;
}

InputTimeSource::~InputTimeSource()
{
    DestructSingleton;
}
} // namespace Game
