// Minimal: the singleton manager; it activates and deactivates with the game server and does nothing else yet.
#pragma once
//------------------------------------------------------------------------------
//  Managers::EntityManager
//
//  The live and sleeping entities of the world and their per-frame hooks.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/manager.h"

namespace Managers
{
class EntityManager : public Game::Manager
{
    FrameworkDeclareClass(EntityManager);
    DeclareSingleton(EntityManager);

public:
    /// constructor
    EntityManager();

protected:
    /// destructor
    virtual ~EntityManager();
};
} // namespace Managers
