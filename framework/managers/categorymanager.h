// Minimal: the singleton manager; it activates and deactivates with the game server and does nothing else yet.
#pragma once
//------------------------------------------------------------------------------
//  Managers::CategoryManager
//
//  The entity categories: their blueprints, template and instance tables.
//------------------------------------------------------------------------------
#include "core/singleton.h"
#include "game/manager.h"

namespace Managers
{
class CategoryManager : public Game::Manager
{
    FrameworkDeclareClass(CategoryManager);
    DeclareSingleton(CategoryManager);

public:
    /// constructor
    CategoryManager();

protected:
    /// destructor
    virtual ~CategoryManager();
};
} // namespace Managers
