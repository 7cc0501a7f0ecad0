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

bool
SaveGameManager::NewGame()
{
    return true;
}

bool
SaveGameManager::ContinueGame()
{
    return true;
}

bool
SaveGameManager::SaveGame(const nString&)
{
    return false;
}

bool
SaveGameManager::LoadGame(const nString&)
{
    return true;
}

bool
SaveGameManager::CurrentGameExists() const
{
    return false;
}

nString
SaveGameManager::GetStartLevel() const
{
    return this->startLevel;
}

void
SaveGameManager::LoadWorld()
{
}
} // namespace Managers
