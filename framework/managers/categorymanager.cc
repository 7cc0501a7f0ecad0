//------------------------------------------------------------------------------
//  managers/categorymanager.cc
//------------------------------------------------------------------------------
#include "managers/categorymanager.h"

namespace Managers
{
FrameworkImplementClass(Managers::CategoryManager, Game::Manager);
ImplementSingleton(Managers::CategoryManager);

CategoryManager::CategoryManager()
{
    ConstructSingleton;
}

CategoryManager::~CategoryManager()
{
    DestructSingleton;
}
} // namespace Managers
