// Minimal: the singleton manager; it activates and deactivates with the game server and does nothing else yet.
#pragma once
//------------------------------------------------------------------------------
//  Managers::GlobalAttrsManager
//
//  The global attributes of the game, kept in the game database.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/manager.h"

namespace Managers
{
class GlobalAttrsManager : public Game::Manager
{
    FrameworkDeclareClass(GlobalAttrsManager);
    DeclareSingleton(GlobalAttrsManager);

public:
    /// constructor
    GlobalAttrsManager();

protected:
    /// destructor
    virtual ~GlobalAttrsManager();
};
} // namespace Managers
