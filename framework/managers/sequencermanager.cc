//------------------------------------------------------------------------------
//  managers/sequencermanager.cc
//------------------------------------------------------------------------------
#include "managers/sequencermanager.h"

namespace Managers
{
FrameworkImplementClass(Managers::SequencerManager, Game::Manager);
ImplementSingleton(Managers::SequencerManager);

SequencerManager::SequencerManager()
{
    ConstructSingleton;
}

SequencerManager::~SequencerManager()
{
    DestructSingleton;
}
} // namespace Managers
