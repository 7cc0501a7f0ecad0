// Minimal: the singleton manager; it activates and deactivates with the game server and does nothing else yet.
#pragma once
//------------------------------------------------------------------------------
//  Managers::SetupManager
//
//  Builds and tears down the world of a level.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/manager.h"

namespace Managers
{
class SetupManager : public Game::Manager
{
    FrameworkDeclareClass(SetupManager);
    DeclareSingleton(SetupManager);

public:
    /// constructor
    SetupManager();

protected:
    /// destructor
    virtual ~SetupManager();
};
} // namespace Managers
