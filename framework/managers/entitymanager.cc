//------------------------------------------------------------------------------
//  managers/entitymanager.cc
//------------------------------------------------------------------------------
#include "managers/entitymanager.h"

namespace Managers
{
FrameworkImplementClass(Managers::EntityManager, Game::Manager);
ImplementSingleton(Managers::EntityManager);

EntityManager::EntityManager()
{
    ConstructSingleton;
}

EntityManager::~EntityManager()
{
    DestructSingleton;
}
} // namespace Managers
