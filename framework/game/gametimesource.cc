//------------------------------------------------------------------------------
//  game/gametimesource.cc
//------------------------------------------------------------------------------
#include "game/gametimesource.h"

namespace Game
{
// Adds only the singleton to TimeSource: advancing, pausing, loading and saving all run in the
// inherited methods, and OnSave keys the row by this class's name.
FrameworkImplementClass(Game::GameTimeSource, Game::TimeSource);
ImplementSingleton(Game::GameTimeSource);

GameTimeSource::GameTimeSource()
{
    ConstructSingleton;
}

GameTimeSource::~GameTimeSource()
{
    DestructSingleton;
}
} // namespace Game
