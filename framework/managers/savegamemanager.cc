//------------------------------------------------------------------------------
//  managers/savegamemanager.cc
//------------------------------------------------------------------------------
#include "managers/savegamemanager.h"

namespace Managers
{
FrameworkImplementClass(Managers::SaveGameManager, Game::Manager);
ImplementSingleton(Managers::SaveGameManager);

SaveGameManager::SaveGameManager()
{
    ConstructSingleton;
}

SaveGameManager::~SaveGameManager()
{
    DestructSingleton;
}
} // namespace Managers
