// Minimal: the singleton manager; it activates and deactivates with the game server and does nothing else yet.
#pragma once
//------------------------------------------------------------------------------
//  Managers::SaveGameManager
//
//  New games, continued games, saved and loaded games.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/manager.h"

namespace Managers
{
class SaveGameManager : public Game::Manager
{
    FrameworkDeclareClass(SaveGameManager);
    DeclareSingleton(SaveGameManager);

public:
    /// constructor
    SaveGameManager();

protected:
    /// destructor
    virtual ~SaveGameManager();
};
} // namespace Managers
