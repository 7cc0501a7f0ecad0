//------------------------------------------------------------------------------
//  managers/setupmanager.cc
//------------------------------------------------------------------------------
#include "managers/setupmanager.h"

namespace Managers
{
FrameworkImplementClass(Managers::SetupManager, Game::Manager);
ImplementSingleton(Managers::SetupManager);

SetupManager::SetupManager()
{
    ConstructSingleton;
}

SetupManager::~SetupManager()
{
    DestructSingleton;
}
} // namespace Managers
