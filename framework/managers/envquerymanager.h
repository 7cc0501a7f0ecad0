// Minimal: the singleton manager; it activates and deactivates with the game server and does nothing else yet.
#pragma once
//------------------------------------------------------------------------------
//  Managers::EnvQueryManager
//
//  Queries of the environment: the entity and position under the mouse,
//  entities in a sphere or a box.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/manager.h"

namespace Managers
{
class EnvQueryManager : public Game::Manager
{
    FrameworkDeclareClass(EnvQueryManager);
    DeclareSingleton(EnvQueryManager);

public:
    /// constructor
    EnvQueryManager();

protected:
    /// destructor
    virtual ~EnvQueryManager();
};
} // namespace Managers
