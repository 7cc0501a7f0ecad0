//------------------------------------------------------------------------------
//  managers/setupmanager.cc
//------------------------------------------------------------------------------
#include "managers/setupmanager.h"

namespace Managers
{
FrameworkImplementClass(Managers::SetupManager, Game::Manager);
ImplementSingleton(Managers::SetupManager);

SetupManager::SetupManager() :
    worldBox(vector3(0.0f, 0.0f, 0.0f), vector3(500.0f, 100.0f, 500.0f))
{
    ConstructSingleton;
}

SetupManager::~SetupManager()
{
    DestructSingleton;
}

void
SetupManager::SetupEmptyWorld()
{
}

void
SetupManager::SetupWorld()
{
}

void
SetupManager::CleanupWorld()
{
}

void
SetupManager::SetCurrentLevelName(const nString& levelName)
{
    this->currentLevel = levelName;
}

nString
SetupManager::GetCurrentLevelName() const
{
    return this->currentLevel;
}

void
SetupManager::SetupLevelResources(const nString&)
{
}
} // namespace Managers
