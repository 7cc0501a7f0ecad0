//------------------------------------------------------------------------------
//  managers/focusmanager.cc
//------------------------------------------------------------------------------
#include "managers/focusmanager.h"

namespace Managers
{
FrameworkImplementClass(Managers::FocusManager, Game::Manager);
ImplementSingleton(Managers::FocusManager);

FocusManager::FocusManager()
{
    ConstructSingleton;
}

FocusManager::~FocusManager()
{
    DestructSingleton;
}
} // namespace Managers
