// Minimal: the singleton manager; it activates and deactivates with the game server and does nothing else yet.
#pragma once
//------------------------------------------------------------------------------
//  Managers::FactoryManager
//
//  Creates entities and their properties from the blueprints.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/manager.h"

namespace Managers
{
class FactoryManager : public Game::Manager
{
    FrameworkDeclareClass(FactoryManager);
    DeclareSingleton(FactoryManager);

public:
    /// constructor
    FactoryManager();

protected:
    /// destructor
    virtual ~FactoryManager();
};
} // namespace Managers
