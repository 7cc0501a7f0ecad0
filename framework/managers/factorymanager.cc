//------------------------------------------------------------------------------
//  managers/factorymanager.cc
//------------------------------------------------------------------------------
#include "managers/factorymanager.h"

namespace Managers
{
FrameworkImplementClass(Managers::FactoryManager, Game::Manager);
ImplementSingleton(Managers::FactoryManager);

FactoryManager::FactoryManager()
{
    ConstructSingleton;
}

FactoryManager::~FactoryManager()
{
    DestructSingleton;
}
} // namespace Managers
