// Minimal: the singleton manager; it activates and deactivates with the game server and does nothing else yet.
#pragma once
//------------------------------------------------------------------------------
//  Managers::ScriptTemplateManager
//
//  The script tables of the story: conditions and actions by block.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/manager.h"

namespace Managers
{
class ScriptTemplateManager : public Game::Manager
{
    FrameworkDeclareClass(ScriptTemplateManager);
    DeclareSingleton(ScriptTemplateManager);

public:
    /// constructor
    ScriptTemplateManager();

protected:
    /// destructor
    virtual ~ScriptTemplateManager();
};
} // namespace Managers
