//------------------------------------------------------------------------------
//  managers/envquerymanager.cc
//------------------------------------------------------------------------------
#include "managers/envquerymanager.h"

namespace Managers
{
FrameworkImplementClass(Managers::EnvQueryManager, Game::Manager);
ImplementSingleton(Managers::EnvQueryManager);

EnvQueryManager::EnvQueryManager()
{
    ConstructSingleton;
}

EnvQueryManager::~EnvQueryManager()
{
    DestructSingleton;
}
} // namespace Managers
