//------------------------------------------------------------------------------
//  managers/globalattrsmanager.cc
//------------------------------------------------------------------------------
#include "managers/globalattrsmanager.h"

namespace Managers
{
FrameworkImplementClass(Managers::GlobalAttrsManager, Game::Manager);
ImplementSingleton(Managers::GlobalAttrsManager);

GlobalAttrsManager::GlobalAttrsManager()
{
    ConstructSingleton;
}

GlobalAttrsManager::~GlobalAttrsManager()
{
    DestructSingleton;
}
} // namespace Managers
