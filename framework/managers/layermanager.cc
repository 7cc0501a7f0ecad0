//------------------------------------------------------------------------------
//  managers/layermanager.cc
//------------------------------------------------------------------------------
#include "managers/layermanager.h"

namespace Managers
{
FrameworkImplementClass(Managers::LayerManager, Game::Manager);
ImplementSingleton(Managers::LayerManager);

LayerManager::LayerManager()
{
    ConstructSingleton;
}

LayerManager::~LayerManager()
{
    DestructSingleton;
}
} // namespace Managers
