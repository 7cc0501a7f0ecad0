#pragma once
//------------------------------------------------------------------------------
//  Game::GameTimeSource
//
//  The time of the game world: entities, properties, navigation.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/timesource.h"

namespace Game
{
class GameTimeSource : public TimeSource
{
    FrameworkDeclareClass(GameTimeSource);
    DeclareSingleton(GameTimeSource);

public:
    /// constructor
    GameTimeSource();

protected:
    /// destructor
    virtual ~GameTimeSource();
};
} // namespace Game
