// Minimal: the singleton manager; it activates and deactivates with the game server and does nothing else yet.
#pragma once
//------------------------------------------------------------------------------
//  Managers::DebugManager
//
//  The debug flags that select what the servers draw, and the watchers.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/manager.h"

namespace Managers
{
class DebugManager : public Game::Manager
{
    FrameworkDeclareClass(DebugManager);
    DeclareSingleton(DebugManager);

public:
    /// constructor
    DebugManager();

protected:
    /// destructor
    virtual ~DebugManager();
};
} // namespace Managers
