//------------------------------------------------------------------------------
//  managers/scripttemplatemanager.cc
//------------------------------------------------------------------------------
#include "managers/scripttemplatemanager.h"

namespace Managers
{
FrameworkImplementClass(Managers::ScriptTemplateManager, Game::Manager);
ImplementSingleton(Managers::ScriptTemplateManager);

ScriptTemplateManager::ScriptTemplateManager()
{
    ConstructSingleton;
}

ScriptTemplateManager::~ScriptTemplateManager()
{
    DestructSingleton;
}
} // namespace Managers
