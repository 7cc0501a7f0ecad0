//------------------------------------------------------------------------------
//  managers/debugmanager.cc
//------------------------------------------------------------------------------
#include "managers/debugmanager.h"

namespace Managers
{
FrameworkImplementClass(Managers::DebugManager, Game::Manager);
ImplementSingleton(Managers::DebugManager);

DebugManager::DebugManager()
{
    ConstructSingleton;
}

DebugManager::~DebugManager()
{
    DestructSingleton;
}
} // namespace Managers
